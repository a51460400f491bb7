/*
 * Makes the link's controls, stores them in the two structs it was given, and turns what the user
 * does with them into calls on the link controller. The link answers through port_list_changed, on
 * which the port list and the Start button are redrawn. The build methods have to run before
 * fill_lists and before the first such signal, because both use the widgets without testing for
 * null.
 */
#include "vc/log_ui/vc_link_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform_serial/serial_control.h"
#include "vc/link/commands.h"
#include "vc/link/key_tables.h"
#include "vc/link/link_controller.h"
#include "vc/log_ui/vc_log_controls.h"

VcLinkPanel::VcLinkPanel(VcLinkPanelControls& controls, VcLogControls& options,
                         VcLinkController& link)
    : c_(controls), options_(options), link_(link) {
    connect(&link_, &VcLinkController::port_list_changed, this, &VcLinkPanel::show_port_list);
}

QWidget* VcLinkPanel::build_port_controls(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    c_.Label5[2] = new QLabel(QStringLiteral("USB port:"), box);
    c_.Combo1 = new QComboBox(box);
    c_.Combo1->setMinimumContentsLength(12);
    c_.Command1 = new QPushButton(QStringLiteral("Start"), box);
    c_.Combo6 = new QComboBox(box);
    grid->addWidget(c_.Label5[2], 0, 0);
    grid->addWidget(c_.Combo1, 0, 1);
    grid->addWidget(c_.Command1, 1, 1);
    auto* jump = new QLabel(QStringLiteral("Jump to:"), box);
    jump->setBuddy(c_.Combo6);
    grid->addWidget(jump, 2, 0);
    grid->addWidget(c_.Combo6, 2, 1);
    // A QLabel has no clicked signal, so its mouse events are taken in eventFilter.
    c_.Label5[2]->installEventFilter(this);
    connect(c_.Command1, &QPushButton::clicked, this, &VcLinkPanel::Command1_Click);
    // Qt emits activated only for a choice the user makes, so refilling the list or setting its
    // index from code does not come back here as a choice.
    connect(c_.Combo1, &QComboBox::activated, this, [this](int i) { link_.choose_port_entry(i); });
    connect(c_.Combo6, &QComboBox::activated, this, &VcLinkPanel::Combo6_Click);
    return box;
}

QWidget* VcLinkPanel::build_level_controls(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    c_.Label5[0] = new QLabel(QStringLiteral("VOL:"), box);
    c_.Label5[1] = new QLabel(QStringLiteral("SQL:"), box);
    options_.Combo2 = new QComboBox(box);
    options_.Combo3 = new QComboBox(box);
    grid->addWidget(c_.Label5[0], 0, 0);
    grid->addWidget(options_.Combo2, 0, 1);
    grid->addWidget(c_.Label5[1], 1, 0);
    grid->addWidget(options_.Combo3, 1, 1);
    for (int i = 0; i < 2; ++i) c_.Label5[i]->installEventFilter(this);
    connect(options_.Combo2, &QComboBox::activated, this, [this] {
        // The index is the level itself, because fill_lists adds the numbers from 0 up without a
        // gap: the fourth entry sends "VOL,3". An entry put in front would shift each level.
        link_.send_com("VOL," + QByteArray::number(options_.Combo2->currentIndex()));
    });
    connect(options_.Combo3, &QComboBox::activated, this, [this] {
        link_.send_com("SQL," + QByteArray::number(options_.Combo3->currentIndex()));
    });
    return box;
}

