// The card window's building: the detection strip, the card list and upload panels and the
// status line (the basic and service-search panels are built with their features).

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "card/card_locator.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_panel.h"
#include "card_ui/frm_patrol.h"
#include "card_ui/report_list.h"
#include "core/settings_store.h"

namespace {

// build puts the window together once, from top to bottom, as panels stacked in one vertical
// layout, and connects the controls after they all exist. The detection strip has to come first,
// because the status line's label is made by the CardPanel created there. The numbered button
// arrays are spread over several panels, so an index tells which action a button has, not where it
// sits. set_columns and show_place_boxes are separate steps that need the built widgets, and the
// latter can be repeated whenever the places to probe change.
const QString kDesignCaption = QStringLiteral("Upload Data To BCDx36HP/UBCD3600XLT");
// The card list's design width in twips; column widths are shares of it, 15 twips a pixel.
constexpr double kListWidthPixels = 11805.0 / 15.0;

// Cells are addressed through the CardColumn constants, so a title must keep the position of its
// constant. The shares add up to 1.79, about 1409 pixels against a list of 787, so the last
// columns are reached by scrolling.
const std::initializer_list<ReportColumn> kCardColumns = {
    {"#", 0.06},         {"Name:", 0.15},     {"File:", 0.13},        {"Monitor:", 0.09},
    {"Location:", 0.09}, {"QuickKey:", 0.08}, {"NumberTag:", 0.09},   {"Startupkey:", 0.1},
    {"Quickkeys:", 0.2}, {"Index:", 0.1},     {"original file", 0.3}, {"new file", 0.3},
    {"new index", 0.1}};
// This order differs from the card list after "Quickkeys:", so the card list's later column
// numbers do not fit here. The shares add up to 1.09, slightly more than the list's width.
const std::initializer_list<ReportColumn> kUploadColumns = {
    {"#", 0.06},         {"Name:", 0.15},     {"File:", 0.13},      {"Monitor:", 0.09},
    {"Location:", 0.09}, {"QuickKey:", 0.08}, {"NumberTag:", 0.09}, {"Startupkey:", 0.1},
    {"Quickkeys:", 0.1}, {"orig.loc:", 0.1},  {"Changed:", 0.05},   {"Index:", 0.05}};

QPushButton* button(const QString& caption, QWidget* parent) {
    return new QPushButton(caption, parent);
}

}  // namespace

void frm_patrol::build() {
    setWindowTitle(kDesignCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont(QStringLiteral("Tahoma")));
    // The white window colour below is painted only because the background is filled from the
    // palette.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* main = new QVBoxLayout(this);
    // The window is held to its layout's size hint, so it shrinks and grows by itself as panels
    // are hidden and shown.
    main->setSizeConstraint(QLayout::SetFixedSize);

    // The order of these calls is the order on the screen. The connections further down need the
    // buttons that these calls create.
    build_detection_strip(main);
    build_card_panel(main);
    build_upload_panel(main);
    build_basic_panel(main);
    build_service_panel(main);
    build_status_line(main);

    Timer1 = new QTimer(this);
    // Each start gives one call of Timer1_Timer after half a second; it has to be started again
    // for another.
    Timer1->setSingleShot(true);
    Timer1->setInterval(500);

    connect(Timer1, &QTimer::timeout, this, &frm_patrol::Timer1_Timer);
    connect(Command15, &QPushButton::clicked, this, &frm_patrol::Command15_Click);
    connect(Picture3, &CardPanel::detect_clicked, this, &frm_patrol::Command2_Click);
    connect(Picture3, &CardPanel::double_clicked, this, &frm_patrol::Picture3_DblClick);
    // An edit in the grid only marks the index as changed; nothing is written to the card at that
    // moment.
    connect(ListView1, &CardListGrid::edited, this, [this] { index_changed = 1; });
    connect(choose_folder_button, &QPushButton::clicked, this, &frm_patrol::choose_card_folder);
    connect(Command14, &QPushButton::clicked, this, &frm_patrol::Command14_Click);
    connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(0); });
    connect(Command7, &QPushButton::clicked, this, &frm_patrol::Command7_Click);
    for (int i = 0; i < 4; ++i)
        connect(Command8[i], &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
    // Entry 0 of Command6 is not created in this window, so the loop starts at 1. Entries 1 to 3
    // belong to the card panel and 4 is "Close".
    for (int i = 1; i < 5; ++i)
        connect(Command6[i], &QPushButton::clicked, this, [this, i] { Command6_Click(i); });
    // Entry 1 of Command10 is left out because no such button is built here, and connecting an
    // unset entry would be an error.
    for (int i : {0, 2, 3, 4, 5})
        connect(Command10[i], &QPushButton::clicked, this, [this, i] { command10_Click(i); });
    connect(ListView1, &QTreeWidget::itemClicked, this, &frm_patrol::ListView1_Click);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &frm_patrol::ListView1_DblClick);
    connect(ListView2, &QTreeWidget::itemClicked, this, &frm_patrol::ListView2_Click);
    connect(ListView2, &QTreeWidget::itemDoubleClicked, this, &frm_patrol::ListView2_DblClick);
}

