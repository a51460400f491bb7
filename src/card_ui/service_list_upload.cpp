/*
 * Lays out one button per service type and carries a clicked button's prepared list onto the card.
 * The upload runs in a fixed order: card check, list brought up to date, file copied, row added,
 * index written. Everything that depends on the kind of card goes through the callbacks in calls_.
 */
#include "card_ui/service_list_upload.h"

#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <utility>

#include "card/card_index.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_panel.h"
#include "core/file_helpers.h"
#include "core_ui/list_view_helpers.h"

void add_service_buttons(QFrame* frame, ServiceButtons& buttons) {
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < kServiceButtonCount; ++i) {
        buttons[size_t(i)] = new QPushButton(service_button_caption(i), frame);
        // Button 7, for example, lands in row 1, column 2.
        grid->addWidget(buttons[size_t(i)], i / 5, i % 5);
    }
}

ServiceListUpload::ServiceListUpload(const ServiceButtons& buttons, ServiceUploadCalls calls)
    : buttons_(buttons), calls_(std::move(calls)) {}

void ServiceListUpload::enable_found(const QString& folder) const {
    for (int i = 0; i < kServiceButtonCount; ++i)
        buttons_[size_t(i)]->setEnabled(file_exists(service_source_path(folder, i)));
}

void ServiceListUpload::click(int index, const QString& folder) {
    if (index < 0 || index >= kServiceButtonCount) return;
    const QString source = service_source_path(folder, index);
    if (!source.isEmpty()) upload(service_button_caption(index), source);
    // Disabled whether or not the upload succeeded; enable_found can enable it again.
    buttons_[size_t(index)]->setEnabled(false);
}

void ServiceListUpload::upload(const QString& name, const QString& source) {
    // Without a card its paths would begin at the file system's root.
    if (!calls_.detected()) {
        calls_.panel->set_status(calls_.not_detected);
        return;
    }
    // Must come before the copy, because the search for a free number asks the card list which
    // numbers are taken.
    calls_.catch_up();
    const QString card_folder = calls_.card_folder();
    CardListGrid* list = calls_.list;
    const auto& file_name = calls_.file_name;
    const ServiceListCopy copied = copy_service_list(
        source, card_folder,
        [list, &file_name](int n) { return list->number_taken(n, file_name(n)); }, file_name);
    calls_.panel->tell(copied.report);
    // After a failed copy neither the card list nor the index is touched.
    if (!copied.report.ok) return;
    list->wrote_file(favorites_folder(card_folder), copied.file);
    QTreeWidgetItem* row =
        add_listitem(list, card_list_key(copied.number), calls_.columns(name, copied));
    // The index is written from the card list, so the row has to be there first. Deleting a
    // QTreeWidgetItem also takes it out of its tree.
    if (!calls_.save_index()) delete row;
}
