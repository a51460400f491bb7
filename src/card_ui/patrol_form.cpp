/*
 * Builds one window from a detection strip, four stacked panels and a status line, and moves the
 * user's choices between the widgets and a PatrolSettings. setup_form installs the main layout
 * first and then calls the builders from top to bottom, each adding its part to that layout;
 * build_status_line also needs the strip made by the first builder. set_columns, show_settings and
 * show_place_boxes work on finished widgets and so come after it. The basic and service panels are
 * built but hidden, and settings still reads the boxes of the hidden basic panel.
 */
#include "card_ui/patrol_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "card/patrol_settings.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_panel.h"
#include "card_ui/report_list.h"
#include "card_ui/service_list_upload.h"
#include "platform/file_text_entry.h"

namespace {

const QString kDesignCaption = QStringLiteral("Upload Data To BCDx36HP/UBCD3600XLT");
// The card list's design width in twips; column widths are shares of it, 15 twips a pixel.
constexpr double kListWidthPixels = 11805.0 / 15.0;

// The shares add up to 1.79, so the columns after Quickkeys: lie almost wholly past the right edge
// of the 787 pixels. The braced array lives as long as the list it initialises, here the whole
// run.
const std::initializer_list<ReportColumn> kCardColumns = {
    {"#", 0.06},         {"Name:", 0.15},     {"File:", 0.13},        {"Monitor:", 0.09},
    {"Location:", 0.09}, {"QuickKey:", 0.08}, {"NumberTag:", 0.09},   {"Startupkey:", 0.1},
    {"Quickkeys:", 0.2}, {"Index:", 0.1},     {"original file", 0.3}, {"new file", 0.3},
    {"new index", 0.1}};
// The first nine captions match the card list's, but Quickkeys: has half the share; the sum is
// 1.09.
const std::initializer_list<ReportColumn> kUploadColumns = {
    {"#", 0.06},         {"Name:", 0.15},     {"File:", 0.13},      {"Monitor:", 0.09},
    {"Location:", 0.09}, {"QuickKey:", 0.08}, {"NumberTag:", 0.09}, {"Startupkey:", 0.1},
    {"Quickkeys:", 0.1}, {"orig.loc:", 0.1},  {"Changed:", 0.05},   {"Index:", 0.05}};

QPushButton* button(const QString& caption, QWidget* parent) {
    return new QPushButton(caption, parent);
}

// The stored value 2 is the middle state. A value other than 1 or 2 becomes unchecked, so a stray
// 7 is read back by check_value as 0.
Qt::CheckState check_state(int value) {
    return value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

int check_value(const QCheckBox* box) {
    switch (box->checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

// The cast is unchecked and holds because setup_form gives the window a QVBoxLayout before it
// calls the first builder; without a layout the pointer would be null.
QBoxLayout* main_layout(QDialog* window) {
    return static_cast<QBoxLayout*>(window->layout());
}

}  // namespace

void PatrolForm::setup_form(QDialog* window) {
    window->setWindowTitle(kDesignCaption);
    // setWindowFlags replaces the whole set, so buttons not listed, such as maximise, are left
    // out. Qt also hides a visible window on this call, so it belongs before the first show.
    window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->setFont(QFont(QStringLiteral("Tahoma")));
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, Qt::white);
    window->setPalette(pal);

    auto* main = new QVBoxLayout(window);
    // Holds the window at its layout's size hint: showing or hiding a panel resizes it, and a wide
    // widget widens it.
    main->setSizeConstraint(QLayout::SetFixedSize);

    build_detection_strip(window);
    build_card_panel(window);
    build_upload_panel(window);
    build_basic_panel(window);
    build_service_panel(window);
    build_status_line(window);

    // Fires once per start, half a second later, unlike Timer2, which repeats until stopped.
    Timer1 = new QTimer(window);
    Timer1->setSingleShot(true);
    Timer1->setInterval(500);
}

void PatrolForm::build_detection_strip(QDialog* window) {
    Picture3 = new CardPanel(window);
    Command2 = Picture3->add_detect_button(QStringLiteral("Detect Scanner"));
    Command2->setStyleSheet(QStringLiteral("background-color: yellow"));
    Command2->setEnabled(false);
    choose_folder_button = button(QStringLiteral("Choose Card Folder..."), Picture3);
    // PatrolDetection::detect shows it once a detection has run to its end, found or not.
    choose_folder_button->hide();
    Picture3->add_to_strip(choose_folder_button);
    Shape1 = Picture3->add_lamp(QStringLiteral("Scanner Status"), QFrame::Box);
    // Named after their places when shown (show_place_boxes); the system disk is never probed.
    const char* places[] = {"include the system disk", "include the first volume",
                            "include the second volume"};
    // Positions 0, 1 and 2 are the include_c, include_d and include_e settings; show_place_boxes
    // handles the last two and leaves the first hidden.
    for (int i = 0; i < 3; ++i) {
        Check10[i] = new QCheckBox(QString::fromLatin1(places[i]), Picture3);
        Check10[i]->hide();
        Picture3->add_to_strip(Check10[i]);
    }
    Picture3->finish_strip();
    main_layout(window)->addWidget(Picture3);
}

void PatrolForm::build_card_panel(QDialog* window) {
    Picture2_4 = new QFrame(window);
    auto* card = new QGridLayout(Picture2_4);
    card->addWidget(
        new QLabel(QStringLiteral("Fav. Files in scanner (double click to edit):"), Picture2_4), 0,
        0, 1, 2);
    ListView1 = new CardListGrid(Picture2_4);
    // The twips give a least size of 787 x 169 pixels; the upload list has the same width, so the
    // two tables line up.
    ListView1->setMinimumSize(int(kListWidthPixels), 2535 / 15);
    card->addWidget(ListView1, 1, 0, 1, 2);
    auto* card_buttons = new QHBoxLayout;
    Command10[2] = button(QStringLiteral("Read All Fav."), Picture2_4);
    Command10[3] = button(QStringLiteral("Read Selected"), Picture2_4);
    Check9 = new QCheckBox(QStringLiteral("Clear Browser"), Picture2_4);
    // Hidden, yet its check is still loaded by show_settings and saved by settings.
    Check9->hide();
    Command14 = button(QStringLiteral("Drivetest"), Picture2_4);
    Command8[2] = button(QStringLiteral("Edit"), Picture2_4);
    Command8[0] = button(QStringLiteral("Down"), Picture2_4);
    Command8[1] = button(QStringLiteral("Up"), Picture2_4);
    Command6[3] = button(QStringLiteral("Sel.All"), Picture2_4);
    Command6[2] = button(QStringLiteral("Delete Selected"), Picture2_4);
    Command6[1] = button(QStringLiteral("Save"), Picture2_4);
    Command12 = button(QStringLiteral("All On"), Picture2_4);
    // The element type is written out because the pointers are of different widget types, from
    // which a braced list cannot deduce one. The order is the order on screen.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Command10[2], Command10[3], Check9, Command14, Command8[2], Command8[0], Command8[1],
             Command6[3], Command6[2], Command6[1], Command12})
        card_buttons->addWidget(w);
    card_buttons->addStretch();
    card->addLayout(card_buttons, 2, 0, 1, 2);
    auto* open_row = new QHBoxLayout;
    open_row->addWidget(new QLabel(QStringLiteral("Open Favorite List:"), Picture2_4));
    Combo2 = new QComboBox(Picture2_4);
    Combo2->setMinimumWidth(250);
    open_row->addWidget(Combo2);
    Command10[0] = button(QStringLiteral("Open as New"), Picture2_4);
    open_row->addWidget(Command10[0]);
    open_row->addStretch();
    card->addLayout(open_row, 3, 0, 1, 2);
    main_layout(window)->addWidget(Picture2_4);
}

