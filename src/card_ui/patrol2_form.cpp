/*
 * Builds the window in two steps: setup_form creates the widgets with all six panels hidden, then
 * apply_mode shows the one panel the mode asks for and sets the caption and size. The builders
 * hang their widgets on the frames of Picture2, so these exist before the first builder runs.
 * Signals are not connected here, and the two timers are given their intervals but not started.
 * Qt's parent ownership deletes the widgets with the window; the plain pointers in the form own
 * nothing.
 */
#include "card_ui/patrol2_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "card_ui/card_list_grid.h"
#include "card_ui/card_panel.h"
#include "card_ui/report_list.h"
#include "platform/file_text_entry.h"

namespace {

// The card list's design width in twips; column widths are shares of it, 15 twips a pixel.
constexpr double kListWidthPixels = 7695.0 / 15.0;

}  // namespace

void Patrol2Form::setup_form(QDialog* window) {
    window->setWindowTitle(QStringLiteral("Upload Data To HomePatrol-1/2"));
    auto* main = new QVBoxLayout(window);
    card_panel = new CardPanel(window, true);
    Shape1 = card_panel->add_lamp(QStringLiteral("HomePatrol HP-1/2 Status"));
    Command2 = card_panel->add_detect_button(QStringLiteral("Detect HP1/2"));
    card_panel->finish_strip();
    main->addWidget(card_panel);
    // The frames join the layout hidden, and a layout gives hidden widgets no room, so the panel
    // shown later takes the space between strip and status line by itself.
    for (auto& panel : Picture2) {
        panel = new QFrame(window);
        panel->hide();
        main->addWidget(panel);
    }
    build_save_panel();
    build_index_panel();
    build_backup_panel();
    add_service_buttons(Picture2[5], Command11);
    build_open_panel();
    build_helpers_panel();

    Label3 = card_panel->make_status_label();
    main->addWidget(new QLabel(QStringLiteral("HP1 Status:"), window));
    main->addWidget(Label3);

    Timer1 = new QTimer(window);
    Timer1->setInterval(500);
    Timer2 = new QTimer(window);
    Timer2->setInterval(250);
}

// Panel 0: save the store as a new or an existing list.
void Patrol2Form::build_save_panel() {
    auto* p0 = new QGridLayout(Picture2[0]);
    Option1[0] = new QRadioButton(QStringLiteral("Add New Favorites List:"), Picture2[0]);
    Option1[1] =
        new QRadioButton(QStringLiteral("Overwrite Existing Favorites List:"), Picture2[0]);
    // Radio buttons with the same parent exclude each other, so checking one clears the other
    // without a button group.
    Option1[0]->setChecked(true);
    Text1 = new QLineEdit(Picture2[0]);
    Text1->setValidator(file_text_validator(Text1));
    Combo1 = new QComboBox(Picture2[0]);
    Check2 = new QCheckBox(QStringLiteral("Enable GPS Location Control"), Picture2[0]);
    Check5 = new QCheckBox(QStringLiteral("Monitor "), Picture2[0]);
    Command1 = new QPushButton(QStringLiteral("Save New Favorite List on HP-1/2"), Picture2[0]);
    Command4 = new QPushButton(QStringLiteral("Delete Selected Fav List"), Picture2[0]);
    p0->addWidget(Option1[0], 0, 0);
    p0->addWidget(Text1, 0, 1);
    p0->addWidget(Option1[1], 1, 0);
    p0->addWidget(Combo1, 1, 1);
    p0->addWidget(Check2, 2, 0);
    p0->addWidget(Check5, 2, 1);
    p0->addWidget(Command1, 3, 0);
    p0->addWidget(Command4, 3, 1);
}

// Panel 2: the index editor.
void Patrol2Form::build_index_panel() {
    auto* p2 = new QGridLayout(Picture2[2]);
    ListView1 = new CardListGrid(Picture2[2]);
    p2->addWidget(ListView1, 0, 0, 1, 4);
    Text2 = new QLineEdit(Picture2[2]);
    Text2->setValidator(file_text_validator(Text2));
    Check3 = new QCheckBox(QStringLiteral("Location Ctrl"), Picture2[2]);
    Check4 = new QCheckBox(QStringLiteral("Moni"), Picture2[2]);
    Command7 = new QPushButton(QStringLiteral("Update"), Picture2[2]);
    p2->addWidget(Text2, 1, 0);
    p2->addWidget(Check3, 1, 1);
    p2->addWidget(Check4, 1, 2);
    p2->addWidget(Command7, 1, 3);
    // Up has index 1 and Down index 0; Up is created first, so Tab reaches it first.
    Command8[1] = new QPushButton(QStringLiteral("Up"), Picture2[2]);
    Command8[0] = new QPushButton(QStringLiteral("Down"), Picture2[2]);
    p2->addWidget(Command8[1], 2, 0);
    p2->addWidget(Command8[0], 2, 1);
    const char* verbs[] = {"Sort", "Save", "Delete Selected", "Find Orphan hpd  Files in Folder"};
    // The position in verbs is the button's index in Command6, so reordering the captions would
    // put them on buttons wired for other work.
    for (int i = 0; i < 4; ++i) {
        Command6[i] = new QPushButton(QString::fromLatin1(verbs[i]), Picture2[2]);
        p2->addWidget(Command6[i], 3, i);
    }
}

