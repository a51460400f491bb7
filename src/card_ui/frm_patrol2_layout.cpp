// The building of the other edition's card window: the detection line, the six panels of
// which the mode shows one, and the status line.

#include <QCheckBox>
#include <QComboBox>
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

#include "card/card_features.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_panel.h"
#include "card_ui/frm_patrol2.h"
#include "card_ui/report_list.h"
#include "platform/file_text_entry.h"

// Creates the window's widgets and wires them to its commands. build makes the detection strip and
// six hidden frames, lets one helper fill each frame, then adds the status line, the timers and
// the remaining connections. The frames must exist before the helpers run, since they are the
// parents of what the helpers create, and Command1 and Command10 must exist before build connects
// them. For the button arrays, the position in the array is the index passed to the click handler.
void frm_patrol2::build() {
    setWindowTitle(QStringLiteral("Upload Data To HomePatrol-1/2"));
    auto* main = new QVBoxLayout(this);
    card_panel = new CardPanel(this, true);
    Shape1 = card_panel->add_lamp(QStringLiteral("HomePatrol HP-1/2 Status"));
    Command2 = card_panel->add_detect_button(QStringLiteral("Detect HP1/2"));
    card_panel->finish_strip();
    main->addWidget(card_panel);
    for (auto& panel : Picture2) {
        panel = new QFrame(this);
        // A hidden widget takes no room in a box layout, so the one panel shown later gets the
        // space of all six.
        panel->hide();
        main->addWidget(panel);
    }
    build_save_panel();
    build_index_panel();
    build_backup_panel();
    build_service_panel();
    build_open_panel();
    build_helpers_panel();

    Label3 = card_panel->make_status_label();
    main->addWidget(new QLabel(QStringLiteral("HP1 Status:"), this));
    main->addWidget(Label3);

    Timer1 = new QTimer(this);
    // Only the intervals are set; neither timer is started here, so detection cannot begin while
    // the window is still being built.
    Timer1->setInterval(500);
    Timer2 = new QTimer(this);
    Timer2->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, &frm_patrol2::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &frm_patrol2::Timer2_Timer);
    connect(card_panel, &CardPanel::detect_clicked, this, &frm_patrol2::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frm_patrol2::Command1_Click);
    connect(Command10, &QPushButton::clicked, this, &frm_patrol2::Command10_Click);
}

// Panel 0: save the store as a new or an existing list.
void frm_patrol2::build_save_panel() {
    auto* p0 = new QGridLayout(Picture2[0]);
    Option1[0] = new QRadioButton(QStringLiteral("Add New Favorites List:"), Picture2[0]);
    Option1[1] =
        new QRadioButton(QStringLiteral("Overwrite Existing Favorites List:"), Picture2[0]);
    // Radio buttons with the same parent exclude each other, so this makes adding a new list the
    // starting choice, and picking Overwrite clears it.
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
    connect(Command4, &QPushButton::clicked, this, &frm_patrol2::Command4_Click);
    // Unlike clicked, toggled also fires when code changes the box, so the colour follows in that
    // case too.
    connect(Check5, &QCheckBox::toggled, this, &frm_patrol2::show_monitor_colour);
}

