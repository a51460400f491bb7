/*
 * Builds the window in which settings are put on many channels at once, and carries the choices to
 * bulk_apply. The constructor loads the conventional channels and the talkgroups into two trees,
 * and the Option2 buttons decide which of them is in use. Choosing a system in Combo1 turns one
 * tree's records into rows with check boxes, each holding its channel's key. Command3_Click
 * collects the ticked keys and the enabled settings and hands both over with the kind. The number
 * k ties a setting's table row, check box and combo box together.
 */
#include "bulk_ui/frm_superedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "bulk/superedit.h"
#include "bulk_ui/bulk_windows.h"
#include "core_ui/list_view_helpers.h"
#include "core_ui/widget_helpers.h"
#include "listfiles_ui/program_session.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "store/channel_files.h"
#include "store/store_state.h"
#include "vocabulary/grid_setup.h"
#include "vocabulary/squelch_entry.h"
#include "vocabulary_ui/option_combos.h"

namespace {

// A button at least as large as drawn (twips), wider where its caption needs it.
QPushButton* button(QWidget* parent, const QString& text, int width, const char* color) {
    auto* b = new QPushButton(text, parent);
    set_least_twips(b, width, 375);
    b->setFont(QFont(QStringLiteral("Tahoma"), 10));
    b->setStyleSheet(QStringLiteral("background-color: %1").arg(QLatin1String(color)));
    return b;
}

// Where each row stands in the panel: column and line, from 1.
struct Place {
    // k is the setting's number in kSuperSettingRows, and the key of its widgets in check1 and
    // cmb_s.
    int k, column, line;
};
// Has to agree with kSuperSettingRows in both directions. The constructor takes the caption from
// the table row with the same k, and define_combos fills cmb_s[k] for each table row, so a new
// setting needs an entry in both tables.
constexpr Place kPlaces[] = {{3, 1, 1}, {4, 1, 2},  {15, 1, 3}, {1, 1, 4},  {7, 2, 1},
                             {8, 2, 2}, {11, 2, 3}, {2, 2, 4},  {19, 3, 1}, {27, 3, 2}};

}  // namespace