// Panel 1: backups.
void Patrol2Form::build_backup_panel() {
    auto* p1 = new QGridLayout(Picture2[1]);
    const char* backups[] = {"Backup Fav.Lists on SD card", "Backup Your Fav.Lists to PC",
                             "Copy Favs from HP1 to PC", "Backup Audio Files to PC",
                             "Backup HP1 Drive"};
    // Row 3 lies below the buttons, which fill rows 0 to 2.
    for (int i = 0; i < 2; ++i) {
        Picture1[i] = new QFrame(Picture2[1]);
        Picture1[i]->setFrameShape(QFrame::Box);
        Picture1[i]->setMinimumSize(64, 48);
        p1->addWidget(Picture1[i], 3, i);
    }
    // Two buttons a row: i = 3 goes to row 1, column 1, and i = 4 stands alone in row 2, column 0.
    for (int i = 0; i < 5; ++i) {
        Command5[i] = new QPushButton(QString::fromLatin1(backups[i]), Picture2[1]);
        p1->addWidget(Command5[i], i / 2, i % 2);
    }
}

// Panel 4: open a list.
void Patrol2Form::build_open_panel() {
    auto* p4 = new QHBoxLayout(Picture2[4]);
    Combo2 = new QComboBox(Picture2[4]);
    Command10 = new QPushButton(QStringLiteral("Open"), Picture2[4]);
    p4->addWidget(Combo2, 1);
    p4->addWidget(Command10);
}

// Panel 3, never shown.
void Patrol2Form::build_helpers_panel() {
    auto* p3 = new QVBoxLayout(Picture2[3]);
    File1 = new QListWidget(Picture2[3]);
    sort_favorite_list = new QCheckBox(QStringLiteral("Sort Favorite List"), Picture2[3]);
    sort_favorite_list->setChecked(true);
    load_fav_list_button = new QPushButton(QStringLiteral("Load Fav List"), Picture2[3]);
    p3->addWidget(File1);
    p3->addWidget(sort_favorite_list);
    p3->addWidget(load_fav_list_button);
}

// Needs setup_form to have run. A second call with another mode would leave two panels in view,
// since nothing here hides the first.
void Patrol2Form::apply_mode(QDialog* window, int mode) {
    // A share of 0.3 is about 154 of the 513 pixels; the last column has the share 0 and so no
    // width of its own.
    set_report_columns(ListView1,
                       {{"#", 0.1},
                        {"Name:", 0.3},
                        {"File:", 0.2},
                        {"Location Control:", 0.2},
                        {"Monitor:", 0.2},
                        {"Index:", 0}},
                       kListWidthPixels);
    struct Layout {
        int panel;
        const char* caption;
        int width;
        int height;
    };
    // Mode and panel numbers part from mode 3 on: mode 3 shows panel 4, and mode 4 shows panel 5.
    // A null caption keeps the title setup_form gave.
    const auto layout = [](int mode) -> Layout {
        switch (mode) {
            case 0:
                return {0, nullptr, 7695, 3885};
            case 1:
                return {1, "Backup HP-1/2 Data", 8750, 4300};
            case 2:
                return {2, "Edit Favorite Config File", 7695, 7380};
            case 3:
                return {4, "Load Favorite File from HP-1/2", 7695, 3200};
            case 4:
                return {5, "Upload Service Search", 7695, 3885};
            // An unknown mode falls back to the save panel, and the width 0 leaves the window's
            // size alone.
            default:
                return {0, nullptr, 0, 0};
        }
    }(mode);
    Picture2[layout.panel]->show();
    if (layout.caption) window->setWindowTitle(QString::fromLatin1(layout.caption));
    // Twips to pixels by integer division: 7695 x 3885 becomes 513 x 259, and the width 8750
    // becomes 583.
    if (layout.width > 0) window->resize(layout.width / 15, layout.height / 15);
}

// Reads Check5 just once, so it has to be called again after each change of the box.
void Patrol2Form::show_monitor_colour() {
    Check5->setStyleSheet(Check5->isChecked()
                              ? QStringLiteral("background-color: rgb(255, 255, 255)")
                              : QStringLiteral("background-color: rgb(255, 0, 0)"));
}
