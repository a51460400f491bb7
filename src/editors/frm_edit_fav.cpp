/*
 * Copies one row of a favorites tree into a modal dialog and, on Apply, copies the edited values
 * back into the same row. edit_fav_entry drives it: construct, fill, exec, then read applied().
 * fill leaves the row's number in Label10 and the scanner folder in label2, and apply_to_row reads
 * both again to find the row and build the card path. Whether a card file number is written hangs
 * on two pieces of state: the scanner_list_ flag from fill, and Text2 having been enabled by a
 * caption click.
 */
#include "editors/frm_edit_fav.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

#include "core/key_filters.h"
#include "editors/fav_entry_rules.h"
#include "editors/row_keys.h"
#include "listfiles/f_list_line.h"
#include "platform/file_text_entry.h"
#include "platform/key_codes.h"
#include "platform/numbers.h"
#include "vocabulary_ui/combo_selection.h"
#include "vocabulary_ui/option_combos.h"

namespace {

using namespace CardColumn;

// Any text other than "On" in some letter case, the empty text included, counts as off.
bool is_on(const QString& text) {
    return text.compare(QStringLiteral("On"), Qt::CaseInsensitive) == 0;
}

template <size_t N, class Keys>
void show_keys(const std::array<QCheckBox*, N>& boxes, const Keys& keys) {
    for (size_t i = 0; i < N; ++i) boxes[i]->setChecked(keys.on(int(i)));
}

// Only the keys whose box the user turned are changed: the others keep their file's text.
template <size_t N, class Keys>
void take_keys(const std::array<QCheckBox*, N>& boxes, Keys& keys) {
    for (size_t i = 0; i < N; ++i) keys.set(int(i), boxes[i]->isChecked());
}

}  // namespace

frm_edit_fav::frm_edit_fav(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Edit Fav Data:"));
    auto* g = new QGridLayout(this);
    const char* captions[] = {
        "FL QuickKey:",    "Fav filename:", "FL NumberTag:", "System QuickKeys Status:",
        "HPD file index:", "Start Up Key:"};
    for (int i = 0; i < 6; ++i) {
        Label1[i] = new QLabel(QString::fromLatin1(captions[i]), this);
        // A QLabel has no click signal, so eventFilter watches the captions and passes their
        // clicks to Label1_Click.
        Label1[i]->installEventFilter(this);
    }
    Text1 = new QLineEdit(this);
    Text1->setValidator(file_text_validator(Text1));
    g->addWidget(Label1[1], 0, 0);
    g->addWidget(Text1, 0, 1, 1, 3);
    Check6 = new QCheckBox(QStringLiteral("Copy in Name"), this);
    g->addWidget(Check6, 0, 4);
    Check5 = new QCheckBox(QStringLiteral("Monitor/Enable Favorites List"), this);
    Check2 = new QCheckBox(QStringLiteral("Enable GPS Location Control"), this);
    g->addWidget(Check5, 1, 1, 1, 2);
    g->addWidget(Check2, 1, 3, 1, 2);
    Combo3 = new QComboBox(this);
    g->addWidget(Label1[0], 2, 0);
    g->addWidget(Combo3, 2, 1);
    Text3 = new QLineEdit(this);
    g->addWidget(Label1[2], 2, 2);
    g->addWidget(Text3, 2, 3);
    Text2 = new QLineEdit(this);
    Text2->setEnabled(false);
    // Up to six digits can be typed, and the box may be left empty; apply_to_row decides through
    // list_file_number whether the text is a usable number.
    Text2->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), Text2));
    g->addWidget(Label1[4], 3, 0);
    g->addWidget(Text2, 3, 1);

    g->addWidget(Label1[5], 4, 0);
    auto* keys = new QGridLayout;
    for (int i = 0; i < 10; ++i) {
        start[i] = new QCheckBox(QStringLiteral("Config %1").arg(i), this);
        // Five boxes to a row: "Config 7" lands in row 1, column 2.
        keys->addWidget(start[i], i / 5, i % 5);
    }
    g->addLayout(keys, 4, 1, 1, 4);
    g->addWidget(Label1[3], 5, 0);
    quick_grid_ = new QGridLayout;
    scheck1[0] = new QCheckBox(QStringLiteral("0"), this);
    quick_grid_->addWidget(scheck1[0], 0, 0);
    g->addLayout(quick_grid_, 5, 1, 1, 4);
    // Needs quick_grid_ and scheck1[0], both made just above, because it adds the other 99 boxes
    // around them.
    init_checkb();

    const char* all[] = {"All On", "All Off", "All On", "All Off"};
    auto* all_row = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        Command2[i] = new QPushButton(QString::fromLatin1(all[i]), this);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
        all_row->addWidget(Command2[i]);
    }
    g->addLayout(all_row, 6, 1, 1, 4);
    Command1[0] = new QPushButton(QStringLiteral("Apply"), this);
    Command1[1] = new QPushButton(QStringLiteral("Cancel"), this);
    for (int i = 0; i < 2; ++i) {
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        g->addWidget(Command1[i], 7, 3 + i);
    }
    Label10 = new QLabel(this);
    QFont big = Label10->font();
    big.setPointSize(big.pointSize() * 2);
    Label10->setFont(big);
    Label10->hide();
    g->addWidget(Label10, 7, 0);
    label2 = new QLabel(this);
    g->addWidget(label2, 8, 0, 1, 5);

    // The choices have to be in place before fill selects the row's quick key among them.
    fill_option_list(Combo3, QStringLiteral("range99"), 1, 100);
    install_key_filter(Text3, filter_decimal_key);
}