// list is kept by reference and has to outlive the window. The widgets belong to the dialog or its
// panel, so Qt deletes them with it.
frm_superedit::frm_superedit(ListSession& list, QWidget* parent) : QDialog(parent), list_(list) {
    setWindowTitle(QStringLiteral("Bulk Channel Editor:"));
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    auto* root = new QVBoxLayout(this);
    // As large as the captions need in the window's font; each control at least as drawn.
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* kinds = new QHBoxLayout;
    Option2[0] = new QRadioButton(QStringLiteral("Conv. frequencies"), this);
    Option2[1] = new QRadioButton(QStringLiteral("TalkGroups"), this);
    Option2[0]->setChecked(true);
    kinds->addWidget(Option2[0]);
    kinds->addWidget(Option2[1]);
    kinds->addStretch(1);
    root->addLayout(kinds);
    auto* system = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Select System:"), this);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    Combo1 = new QComboBox(this);
    set_least_twips(Combo1, 7335);
    system->addWidget(label);
    system->addWidget(Combo1, 1);
    root->addLayout(system);
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    for (const Place& p : kPlaces) {
        const SuperSettingRow* row = nullptr;
        for (const SuperSettingRow& r : kSuperSettingRows)
            if (r.k == p.k) row = &r;
        auto* box = new QCheckBox(QString::fromLatin1(row->caption), panel);
        auto* combo = new QComboBox(panel);
        set_least_twips(combo, p.k == 3 ? 1635 : 1155);
        grid->addWidget(box, p.line - 1, 2 * (p.column - 1));
        grid->addWidget(combo, p.line - 1, 2 * (p.column - 1) + 1);
        check1[p.k] = box;
        cmb_s[p.k] = combo;
    }
    root->addWidget(panel);
    ListView3 = new QTreeWidget(this);
    set_least_twips(ListView3, 8835, 3975);
    ListView3->setRootIsDecorated(false);
    root->addWidget(ListView3, 1);
    Command2[0] = button(this, QStringLiteral("Select All"), 1455, "rgb(128,255,255)");
    Command2[1] = button(this, QStringLiteral("UnSelect All"), 1455, "rgb(255,255,128)");
    Command3 = button(this, QStringLiteral("Apply Settings To Selected Channels"), 3435,
                      "rgb(128,255,128)");
    Command4 = button(this, QStringLiteral("Close"), 1035, "white");
    auto* strip = new QHBoxLayout;
    strip->addWidget(Command2[0]);
    strip->addWidget(Command2[1]);
    strip->addStretch(1);
    strip->addWidget(Command3);
    strip->addWidget(Command4);
    root->addLayout(strip);
    // Lays the window out now, so that its fixed size is settled before center_on_screen places
    // it.
    root->activate();

    // clicked and activated come from the user's action alone. The setChecked in Option2_Click and
    // the clearing and refilling of Combo1 in vul_list therefore don't call these handlers again.
    connect(Option2[0], &QRadioButton::clicked, this, [this] { Option2_Click(0); });
    connect(Option2[1], &QRadioButton::clicked, this, [this] { Option2_Click(1); });
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Command2[0], &QPushButton::clicked, this, [this] { Command2_Click(0); });
    connect(Command2[1], &QPushButton::clicked, this, [this] { Command2_Click(1); });
    connect(Command3, &QPushButton::clicked, this, &frm_superedit::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frm_superedit::Command4_Click);

    center_on_screen(this);
    // The starting state matches Option2[0], checked above: conventional headers, systems and row
    // 4. define_combos needs the combos made in the panel loop, and the trees are loaded before
    // the user can choose a system.
    set_columns(QStringLiteral("Frequency:"), QStringLiteral("Group/Department:"));
    vul_list(QStringLiteral("csystem"));
    define_combos();
    Command8_Click();
}

// Runs at construction and again at each change of kind, since the value column holds a frequency
// or a talkgroup.
void frm_superedit::set_columns(const QString& value_header, const QString& place_header) {
    ListView3->setHeaderLabels(
        {QStringLiteral("#"), value_header, QStringLiteral("Tag:"), place_header});
    // Before the window is first laid out the list has only its least width.
    const int w = std::max(ListView3->width(), ListView3->minimumWidth());
    // Shares of the list's width, adding up to 1: a list 600 pixels wide gives 30, 90, 180 and
    // 300. They are starting widths, which the two fit calls then adjust.
    const double widths[] = {0.05, 0.15, 0.30, 0.50};
    for (int c = 0; c < 4; ++c) ListView3->setColumnWidth(c, int(w * widths[c]));
    fit_list_columns(ListView3, kWidestRow);
    fit_tag_column(ListView3, 2, free_text_value_limit());
}

// Loads both kinds together, so that Option2_Click and Combo1_Click work from memory. Neither
// reads the temp folder again, so records changed there later show up after another call of this
// method.
void frm_superedit::Command8_Click() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    load_tmp_tree(TreeView1, QStringLiteral("FRQ-"), list_.settings.temp_folder);
    load_tmp_tree(TreeView2, QStringLiteral("TID-"), list_.settings.temp_folder);
    QGuiApplication::restoreOverrideCursor();
}

// A kind other than "tsystem" lists the conventional systems. The entry's data travels with the
// item, and Combo1_Click reads it back to find the system's channels.
void frm_superedit::vul_list(const QString& kind) {
    Combo1->clear();
    for (const ChooserEntry& e :
         system_chooser_entries(list_.store.tv_data, kind == QStringLiteral("tsystem")))
        Combo1->addItem(e.text, e.data);
    // Qt selects the first item added to an empty combo box. Dropping that choice keeps the box
    // from naming a system whose channels are not in the list.
    Combo1->setCurrentIndex(-1);
}

