/*
 * Shows one favorites-list entry in boxes and writes it back when the user has changed something.
 * Filling sets filling_, which makes the change handlers return at once; a user's change sets
 * changed_ instead. Command1_Click stores when changed_ is set and the shell's edit_fav_list is
 * the entry last filled, then refreshes the browser. A quick key chosen also goes straight into
 * the browser's record, ahead of that store.
 */
#include "editors/frm_mdi_favedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <utility>

#include "browser/browser_sessions.h"
#include "browser/browser_tree.h"
#include "core/key_filters.h"
#include "editors/editor_windows.h"
#include "editors/kept_values.h"
#include "editors/mdi_child.h"
#include "listfiles_ui/program_session.h"
#include "platform/file_text_entry.h"
#include "platform/key_codes.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "vocabulary_ui/combo_selection.h"
#include "vocabulary_ui/option_combos.h"

namespace {

constexpr int kListNameLength = 64;

}  // namespace

frm_mdi_favedit::frm_mdi_favedit(const EditorSessions& sessions, QWidget* parent)
    : QWidget(parent), sessions_(sessions) {
    setWindowTitle(QStringLiteral("Favorites List Editor"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("List file:"), this), 0, 0, 1, 3);
    Label3 = new QLabel(this);
    g->addWidget(Label3, 1, 0, 1, 3);
    txt_filename = new QLineEdit(this);
    txt_longfilename = new QLineEdit(this);
    txt_longnamescanner = new QLineEdit(this);
    const std::pair<const char*, QLineEdit*> files[] = {
        {"File name:", txt_filename},
        {"Folder and file:", txt_longfilename},
        {"On the card:", txt_longnamescanner},
    };
    // The three file boxes are disabled, so they display without taking input; they take grid rows
    // 2, 3 and 4, which is why the tag starts at row 5.
    for (int i = 0; i < 3; ++i) {
        const auto& [caption, box] = files[i];
        box->setEnabled(false);
        g->addWidget(new QLabel(QString::fromLatin1(caption), this), 2 + i, 0);
        g->addWidget(box, 2 + i, 1, 1, 2);
    }
    txt_sysname = new QLineEdit(this);
    limit_typing(txt_sysname, kListNameLength);
    txt_sysname->setValidator(file_text_validator(txt_sysname));
    Label2 = new QLabel(this);
    Label2->setToolTip(QStringLiteral("number of characters"));
    g->addWidget(new QLabel(QStringLiteral("Favorite Tag:"), this), 5, 0);
    g->addWidget(txt_sysname, 5, 1);
    g->addWidget(Label2, 5, 2);
    Check1 = new QCheckBox(QStringLiteral("Enabled"), this);
    g->addWidget(new QLabel(QStringLiteral("GPS control:"), this), 6, 0);
    g->addWidget(Check1, 6, 1);
    cmb_qkey = new QComboBox(this);
    g->addWidget(new QLabel(QStringLiteral("Fav Quick Key:"), this), 7, 0);
    g->addWidget(cmb_qkey, 7, 1);
    txt_numtag = new QLineEdit(QStringLiteral("Off"), this);
    txt_numtag->setToolTip(QStringLiteral("0-99"));
    g->addWidget(new QLabel(QStringLiteral("Number Tag:"), this), 8, 0);
    g->addWidget(txt_numtag, 8, 1);
    Command1 = new QPushButton(QStringLiteral("save"), this);
    Command1->hide();

    // The quick-key list is filled before the signals below are connected, so building the window
    // does not count as a user's change or write a browser record.
    fill_option_list(cmb_qkey, QStringLiteral("range99"), 1, 100);
    install_key_filter(txt_numtag, filter_decimal_key);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmb_qkey, &QComboBox::currentIndexChanged, this, [this] { cmb_qkey_Click(); });
    // textChanged also fires when code sets the text, so the count is right after a fill too;
    // user_changed itself ignores the fill.
    connect(txt_sysname, &QLineEdit::textChanged, this, [this] {
        Label2->setText(QString::number(txt_sysname->text().size()));
        user_changed();
    });
    connect(txt_numtag, &QLineEdit::textChanged, this, [this] { user_changed(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { user_changed(); });
    for (QLineEdit* box : {txt_filename, txt_longfilename})
        connect(box, &QLineEdit::textChanged, box, [box] { box->setToolTip(box->text()); });
}

void frm_mdi_favedit::user_changed() {
    if (filling_) return;
    changed_ = true;
    // The list's settings are saved with its file, so closing must ask first.
    sessions_.list.settings.unsaved_changes = 1;
}

void frm_mdi_favedit::show_fav_list(int list) {
    const FavListEntry& e = sessions_.list.lists.fav(list);
    // Set before the first box is touched: from here the change signals of the boxes and the
    // quick-key combo mark nothing unsaved and write no browser record.
    filling_ = true;
    drop_stored_values(this);
    Label3->setText(e.in_use ? QStringLiteral("Open list %1").arg(list)
                             : QStringLiteral("List %1, not open").arg(list));
    txt_filename->setText(e.file_name);
    txt_longfilename->setText(e.path);
    show_stored_text(txt_sysname, e.list_name);
    txt_longnamescanner->setText(e.card_path);
    select_combo_text(cmb_qkey, QStringLiteral("None"));
    txt_numtag->setText(e.number_tag);
    // A list without a location setting shows the box unchecked; the next store then gives it a
    // definite true or false.
    Check1->setChecked(e.location.value_or(false));
    if (mdi_editor_patrol* w = main_window(sessions_.shell))
        w->setWindowTitle(sessions_.list.settings.edition_name + QStringLiteral(" - file: ") +
                          e.path);
    show_stored_text(cmb_qkey, e.quick_key);
    // Remembered for Command1_Click, which compares it with the list being committed. changed_ is
    // cleared while filling_ is still set, so the window starts out as unmodified.
    filled_list_ = list;
    changed_ = false;
    filling_ = false;
}

void frm_mdi_favedit::show_list_file(int list) {
    if (list != filled_list_) return;
    const FavListEntry& e = sessions_.list.lists.fav(list);
    // The earlier state is put back instead of false, so a call made during a fill does not end
    // that fill's guard. changed_ stays as it is, and edits typed before still wait for the store.
    const bool filling = filling_;
    filling_ = true;
    txt_filename->setText(e.file_name);
    txt_longfilename->setText(e.path);
    filling_ = filling;
}

void frm_mdi_favedit::Command1_Click() {
    const int list = sessions_.shell.edit_fav_list;
    // With list 3 filled and edit_fav_list at 5, nothing is written and changed_ stays set, so the
    // edits can still go into list 3 later.
    if (list != filled_list_ || !changed_) return;
    if (FavListEntry* e = sessions_.list.lists.edit_fav(list)) {
        e->list_name = txt_sysname->text();
        e->location = Check1->isChecked();
        e->quick_key = stored_or_current(cmb_qkey);
        e->number_tag = txt_numtag->text();
        e->editor_mark = true;
    }
    changed_ = false;
    update_browser_fav(browser_sessions(sessions_));
}

void frm_mdi_favedit::cmb_qkey_Click() {
    if (filling_) return;
    user_changed();
    // The record is built from the stored entry, except for the quick key, which comes from the
    // combo because the entry does not hold the new one yet. File "file1", list "Home" and key 12
    // give "file1 / Home / QK:12"; a tag typed but not stored is not in it.
    const int list = sessions_.list.settings.current_fav_list;
    const FavListEntry& e = sessions_.list.lists.fav(list);
    put_record(fav_key(list),
               e.file_name + QStringLiteral(" / ") + e.list_name + QStringLiteral(" / QK:") +
                   cmb_qkey->currentText(),
               sessions_.shell.TreeView2);
}

frm_mdi_favedit& fav_editor(const EditorSessions& s) {
    return editor_window<frm_mdi_favedit>(s);
}