void PatrolForm::build_upload_panel(QDialog* window) {
    Picture2_7 = new QFrame(window);
    auto* upload = new QVBoxLayout(Picture2_7);
    upload->addWidget(new QLabel(
        QStringLiteral("Files Available for Upload (double click to edit):"), Picture2_7));
    ListView2 = make_report_list(Picture2_7);
    ListView2->setMinimumSize(int(kListWidthPixels), 3075 / 15);
    upload->addWidget(ListView2);
    auto* upload_buttons = new QHBoxLayout;
    Command10[4] = button(QStringLiteral("Write All"), Picture2_7);
    Command10[5] = button(QStringLiteral("Write Selected"), Picture2_7);
    Check8 = new QCheckBox(QStringLiteral("Overwrite files with same name"), Picture2_7);
    Command8[3] = button(QStringLiteral("Edit"), Picture2_7);
    Command7 = button(QStringLiteral("Update"), Picture2_7);
    Check4 = new QCheckBox(QStringLiteral("Monitor"), Picture2_7);
    Check3 = new QCheckBox(QStringLiteral("Enable Location Control"), Picture2_7);
    for (QWidget* w : std::initializer_list<QWidget*>{Command10[4], Command10[5], Check8,
                                                      Command8[3], Command7, Check4, Check3})
        upload_buttons->addWidget(w);
    upload_buttons->addStretch();
    upload->addLayout(upload_buttons);
    main_layout(window)->addWidget(Picture2_7);
}

