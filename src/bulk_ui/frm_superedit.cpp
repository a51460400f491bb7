#include "bulk_ui/frm_superedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "bulk/superedit.h"
#include "core_ui/list_view_helpers.h"
#include "core_ui/widget_helpers.h"
#include "platform/numbers.h"
#include "store/channel_files.h"
#include "store/store_state.h"
#include "vocabulary_ui/option_combos.h"

namespace {

QPushButton* button(QWidget* parent, const QString& text, const QRect& place, const char* color) {
    auto* b = new QPushButton(text, parent);
    b->setGeometry(place);
    b->setFont(QFont(QStringLiteral("Tahoma"), 10));
    b->setStyleSheet(QStringLiteral("background-color: %1").arg(QLatin1String(color)));
    return b;
}

// Where each row stands in the panel: column and line, from 1.
struct Place {
    int k, column, line;
};
constexpr Place kPlaces[] = {{3, 1, 1}, {4, 1, 2},  {15, 1, 3}, {1, 1, 4},  {7, 2, 1},
                             {8, 2, 2}, {11, 2, 3}, {2, 2, 4},  {19, 3, 1}, {27, 3, 2}};

}  // namespace

frm_superedit::frm_superedit(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Bulk Channel Editor:"));
    setFixedSize(twips_to_pixels(9150), twips_to_pixels(7470));
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    Option2[0] = new QRadioButton(QStringLiteral("Conv. frequencies"), this);
    Option2[0]->setGeometry(twips_rect(240, 120, 1755, 315));
    Option2[1] = new QRadioButton(QStringLiteral("TalkGroups"), this);
    Option2[1]->setGeometry(twips_rect(2040, 120, 1275, 315));
    Option2[0]->setChecked(true);
    auto* label = new QLabel(QStringLiteral("Select System:"), this);
    label->setGeometry(twips_rect(240, 720, 1400, 255));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    Combo1 = new QComboBox(this);
    Combo1->setGeometry(twips_rect(1680, 660, 7335, 315));
    auto* panel = new QWidget(this);
    panel->setGeometry(twips_rect(180, 1020, 8775, 1755));
    const int check_left[] = {120, 3240, 6180};
    const int list_left[] = {1440, 4620, 7440};
    const int line_top[] = {60, 480, 900, 1320};
    for (const Place& p : kPlaces) {
        const SuperSettingRow* row = nullptr;
        for (const SuperSettingRow& r : kSuperSettingRows)
            if (r.k == p.k) row = &r;
        auto* box = new QCheckBox(QString::fromLatin1(row->caption), panel);
        box->setGeometry(twips_rect(check_left[p.column - 1], line_top[p.line - 1], 1300, 315));
        auto* combo = new QComboBox(panel);
        combo->setGeometry(
            twips_rect(list_left[p.column - 1], line_top[p.line - 1], p.k == 3 ? 1635 : 1155, 315));
        check1[p.k] = box;
        cmb_s[p.k] = combo;
    }
    ListView3 = new QTreeWidget(this);
    ListView3->setGeometry(twips_rect(180, 2880, 8835, 3975));
    ListView3->setRootIsDecorated(false);
    Command2[0] = button(this, QStringLiteral("Select All"), twips_rect(180, 7020, 1455, 375),
                         "rgb(128,255,255)");
    Command2[1] = button(this, QStringLiteral("UnSelect All"), twips_rect(1740, 7020, 1455, 375),
                         "rgb(255,255,128)");
    Command3 = button(this, QStringLiteral("Apply Settings To Selected Channels"),
                      twips_rect(4380, 7020, 3435, 375), "rgb(128,255,128)");
    Command4 = button(this, QStringLiteral("Close"), twips_rect(7980, 7020, 1035, 375), "white");

    connect(Option2[0], &QRadioButton::clicked, this, [this] { Option2_Click(0); });
    connect(Option2[1], &QRadioButton::clicked, this, [this] { Option2_Click(1); });
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Command2[0], &QPushButton::clicked, this, [this] { Command2_Click(0); });
    connect(Command2[1], &QPushButton::clicked, this, [this] { Command2_Click(1); });
    connect(Command3, &QPushButton::clicked, this, &frm_superedit::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frm_superedit::Command4_Click);

    center_on_screen(this);
    set_columns(QStringLiteral("Frequency:"), QStringLiteral("Group/Department:"));
    vul_list(QStringLiteral("csystem"));
    define_combos();
    Command8_Click();
}

void frm_superedit::set_columns(const QString& value_header, const QString& place_header) {
    ListView3->setHeaderLabels(
        {QStringLiteral("#"), value_header, QStringLiteral("Tag:"), place_header});
    const int w = ListView3->width();
    const double widths[] = {0.05, 0.15, 0.30, 0.50};
    for (int c = 0; c < 4; ++c) ListView3->setColumnWidth(c, int(w * widths[c]));
}

void frm_superedit::Command8_Click() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    load_tmp_tree(TreeView1, QStringLiteral("FRQ-"));
    load_tmp_tree(TreeView2, QStringLiteral("TID-"));
    QGuiApplication::restoreOverrideCursor();
}

void frm_superedit::vul_list(const QString& kind) {
    Combo1->clear();
    for (const ChooserEntry& e :
         system_chooser_entries(store().tv_data, kind == QStringLiteral("tsystem")))
        Combo1->addItem(e.text, e.data);
    Combo1->setCurrentIndex(-1);
}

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
    const auto rows = channel_list_rows(store().tv_data, talkgroups ? TreeView2 : TreeView1, d);
    if (!rows) return;
    ListView3->clear();
    QList<ListItemData> items;
    items.reserve(qsizetype(rows->size()));
    for (const ListRow& r : *rows) items.push_back({r.key, r.texts});
    add_listitems(ListView3, items);
}

void frm_superedit::Option2_Click(int index) {
    Option2[index]->setChecked(true);
    const bool talkgroups = index == 1;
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
    std::map<int, QString> enabled;
    for (const auto& [k, box] : check1)
        if (box->isChecked()) enabled[k] = cmb_s[k]->currentText();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bulk_apply(Option2[1]->isChecked(), ticked, enabled);
    QGuiApplication::restoreOverrideCursor();
}

void frm_superedit::Command4_Click() {
    close();
}