void frm_patrol::build_detection_strip(QBoxLayout* main) {
    Picture3 = new CardPanel(this);
    Command2 = Picture3->add_detect_button(QStringLiteral("Detect Scanner"));
    Command2->setStyleSheet(QStringLiteral("background-color: yellow"));
    // Detection cannot be asked for by button until other code enables it.
    Command2->setEnabled(false);
    choose_folder_button = button(QStringLiteral("Choose Card Folder..."), Picture3);
    choose_folder_button->hide();
    Picture3->add_to_strip(choose_folder_button);
    Shape1 = Picture3->add_lamp(QStringLiteral("Scanner Status"), QFrame::Box);
    // Named after their places when shown (show_place_boxes); the system disk is never probed.
    const char* places[] = {"include the system disk", "include the first volume",
                            "include the second volume"};
    // The boxes start hidden under general names. show_place_boxes names and shows boxes 1 and 2
    // only, so box 0 stays out of sight.
    for (int i = 0; i < 3; ++i) {
        Check10[i] = new QCheckBox(QString::fromLatin1(places[i]), Picture3);
        Check10[i]->hide();
        Picture3->add_to_strip(Check10[i]);
    }
    // The strip is finished after its last widget has been added, as the boxes and the folder
    // button belong inside it.
    Picture3->finish_strip();
    main->addWidget(Picture3);
}

void frm_patrol::build_card_panel(QBoxLayout* main) {
    Picture2_4 = new QFrame(this);
    auto* card = new QGridLayout(Picture2_4);
    card->addWidget(
        new QLabel(QStringLiteral("Fav. Files in scanner (double click to edit):"), Picture2_4), 0,
        0, 1, 2);
    ListView1 = new CardListGrid(Picture2_4);
    // The design measures are twips here too: 2535 / 15 gives a height of 169 pixels.
    ListView1->setMinimumSize(int(kListWidthPixels), 2535 / 15);
    card->addWidget(ListView1, 1, 0, 1, 2);
    auto* card_buttons = new QHBoxLayout;
    Command10[2] = button(QStringLiteral("Read All Fav."), Picture2_4);
    Command10[3] = button(QStringLiteral("Read Selected"), Picture2_4);
    Check9 = new QCheckBox(QStringLiteral("Clear Browser"), Picture2_4);
    // The box keeps its place in the row of buttons but takes no room while it is hidden.
    Check9->hide();
    Command14 = button(QStringLiteral("Drivetest"), Picture2_4);
    Command8[2] = button(QStringLiteral("Edit"), Picture2_4);
    Command8[0] = button(QStringLiteral("Down"), Picture2_4);
    Command8[1] = button(QStringLiteral("Up"), Picture2_4);
    Command6[3] = button(QStringLiteral("Sel.All"), Picture2_4);
    Command6[2] = button(QStringLiteral("Delete Selected"), Picture2_4);
    Command6[1] = button(QStringLiteral("Save"), Picture2_4);
    Command12 = button(QStringLiteral("All On"), Picture2_4);
    // The order of this list is the order from left to right, which does not follow the buttons'
    // indexes.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Command10[2], Command10[3], Check9, Command14, Command8[2], Command8[0], Command8[1],
             Command6[3], Command6[2], Command6[1], Command12})
        card_buttons->addWidget(w);
    card_buttons->addStretch();
    card->addLayout(card_buttons, 2, 0, 1, 2);
    auto* open_row = new QHBoxLayout;
    open_row->addWidget(new QLabel(QStringLiteral("Open Favorite List:"), Picture2_4));
    // Left empty here; reading the card's index fills it together with Combo8 of the basic panel,
    // with the list number as each entry's data.
    Combo2 = new QComboBox(Picture2_4);
    Combo2->setMinimumWidth(250);
    open_row->addWidget(Combo2);
    Command10[0] = button(QStringLiteral("Open as New"), Picture2_4);
    open_row->addWidget(Command10[0]);
    open_row->addStretch();
    card->addLayout(open_row, 3, 0, 1, 2);
    main->addWidget(Picture2_4);
}