// Panel 2: the index editor.
void frm_patrol2::build_index_panel() {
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
    // The array index is the command and not the position: 1 is Up, a row step of -1, and 0 is
    // Down, a step of 1, though Up is placed first.
    Command8[1] = new QPushButton(QStringLiteral("Up"), Picture2[2]);
    Command8[0] = new QPushButton(QStringLiteral("Down"), Picture2[2]);
    p2->addWidget(Command8[1], 2, 0);
    p2->addWidget(Command8[0], 2, 1);
    // The order must match the cases of Command6_Click: 0 sorts, 1 saves, 2 removes the checked
    // rows and 3 looks for orphans.
    const char* verbs[] = {"Sort", "Save", "Delete Selected", "Find Orphan hpd  Files in Folder"};
    for (int i = 0; i < 4; ++i) {
        Command6[i] = new QPushButton(QString::fromLatin1(verbs[i]), Picture2[2]);
        p2->addWidget(Command6[i], 3, i);
        // The lambda takes i by value, because the loop variable is gone by the time a button is
        // clicked.
        connect(Command6[i], &QPushButton::clicked, this, [this, i] { Command6_Click(i); });
    }
    for (int i = 0; i < 2; ++i)
        connect(Command8[i], &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
    connect(Command7, &QPushButton::clicked, this, &frm_patrol2::Command7_Click);
    // QLineEdit emits returnPressed only when its validator accepts the text, so Return does not
    // put a rejected name into the row.
    connect(Text2, &QLineEdit::returnPressed, this, &frm_patrol2::Command7_Click);
    connect(ListView1, &QTreeWidget::itemClicked, this, &frm_patrol2::ListView1_Click);
    // Command8_Click and the delete case of Command6_Click do not set index_changed themselves;
    // for edits made inside the grid it is raised here.
    connect(ListView1, &CardListGrid::edited, this, [this] { index_changed = 1; });
}

// Panel 1: backups.
void frm_patrol2::build_backup_panel() {
    auto* p1 = new QGridLayout(Picture2[1]);
    // The backups table in Command5_Click is indexed by the same number, so a change of order has
    // to be made in both.
    const char* backups[] = {"Backup Fav.Lists on SD card", "Backup Your Fav.Lists to PC",
                             "Copy Favs from HP1 to PC", "Backup Audio Files to PC",
                             "Backup HP1 Drive"};
    for (int i = 0; i < 2; ++i) {
        Picture1[i] = new QFrame(Picture2[1]);
        Picture1[i]->setFrameShape(QFrame::Box);
        Picture1[i]->setMinimumSize(64, 48);
        // QFrame has no double-click signal, so the window watches both frames through its
        // eventFilter.
        Picture1[i]->installEventFilter(this);
        p1->addWidget(Picture1[i], 3, i);
    }
    for (int i = 0; i < 5; ++i) {
        Command5[i] = new QPushButton(QString::fromLatin1(backups[i]), Picture2[1]);
        // Two buttons to a row: i = 4 lands in row 2, column 0, which leaves row 3 to the two
        // frames above.
        p1->addWidget(Command5[i], i / 2, i % 2);
        connect(Command5[i], &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
    }
}

// Panel 5: service search.
void frm_patrol2::build_service_panel() {
    auto* p5 = new QGridLayout(Picture2[5]);
    for (int i = 0; i < kServiceButtonCount; ++i) {
        Command11[i] = new QPushButton(service_button_caption(i), Picture2[5]);
        // Five buttons to a row, so i = 7 goes to row 1, column 2.
        p5->addWidget(Command11[i], i / 5, i % 5);
        connect(Command11[i], &QPushButton::clicked, this, [this, i] { Command11_Click(i); });
    }
}

// Panel 4: open a list.
void frm_patrol2::build_open_panel() {
    auto* p4 = new QHBoxLayout(Picture2[4]);
    Combo2 = new QComboBox(Picture2[4]);
    Command10 = new QPushButton(QStringLiteral("Open"), Picture2[4]);
    p4->addWidget(Combo2, 1);
    p4->addWidget(Command10);
}

// Panel 3, never shown.
void frm_patrol2::build_helpers_panel() {
    auto* p3 = new QVBoxLayout(Picture2[3]);
    // Needed even though its panel stays hidden: find_orphans clears this list and fills it with
    // the names of the card's .hpd files.
    File1 = new QListWidget(Picture2[3]);
    sort_favorite_list = new QCheckBox(QStringLiteral("Sort Favorite List"), Picture2[3]);
    sort_favorite_list->setChecked(true);
    load_fav_list_button = new QPushButton(QStringLiteral("Load Fav List"), Picture2[3]);
    p3->addWidget(File1);
    p3->addWidget(sort_favorite_list);
    p3->addWidget(load_fav_list_button);
    connect(load_fav_list_button, &QPushButton::clicked, this, &frm_patrol2::load_fav_list);
}
