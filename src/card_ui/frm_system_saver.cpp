/*
 * Shows the store's systems in a dialog with a check box each and writes the ticked ones out, one
 * file per system. The constructor builds the widgets, connects the buttons and runs Form_Load,
 * which sets the columns before vul_list fills the rows. Each row carries its store key as text in
 * the last column, and that text is what leads Command1_Click from a ticked row back to the system
 * in the store. The chosen base folder lives only in the text of Label6[0], which Form_Load and
 * Command5_Click set and the save reads.
 */
#include "card_ui/frm_system_saver.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "card/card_locator.h"
#include "card/store_systems.h"
#include "core/file_helpers.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/list_document.h"
#include "listfiles/list_session.h"
#include "platform/prompter.h"
#include "store/node_keys.h"
#include "store/store_state.h"

namespace {

// 7035 / 15 gives 469 pixels; the list's minimum width and the width handed to set_report_columns
// both come from here, so they agree.
constexpr double kListWidthPixels = 7035.0 / 15.0;
// These positions must match the order of the texts vul_list gives each row: empty, name, type,
// key. The save reads name and key back by them.
constexpr int kNameColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kKeyColumn = 3;
// The writer takes the format this edition writes in place of the one passed.
constexpr int kSaveFormat = 2;

}  // namespace

// Form_Load comes last because it already needs ListView1 and Label6[0] to exist.
frm_system_saver::frm_system_saver(ListSession& list, const CardSession& card, QWidget* parent)
    : QDialog(parent), list_(list), card_(card) {
    setWindowTitle(QStringLiteral("System Super Saver:"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    auto* main = new QVBoxLayout(this);
    ListView1 = make_report_list(this);
    ListView1->setMinimumSize(int(kListWidthPixels), 5000 / 15);
    main->addWidget(ListView1);
    auto* folder = new QHBoxLayout;
    folder->addWidget(new QLabel(QStringLiteral("Save In Folder:"), this));
    Label6[0] = new QLabel(this);
    Label6[0]->setWordWrap(true);
    folder->addWidget(Label6[0], 1);
    Command5[0] = new QPushButton(QStringLiteral("..."), this);
    folder->addWidget(Command5[0]);
    main->addLayout(folder);
    auto* buttons = new QHBoxLayout;
    Command3[0] = new QPushButton(QStringLiteral("Select All"), this);
    Command3[1] = new QPushButton(QStringLiteral("UnSelect All"), this);
    Command1 = new QPushButton(QStringLiteral("Save Selected Systems"), this);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    for (QPushButton* b : {Command3[0], Command3[1], Command1, Command2}) buttons->addWidget(b);
    main->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &frm_system_saver::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_system_saver::Command2_Click);
    // Each lambda holds its own copy of i, so the first button calls with 0 and the second with 1.
    for (int i = 0; i < 2; ++i)
        connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    connect(Command5[0], &QPushButton::clicked, this, [this] { Command5_Click(0); });
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            &frm_system_saver::ListView1_ColumnClick);
    Form_Load();
}

void frm_system_saver::Form_Load() {
    set_report_columns(ListView1, {{"#", 0.05}, {"System:", 0.4}, {"Type:", 0.5}, {"Key:", 0}},
                       kListWidthPixels);
    vul_list();
    // This text may be empty; the save then takes data_folder as its base.
    Label6[0]->setText(list_.settings.options[2]);
}

// Clearing drops the old rows together with their ticks. The key goes in twice, once as the item's
// key and once as a column text.
void frm_system_saver::vul_list() {
    ListView1->clear();
    for (const StoreSystemRow& r : store_system_rows(list_.store.tv_data))
        add_listitem(ListView1, r.key, {QString(), r.name, r.type, r.key});
    // Fresh rows arrive in the order of store_system_rows, so the last chosen sort has to be
    // applied again after each fill.
    sort_.resort(ListView1);
}

// Clicks on the "#" and "Key:" headers change nothing.
void frm_system_saver::ListView1_ColumnClick(int column) {
    if (column == kNameColumn || column == kTypeColumn) sort_.column_click(ListView1, column);
}

void frm_system_saver::Command3_Click(int index) {
    if (index == 0) check_listitems_by_prefix(ListView1, QString());
    if (index == 1) uncheck_all_listitems(ListView1);
}

void frm_system_saver::Command5_Click(int index) {
    if (index != 0) return;
    const QString folder = browse_for_folder(QStringLiteral("Choose a folder:"), 2);
    // An empty answer from the folder dialog puts data_folder in the label, not the folder shown
    // before.
    Label6[0]->setText(folder.isEmpty() ? list_.settings.data_folder : folder);
}

void frm_system_saver::Command2_Click() {
    close();
}

void frm_system_saver::Command1_Click() {
    if (count_checked_listitems(ListView1) == 0) {
        msg_box(QStringLiteral("Please select one or more systems."));
        return;
    }
    Command1->setEnabled(false);
    // Without a base folder the run folder would begin at the file system's root.
    const QString base =
        Label6[0]->text().isEmpty() ? list_.settings.data_folder : Label6[0]->text();
    // Worked out once before the loop, so the files of one run share a folder even when the clock
    // moves on while they are written.
    const QString run_folder = saved_run_folder(base, card_now(card_));
    make_folder_tree(run_folder);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The ticked rows are copied out as texts first; the writing loop works from these and does
    // not read the list again.
    QList<QPair<QString, QString>> chosen;  // key, name
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = ListView1->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            chosen << qMakePair(item->text(kKeyColumn), item->text(kNameColumn));
    }
    const QPointer<frm_system_saver> self(this);
    // Single systems leave the table of open lists alone: entry 0 keeps its path and gets no
    // companion file beside a system's file.
    for (const auto& [key, name] : chosen) {
        const QString path = QDir(run_folder).filePath(saved_system_file_name(name, key));
        write_hpd_file(list_.document(), path, list_.store.tv_data,
                       {.sys_no = key_number(key, 5, 3),
                        .format_no = kSaveFormat,
                        .avoid_overwrite = true,
                        .record_path = false});
    }
    // The override cursor belongs to the application and not to the dialog, so it is restored
    // whether or not the dialog still exists.
    QApplication::restoreOverrideCursor();
    if (self) close();
}