// Row 4 is shared by two settings, the attenuator for conventional channels and the audio type for
// talkgroups. Option2_Click changes the caption along with this list, and the two have to stay in
// step.
void frm_superedit::fill_row4(bool talkgroups) {
    QComboBox* box = cmb_s[4];
    if (talkgroups) {
        fill_option_list(box, QStringLiteral("AudioType"), 0, 100);
        return;
    }
    box->clear();
    box->addItem(QStringLiteral("On"), 1);
    box->addItem(QStringLiteral("Off"), 0);
    box->setCurrentIndex(0);
}

void frm_superedit::define_combos() {
    for (const SuperSettingRow& r : kSuperSettingRows) {
        // Row 4's list depends on the kind and not on the table, so it has its own filler. The
        // window opens on conventional channels, hence false.
        if (r.k == 4)
            fill_row4(false);
        else
            fill_option_list(cmb_s[r.k], QString::fromLatin1(r.list), 0, 100 + r.select);
    }
}

void frm_superedit::Combo1_Click() {
    if (Combo1->currentIndex() < 0) return;
    const int d = Combo1->currentData().toInt();
    const bool talkgroups = Option2[1]->isChecked();
    const auto rows = channel_list_rows(list_.store, talkgroups ? TreeView2 : TreeView1, d);
    // Returns before the list is cleared, so the rows shown stay when no rows come back for the
    // system.
    if (!rows) return;
    ListView3->clear();
    QList<ListItemData> items;
    items.reserve(qsizetype(rows->size()));
    // The key stored with the item is what Command3_Click later collects to name the channel.
    for (const ListRow& r : *rows) items.push_back({r.key, r.texts});
    add_listitems(ListView3, items);
}

void frm_superedit::Option2_Click(int index) {
    // Makes the button agree with index when the method is called directly. Combo1_Click and
    // Command3_Click take the kind from Option2[1], not from a field.
    Option2[index]->setChecked(true);
    const bool talkgroups = index == 1;
    // Keys of the former kind must not stay ticked, because Command3_Click would send them to
    // bulk_apply as keys of the new kind.
    ListView3->clear();
    vul_list(talkgroups ? QStringLiteral("tsystem") : QStringLiteral("csystem"));
    check1[4]->setText(talkgroups ? QStringLiteral("AudioType:") : QStringLiteral("Attenuator:"));
    fill_row4(talkgroups);
    for (int k : {1, 2}) {
        check1[k]->setVisible(!talkgroups);
        cmb_s[k]->setVisible(!talkgroups);
    }
    set_columns(talkgroups ? QStringLiteral("Talkgroup:") : QStringLiteral("Frequency:"),
                QStringLiteral("Group:"));
}

// Works on the rows now in the list; channels of other systems are not there to be ticked.
void frm_superedit::Command2_Click(int index) {
    if (index == 0)
        check_listitems_by_prefix(ListView3, QString());
    else
        uncheck_all_listitems(ListView3);
}

void frm_superedit::Command3_Click() {
    std::vector<QString> ticked;
    const int n = ListView3->topLevelItemCount();
    for (int i = 0; i < n; ++i)
        if (ListView3->topLevelItem(i)->checkState(0) == Qt::Checked)
            ticked.push_back(listitem_key(ListView3->topLevelItem(i)));
    // Settings left unticked are absent from the map, which is how bulk_apply learns what to leave
    // alone. With just row 4 ticked and set to "Off", the map is {4: "Off"}. The value is the
    // combo's text, not its item data.
    std::map<int, QString> enabled;
    for (const auto& [k, box] : check1)
        if (box->isChecked()) enabled[k] = cmb_s[k]->currentText();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int other_kind = bulk_apply(Option2[1]->isChecked(), ticked, enabled, list_.settings);
    // The normal cursor returns before the message box opens, so the user doesn't answer it under
    // a wait cursor.
    QGuiApplication::restoreOverrideCursor();
    if (other_kind > 0)
        msg_box(codes_of_another_kind_text(other_kind), MsgButtons::Ok, MsgIcon::Exclamation);
}

void frm_superedit::Command4_Click() {
    close();
}