// Everything here is created although the panel is hidden, because show_settings and settings
// reach Check2, Check5, Check7, Combo3 and the start boxes, and PatrolCardIndex fills Combo8;
// leaving one out would give them a null pointer.
void PatrolForm::build_basic_panel(QDialog* window) {
    Picture2_6 = new QFrame(window);
    auto* basic = new QGridLayout(Picture2_6);
    basic->addWidget(new QLabel(QStringLiteral("Basic interface"), Picture2_6), 0, 0, 1, 5);
    basic->addWidget(new QLabel(QStringLiteral("Files available for Upload:"), Picture2_6), 1, 0, 1,
                     5);
    Combo7 = new QComboBox(Picture2_6);
    basic->addWidget(Combo7, 2, 0, 1, 5);
    Option2[0] = new QRadioButton(QStringLiteral("Add as New Favorites List"), Picture2_6);
    Option2[0]->setChecked(true);
    Text2 = new QLineEdit(Picture2_6);
    Text2->setValidator(file_text_validator(Text2));
    basic->addWidget(Option2[0], 3, 0, 1, 2);
    basic->addWidget(Text2, 3, 2, 1, 3);
    Option2[1] = new QRadioButton(QStringLiteral("Overwrite Existing Favorites List:"), Picture2_6);
    Combo8 = new QComboBox(Picture2_6);
    basic->addWidget(Option2[1], 4, 0, 1, 2);
    basic->addWidget(Combo8, 4, 2, 1, 3);
    Combo3 = new QComboBox(Picture2_6);
    Check6 = new QCheckBox(QStringLiteral("Copy in Name"), Picture2_6);
    basic->addWidget(new QLabel(QStringLiteral("FL QuickKey:"), Picture2_6), 5, 0);
    basic->addWidget(Combo3, 5, 1, 1, 2);
    basic->addWidget(Check6, 5, 3, 1, 2);
    Text3 = new QLineEdit(QStringLiteral("Off"), Picture2_6);
    basic->addWidget(new QLabel(QStringLiteral("FL NumberTag:"), Picture2_6), 6, 0);
    basic->addWidget(Text3, 6, 1, 1, 2);
    Check5 = new QCheckBox(QStringLiteral("Enable Favorites List"), Picture2_6);
    Check2 = new QCheckBox(QStringLiteral("Enable GPS Location Control"), Picture2_6);
    Check7 =
        new QCheckBox(QStringLiteral("Enable Quickkeys/Service Type after upload"), Picture2_6);
    Check7->hide();
    basic->addWidget(Check5, 7, 0, 1, 5);
    basic->addWidget(Check2, 8, 0, 1, 5);
    basic->addWidget(Check7, 9, 0, 1, 5);
    auto* start_label = new QLabel(QStringLiteral("Start Up Key:"), Picture2_6);
    start_label->hide();
    basic->addWidget(start_label, 10, 0);
    // Five boxes a row from row 11: k = 7 lands in row 12, column 2, which leaves row 13 for the
    // buttons. Tristate lets a box show the stored value 2.
    for (int k = 0; k < 10; ++k) {
        start[k] = new QCheckBox(QStringLiteral("Config ") + QString::number(k), Picture2_6);
        start[k]->setTristate(true);
        start[k]->hide();
        basic->addWidget(start[k], 11 + k / 5, k % 5);
    }
    Command13 = new QPushButton(QStringLiteral("Save Favorite List"), Picture2_6);
    Command9 = new QPushButton(QStringLiteral("Enable All Quickkeys/Service Type"), Picture2_6);
    Command9->hide();
    Command5[1] = new QPushButton(QStringLiteral("Switch Pro"), Picture2_6);
    basic->addWidget(Command13, 13, 0, 1, 2);
    basic->addWidget(Command9, 13, 2, 1, 2);
    basic->addWidget(Command5[1], 13, 4);
    Picture2_6->hide();
    main_layout(window)->addWidget(Picture2_6);
    // "Switch Basic" stays hidden: the basic panel is not offered.
    Command5[0] = new QPushButton(QStringLiteral("Switch Basic"), window);
    Command5[0]->hide();

    Timer2 = new QTimer(window);
    Timer2->setInterval(500);
}

