/*
 * Shows the stored options as controls and writes them back when the dialog is accepted. The
 * constructor fills each control from the list settings or the shell state, and until acceptance
 * the edits live in the controls alone. Accepting goes through store_options, which copies the
 * controls into the same places and saves them before the dialog closes. Yes-or-no options are
 * kept as the texts "1" and "0".
 */
#include "shell/frm_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "core/file_dialog.h"
#include "core/file_helpers.h"
#include "core/settings_store.h"
#include "core_ui/path_box.h"
#include "listfiles/list_session.h"
#include "platform/numbers.h"
#include "shell/settings_io.h"
#include "shell/shell_state.h"
#include "vocabulary_ui/combo_selection.h"
#include "vocabulary_ui/option_combos.h"

namespace {

// Makes the edit and its button one widget, so that a form row can hold both. The layout moves
// them under the new widget, the edit takes the spare width, and the zero margins keep it in line
// with the other rows.
QWidget* with_button(QWidget* parent, QLineEdit* edit, QPushButton* button) {
    auto* w = new QWidget(parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(edit, 1);
    h->addWidget(button);
    return w;
}

}  // namespace

frm_options::frm_options(const ShellSessions& sessions, QWidget* parent)
    : QDialog(parent), sessions_(sessions) {
    setObjectName(QStringLiteral("frm_options"));
    setWindowTitle(QStringLiteral("Settings"));
    const ListSettings& p = sessions_.list.settings;
    auto* form = new QFormLayout(this);

    cmb_region = new QComboBox(this);
    cmb_region->addItems({QStringLiteral("US version - BCDx - SDS"),
                          QStringLiteral("Euro version - UBC3600 - SDS/E"),
                          QStringLiteral("Aus version - USDS")});
    // The option holds the entry's position, 0 for US, 1 for Euro and 2 for Aus. Reordering the
    // entries above would change the meaning of values already stored.
    const int region = static_cast<int>(val_int(p.options[Option::Region], 0, 2));
    cmb_region->setCurrentIndex(region);
    form->addRow(QStringLiteral("Region:"), cmb_region);

    chk_own_folder = new QCheckBox(QStringLiteral("Use this folder for data files:"), this);
    chk_own_folder->setChecked(p.options[Option::OwnDataFolder] == QStringLiteral("1"));
    txt_folder = new PathBox(p.options[Option::DataFolder], this);
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    connect(browse, &QPushButton::clicked, this, &frm_options::browse_folder);
    // The checkbox takes the place of the row's label, so the switch and its folder share one
    // line. The start-up list below is laid out the same way.
    form->addRow(chk_own_folder, with_button(this, txt_folder, browse));

    cmb_service_type = new QComboBox(this);
    fill_option_list(cmb_service_type, QStringLiteral("Service Type"), 0, 100);
    select_combo_text(cmb_service_type, p.options[Option::DefaultServiceType]);
    form->addRow(QStringLiteral("Default service type:"), cmb_service_type);

    chk_autoload = new QCheckBox(QStringLiteral("Load at start-up:"), this);
    chk_autoload->setChecked(p.options[Option::AutoLoad] == QStringLiteral("1"));
    txt_autoload = new PathBox(p.options[Option::AutoLoadFile], this);
    auto* browse_file = new QPushButton(QStringLiteral("..."), this);
    connect(browse_file, &QPushButton::clicked, this, &frm_options::browse_autoload);
    form->addRow(chk_autoload, with_button(this, txt_autoload, browse_file));

    chk_auto_vc = new QCheckBox(QStringLiteral("Open the virtual control at start-up"), this);
    chk_auto_vc->setChecked(p.options[Option::AutoOpenVirtualControl] == QStringLiteral("1"));
    form->addRow(chk_auto_vc);

    chk_update = new QCheckBox(QStringLiteral("Check for a new version at start-up"), this);
    // Without the address of a version file (the setting "versionurl") there is nothing to
    // check, whatever the stored choice says.
    const bool can_check = !sessions_.shell.version_url.isEmpty();
    chk_update->setChecked(can_check && sessions_.shell.update_check == QStringLiteral("1"));
    chk_update->setEnabled(can_check);
    if (!can_check) chk_update->setToolTip(QStringLiteral("No address of a version file is set."));
    form->addRow(chk_update);

    chk_location_control =
        new QCheckBox(QStringLiteral("New lists use GPS location control"), this);
    chk_location_control->setChecked(p.options[Option::LocationControl] == QStringLiteral("1"));
    form->addRow(chk_location_control);

    chk_aor = new QCheckBox(QStringLiteral("AOR AR6000 model"), this);
    // Hidden explicitly, because a child widget outside the layout would otherwise appear in the
    // dialog's top left corner.
    chk_aor->setVisible(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &frm_options::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frm_options::reject);
    form->addRow(buttons);
}

void frm_options::browse_folder() {
    const QString f =
        browse_for_folder_at(txt_folder->text(), QStringLiteral("Choose a folder:"), false, false);
    // An empty answer leaves the folder in the box as it was.
    if (!f.isEmpty()) txt_folder->setText(f);
}

void frm_options::browse_autoload() {
    const QString f = show_file_dialog(kDialogOpen, kFormatStartupList, 0, QString(), QString(),
                                       sessions_.list.settings);
    if (!f.isEmpty()) txt_autoload->setText(f);
}

void frm_options::store_options() {
    ListSettings& p = sessions_.list.settings;
    auto flag = [](const QCheckBox* c) {
        return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    };
    // A combo box without a selection reports -1, which is stored as 0, the first region.
    p.options[Option::Region] = QString::number(std::max(0, cmb_region->currentIndex()));
    p.options[Option::OwnDataFolder] = flag(chk_own_folder);
    // The path is stored even when its checkbox is off, so that ticking the box again later brings
    // the same folder back.
    p.options[Option::DataFolder] = txt_folder->text();
    // With nothing selected the stored service type stays, rather than being overwritten with an
    // empty text.
    if (cmb_service_type->currentIndex() >= 0)
        p.options[Option::DefaultServiceType] = cmb_service_type->currentText();
    p.options[Option::AutoLoad] = flag(chk_autoload);
    p.options[Option::AutoLoadFile] = txt_autoload->text();
    p.options[Option::AutoOpenVirtualControl] = flag(chk_auto_vc);
    p.options[Option::LocationControl] = flag(chk_location_control);
    // A disabled box is shown unticked whatever was stored. Skipping it keeps the user's choice: a
    // stored "1" is still "1" after OK, and counts again once a version address is set.
    if (chk_update->isEnabled()) sessions_.shell.update_check = flag(chk_update);
    // Saved at once, so a crash does not lose them.
    save_options(sessions_);
}

void frm_options::accept() {
    // Stored before the base class ends the dialog, so whoever waits for its result already reads
    // the new options.
    store_options();
    QDialog::accept();
}