QWidget* VcLinkPanel::build_boxes(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    c_.Text14 = new QLineEdit(box);
    c_.Text14->setToolTip(QStringLiteral("Enter search frequency in MHz"));
    c_.Text16 = new QLineEdit(box);
    c_.Text16->setToolTip(QStringLiteral("Enter a key code to send to the scanner"));
    // Each box says what Enter sends from it.
    auto* search = new QLabel(QStringLiteral("Search MHz:"), box);
    auto* key = new QLabel(QStringLiteral("Key code:"), box);
    search->setBuddy(c_.Text14);
    key->setBuddy(c_.Text16);
    c_.Label7 = new QLabel(box);
    c_.Label16 = new QLabel(box);
    // Hidden and left out of the grid, so it takes no room in the box.
    c_.Label16->setVisible(false);
    grid->addWidget(search, 0, 0);
    grid->addWidget(key, 0, 1);
    grid->addWidget(c_.Text14, 1, 0);
    grid->addWidget(c_.Text16, 1, 1);
    grid->addWidget(c_.Label7, 2, 0, 1, 2);
    connect(c_.Text14, &QLineEdit::returnPressed, this, &VcLinkPanel::Text14_Enter);
    connect(c_.Text16, &QLineEdit::returnPressed, this, &VcLinkPanel::Text16_Enter);
    // One line of printable text, whatever is pasted.
    connect(c_.Text16, &QLineEdit::textChanged, this, [this](const QString& t) {
        const QString cleaned = clean_key_box(t);
        // Setting the text runs this handler once more; it ends when cleaning changes nothing.
        if (cleaned != t) c_.Text16->setText(cleaned);
    });
    return box;
}

// volume_levels is a count: 16 gives the entries 0 to 15. The squelch list runs from 0 to 19. Each
// jump entry carries its code as item data, which Combo6_Click reads back.
void VcLinkPanel::fill_lists(int volume_levels) {
    for (int i = 0; i < volume_levels; ++i) options_.Combo2->addItem(QString::number(i));
    for (int i = 0; i < 20; ++i) options_.Combo3->addItem(QString::number(i));
    for (const JumpComboItem& item : jump_combo_items())
        c_.Combo6->addItem(QString::fromLatin1(item.text), item.code);
}

void VcLinkPanel::show_port_list() {
    c_.Combo1->clear();
    for (const VcPortEntry& e : link_.port_list()) c_.Combo1->addItem(e.text, e.number);
    // Clearing the list lost the selection, so the index is taken from the link again.
    c_.Combo1->setCurrentIndex(link_.port_list_index());
    c_.Command1->setEnabled(link_.start_enabled());
}

// The entry is handed over again because one selected by show_port_list emitted no activated
// signal. Port and GPS choice both go to the link before its own Command1_Click runs, and Check20
// is tested because it may not have been made.
void VcLinkPanel::Command1_Click() {
    link_.choose_port_entry(c_.Combo1->currentIndex());
    link_.set_use_gps_port(options_.Check20 && options_.Check20->isChecked());
    link_.Command1_Click();
}

void VcLinkPanel::Combo6_Click() {
    if (!link_.port().port_open()) return;
    const QByteArray line = jump_command(c_.Combo6->currentData().toInt());
    // write gets the carriage return together with the line, whereas the send_com calls in this
    // class pass the bare command. An empty command sends nothing.
    if (!line.isEmpty()) link_.write(line + '\r');
}

void VcLinkPanel::Text16_Enter() {
    if (link_.port().port_open()) {
        const QByteArray line = key_box_command(c_.Text16->text());
        if (!line.isEmpty()) link_.send_com(line);
    }
    // The box is emptied even when the port is closed or the text gave no command.
    c_.Text16->clear();
}

void VcLinkPanel::Text14_Enter() {
    const QByteArray line = vc_quick_search_command(c_.Text14->text());
    if (!line.isEmpty()) link_.write(line);
}

// Qt reports a double click as press, release, double click, release. The first release therefore
// counts as a click, the double click sets after_double_click_, and the second release only clears
// it. A double click thus makes one Label5_Click call followed by one Label5_DblClick call. The
// event is passed on afterwards, so the label still handles it itself.
bool VcLinkPanel::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 3; ++i) {
        if (watched != c_.Label5[i]) continue;
        if (event->type() == QEvent::MouseButtonRelease) {
            if (!after_double_click_) link_.Label5_Click(i);
            after_double_click_ = false;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            after_double_click_ = true;
            link_.Label5_DblClick(i);
        }
    }
    return QObject::eventFilter(watched, event);
}