// The buttons are disabled one by one besides the panel, and Qt keeps such a widget disabled when
// its parent is enabled again, so using them takes enabling both.
void PatrolForm::build_service_panel(QDialog* window) {
    Picture2_5 = new QFrame(window);
    add_service_buttons(Picture2_5, Command11);
    for (QPushButton* b : Command11) b->setEnabled(false);
    Picture2_5->setEnabled(false);
    Picture2_5->hide();
    main_layout(window)->addWidget(Picture2_5);
}

// The status line with "Close" beside it, so that "Close" stays in view in every layout.
void PatrolForm::build_status_line(QDialog* window) {
    auto* bottom = new QHBoxLayout;
    Label3 = Picture3->make_status_label(QStringLiteral("x36 Status:"));
    // 787 - 60 = 727 pixels, which leaves room for "Close" beside it; the stretch of 1 gives the
    // label the width left over.
    Label3->setMinimumWidth(int(kListWidthPixels) - 60);
    Command6[4] = button(QStringLiteral("Close"), window);
    bottom->addWidget(Label3, 1);
    bottom->addWidget(Command6[4]);
    main_layout(window)->addLayout(bottom);
    // Below the window's area as designed: only the keyboard focus reaches it.
    Command15 =
        button(QStringLiteral("All service types and quick keys on in the profile"), window);
    Command15->setObjectName(QStringLiteral("Command15"));
    // A hidden widget takes no keyboard focus, so the button stays shown at a single pixel
    // instead.
    Command15->setFixedSize(1, 1);
    Command15->setFlat(true);
    main_layout(window)->addWidget(Command15);
}

// Both lists must exist, so this comes after setup_form.
void PatrolForm::set_columns() {
    set_report_columns(ListView1, kCardColumns, kListWidthPixels);
    set_report_columns(ListView2, kUploadColumns, kListWidthPixels);
}

// Counterpart of settings. Changing a box emits toggled, so slots connected earlier run during the
// load, while later widgets still have their old state. Combo3 needs its entries beforehand, and
// the form does not add them: an index past the end selects nothing, and settings would then give
// 0.
void PatrolForm::show_settings(const PatrolSettings& s) {
    Check8->setChecked(s.overwrite_same_name);
    Check9->setChecked(s.clear_browser);
    Check2->setChecked(s.location_control);
    Check5->setChecked(s.favorites_list);
    Check7->setChecked(s.quick_keys_after_upload);
    for (int k = 0; k < 10; ++k) start[k]->setCheckState(check_state(s.startup[k]));
    Check10[0]->setChecked(s.include_c);
    Check10[1]->setChecked(s.include_d);
    Check10[2]->setChecked(s.include_e);
    Combo3->setCurrentIndex(s.quick_key_position);
}

// Hidden widgets are read like visible ones, so a choice the user cannot see now still survives a
// load and a save.
PatrolSettings PatrolForm::settings() const {
    PatrolSettings s;
    s.location_control = Check2->isChecked();
    s.favorites_list = Check5->isChecked();
    s.quick_keys_after_upload = Check7->isChecked();
    for (int k = 0; k < 10; ++k) s.startup[k] = check_value(start[k]);
    s.overwrite_same_name = Check8->isChecked();
    s.clear_browser = Check9->isChecked();
    s.include_c = Check10[0]->isChecked();
    s.include_d = Check10[1]->isChecked();
    s.include_e = Check10[2]->isChecked();
    // A box with nothing selected reports -1, which becomes position 0.
    s.quick_key_position = std::max(Combo3->currentIndex(), 0);
    return s;
}

void PatrolForm::show_place_boxes(const QStringList& places, const QString& chosen) {
    // The two boxes stand for the first two places detection probes, so each is named after
    // its own.
    constexpr int kWidestNameChars = 40;
    // Box i takes the place at i - 1. With a single place, box 1 is named and box 2 hidden, since
    // value gives an empty string past the end of the list.
    for (int i = 1; i <= 2; ++i) {
        QCheckBox* box = Check10[size_t(i)];
        const QString place = places.value(i - 1);
        if (place.isEmpty()) {
            // Hiding does not clear the check, and detection reads the check, not the visibility.
            box->hide();
            continue;
        }
        const QString name =
            QStringLiteral("include ") +
            (place == chosen ? QStringLiteral("the card folder chosen, ") : QString()) + place;
        // A long path would widen the window, which follows its layout, so the text is cut in the
        // middle to about 40 average characters, keeping its start and end; the tooltip has it in
        // full.
        const QFontMetrics metrics = box->fontMetrics();
        box->setText(metrics.elidedText(name, Qt::ElideMiddle,
                                        metrics.averageCharWidth() * kWidestNameChars));
        box->setToolTip(name);
        box->show();
    }
}