void frm_edit_fav::init_checkb() {
    // Ten rows of ten beside the designed box 0, each with its number and, as tooltip, the
    // number plus one.
    scheck1[0]->setToolTip(QStringLiteral("1"));
    for (int i = 1; i < 100; ++i) {
        scheck1[i] = new QCheckBox(QString::number(i), this);
        scheck1[i]->setToolTip(QString::number(i + 1));
        quick_grid_->addWidget(scheck1[i], i / 10, i % 10);
    }
}

void frm_edit_fav::fill(QTreeWidget* list, int number, const QString& scanner_folder,
                        bool scanner_list) {
    list_ = list;
    scanner_list_ = scanner_list;
    // Both labels are set before the row is looked up, since apply_to_row depends on them.
    Label10->setText(QString::number(number));
    label2->setText(scanner_folder);
    // Row numbers count from 1 and tree items from 0, so number 3 is item 2. A number outside the
    // list gives a null row, and the boxes keep the state the constructor gave them.
    const QTreeWidgetItem* row = list ? list->topLevelItem(number - 1) : nullptr;
    if (!row) return;
    Text1->setText(row->text(kName));
    Text3->setText(row->text(kNumberTag));
    if (scanner_list) Text2->setText(row->text(kIndex));
    Check5->setChecked(is_on(row->text(kMonitor)));
    Check2->setChecked(is_on(row->text(kLocation)));
    // A list without a quick key holds "Off" in its row, while the combo calls that "None". "None"
    // is therefore selected first, as the starting choice, before the row's own text is tried.
    select_combo_text(Combo3, QStringLiteral("None"));
    select_combo_text(Combo3, row->text(kQuickKey));
    const RowKeys keys = row_keys(row);
    show_keys(start, keys.startup);
    show_keys(scheck1, keys.quick);
}

void frm_edit_fav::apply_to_row() {
    const QString key = Combo3->currentText();
    // Cleaned twice because the prefix can push the name past the limit again: a 64-character name
    // without a prefix gains the five characters of "[F5] " for key 5, and the second pass cuts
    // the 69 back to 64.
    const QString name = clean_list_name(
        apply_qkey_prefix(clean_list_name(Text1->text()), Check6->isChecked(), key));
    Text1->setText(name);
    // The row is found anew from the number in Label10. list_ is a QPointer, so a tree destroyed
    // in the meantime reads as null and nothing is written.
    QTreeWidgetItem* row = list_ ? list_->topLevelItem(int(val_int(Label10->text())) - 1) : nullptr;
    if (!row) return;
    row->setText(kName, name);
    row->setText(kMonitor, Check5->isChecked() ? QStringLiteral("On") : QStringLiteral("Off"));
    row->setText(kLocation, Check2->isChecked() ? QStringLiteral("On") : QStringLiteral("Off"));
    // The reverse of the mapping in fill: the combo's "None" goes into the row as "Off".
    row->setText(kQuickKey, key == QStringLiteral("None") ? QStringLiteral("Off") : key);
    const QString tag = clean_number_tag(Text3->text());
    Text3->setText(tag);
    row->setText(kNumberTag, tag);
    // Starts from the keys the row holds now rather than from blank ones, so take_keys has the
    // existing text to preserve.
    RowKeys keys = row_keys(row);
    take_keys(start, keys.startup);
    take_keys(scheck1, keys.quick);
    show_row_keys(row, keys);
    // The upload list has no columns for a new file; the scanner's index takes one only for
    // a valid number.
    if (!scanner_list_ || !Text2->isEnabled()) return;
    const auto number = list_file_number(Text2->text());
    // An unusable number skips just the two new-file columns; the rest of the row has been written
    // by now. With "12" typed, the path ends in "f_000012" and the index column gets "12".
    if (!number) return;
    row->setText(kNewFile, card_list_file(label2->text(), *number));
    row->setText(kNewIndex, QString::number(*number));
}

void frm_edit_fav::Command1_Click(int index) {
    if (index == 0) {
        apply_to_row();
        applied_ = true;
        accept();
    } else {
        reject();
    }
}

void frm_edit_fav::Command2_Click(int index) {
    // In both pairs the even index checks the boxes and the odd one clears them.
    if (index == 0 || index == 1)
        for (QCheckBox* b : scheck1) b->setChecked(index == 0);
    if (index == 2 || index == 3)
        for (QCheckBox* b : start) b->setChecked(index == 2);
}

void frm_edit_fav::Label1_Click(int index) {
    Q_UNUSED(index);
    // The enabled state is also the signal to apply_to_row that a file number is wanted, so merely
    // showing the number never rewrites it. The index is ignored: a click on any of the six
    // captions will do.
    Text2->setEnabled(true);
}

bool frm_edit_fav::eventFilter(QObject* watched, QEvent* event) {
    // Acts on the release of any mouse button over a caption; the event then goes on to the base
    // class, so the label still receives it.
    if (event->type() == QEvent::MouseButtonRelease)
        for (int i = 0; i < 6; ++i)
            if (watched == Label1[i]) Label1_Click(i);
    return QDialog::eventFilter(watched, event);
}

void frm_edit_fav::mouseDoubleClickEvent(QMouseEvent* event) {
    // Reveals the row number, which otherwise stays hidden while serving apply_to_row.
    Label10->show();
    QDialog::mouseDoubleClickEvent(event);
}

bool edit_fav_entry(QTreeWidget* list, int number, const QString& scanner_folder,
                    bool scanner_list) {
    // With no list or an empty one there is no row to edit, so the dialog is not opened and the
    // caller sees "not applied".
    if (!list || list->topLevelItemCount() == 0) return false;
    frm_edit_fav dialog(list->window());
    dialog.fill(list, number, scanner_folder, scanner_list);
    dialog.exec();
    return dialog.applied();
}