void frm_patrol::build_upload_panel(QBoxLayout* main) {
    Picture2_7 = new QFrame(this);
    auto* upload = new QVBoxLayout(Picture2_7);
    upload->addWidget(new QLabel(
        QStringLiteral("Files Available for Upload (double click to edit):"), Picture2_7));
    ListView2 = make_report_list(Picture2_7);
    // 3075 / 15 gives 205 pixels of height, at the same width as the card list so that both panels
    // line up.
    ListView2->setMinimumSize(int(kListWidthPixels), 3075 / 15);
    upload->addWidget(ListView2);
    auto* upload_buttons = new QHBoxLayout;
    Command10[4] = button(QStringLiteral("Write All"), Picture2_7);
    Command10[5] = button(QStringLiteral("Write Selected"), Picture2_7);
    Check8 = new QCheckBox(QStringLiteral("Overwrite files with same name"), Picture2_7);
    // The last of the four Command8 buttons: 0 to 2 act on the card list above, this one on the
    // upload list.
    Command8[3] = button(QStringLiteral("Edit"), Picture2_7);
    Command7 = button(QStringLiteral("Update"), Picture2_7);
    Check4 = new QCheckBox(QStringLiteral("Monitor"), Picture2_7);
    Check3 = new QCheckBox(QStringLiteral("Enable Location Control"), Picture2_7);
    for (QWidget* w : std::initializer_list<QWidget*>{Command10[4], Command10[5], Check8,
                                                      Command8[3], Command7, Check4, Check3})
        upload_buttons->addWidget(w);
    upload_buttons->addStretch();
    upload->addLayout(upload_buttons);
    main->addWidget(Picture2_7);
}

// The status line with "Close" beside it, so that "Close" stays in view in every layout.
void frm_patrol::build_status_line(QBoxLayout* main) {
    auto* bottom = new QHBoxLayout;
    Label3 = Picture3->make_status_label(QStringLiteral("x36 Status:"));
    // 787 - 60 leaves 727 pixels as the least width, with the rest of the row for "Close". The
    // stretch of 1 below gives any further width to the label.
    Label3->setMinimumWidth(int(kListWidthPixels) - 60);
    Command6[4] = button(QStringLiteral("Close"), this);
    bottom->addWidget(Label3, 1);
    bottom->addWidget(Command6[4]);
    main->addLayout(bottom);
    // Below the window's area as designed: only the keyboard focus reaches it.
    Command15 = button(QStringLiteral("All service types and quick keys on in the profile"), this);
    Command15->setObjectName(QStringLiteral("Command15"));
    // A button of one pixel can hardly be seen or clicked, yet unlike a hidden one it still takes
    // the focus and can be pressed from the keyboard.
    Command15->setFixedSize(1, 1);
    Command15->setFlat(true);
    main->addWidget(Command15);
}

// Both lists are scaled by the same width, so equal shares give equal columns and the shared
// titles stand below each other up to "Startupkey:".
void frm_patrol::set_columns() {
    set_report_columns(ListView1, kCardColumns, kListWidthPixels);
    set_report_columns(ListView2, kUploadColumns, kListWidthPixels);
}

void frm_patrol::show_place_boxes() {
    // Detection probes the mounted volumes in order, then the folder chosen: the two boxes
    // stand for the first two of those places, so each is named after its own.
    const QStringList places = card_candidates(sessions_.card, sessions_.settings);
    const QString chosen = chosen_card_root(sessions_.card, sessions_.settings);
    constexpr int kWidestNameChars = 40;
    for (int i = 1; i <= 2; ++i) {
        QCheckBox* box = Check10[size_t(i)];
        // Box i stands for place i - 1. Past the end of the list value gives an empty string
        // instead of failing, so with one place box 1 is shown and box 2 is hidden.
        const QString place = places.value(i - 1);
        if (place.isEmpty()) {
            box->hide();
            continue;
        }
        // The folder the user chose is marked as such, so a place such as "E:/card" reads "include
        // the card folder chosen, E:/card".
        const QString name =
            QStringLiteral("include ") +
            (place == chosen ? QStringLiteral("the card folder chosen, ") : QString()) + place;
        // The text is cut in the middle to about 40 average characters, which keeps both the
        // opening words and the end of the path in view. A long path would otherwise widen the
        // window, whose size follows its contents; the tooltip holds the full name.
        const QFontMetrics metrics = box->fontMetrics();
        box->setText(metrics.elidedText(name, Qt::ElideMiddle,
                                        metrics.averageCharWidth() * kWidestNameChars));
        box->setToolTip(name);
        box->show();
    }
}
