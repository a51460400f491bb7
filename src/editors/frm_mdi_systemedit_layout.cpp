// The system editor's panels: general, trunk settings with the fleet map, scanner settings
// and quick key, and the buttons below them.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/key_filters.h"
#include "editors/frm_mdi_systemedit.h"
#include "editors/kept_values.h"
#include "listfiles_ui/program_session.h"
#include "platform/file_text_entry.h"
#include "platform/key_codes.h"
#include "shell/store_calls.h"

namespace {

// The parent passed in owns the label, so a caption that nobody needs to reach later can be
// created without keeping its pointer.
QLabel* caption(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

}  // namespace

// Panels come first and connections second: the connect and filter calls below use pointers that
// the panel builders assign. Label1 is a map, so reading Label1[21] before build_quick_key_panel
// has run would insert a null pointer instead of failing at that spot. The widgets made here and
// in the builders have Qt parents that delete them, so nothing is freed by hand.
void frm_mdi_systemedit::build() {
    auto* root = new QVBoxLayout(this);
    systab1 = new QTabBar(this);
    systab1->addTab(QStringLiteral("General"));
    systab1->addTab(QStringLiteral("Trunk System Parameters"));
    root->addWidget(systab1);
    connect(systab1, &QTabBar::tabBarClicked, this, [this] { systab1_Click(); });

    build_general_panel(root);
    build_trunk_panel(root);
    // The scanner settings and the quick key side by side: one above the other, a trunked
    // system's editor was taller than a laptop's screen in a larger font.
    auto* lower = new QHBoxLayout;
    // The builders take a QBoxLayout, so the same kind of call can put a panel into the vertical
    // root or into this row. The order of the two calls sets the order along the row.
    root->addLayout(lower);
    build_scanner_panel(lower);
    build_quick_key_panel(lower);

    auto* buttons = new QHBoxLayout;
    cmd_default = new QPushButton(QStringLiteral("Load Defaults"), this);
    cmd_default->setStyleSheet(QStringLiteral("background-color: #80ff80"));
    Command3 = new QPushButton(QStringLiteral("Delete System"), this);
    Command3->setStyleSheet(QStringLiteral("background-color: #ffc0c0"));
    buttons->addWidget(cmd_default);
    buttons->addWidget(Command3);
    root->addLayout(buttons);

    // A press counts as an edit of the system, so it is marked changed once the defaults are in.
    connect(cmd_default, &QPushButton::clicked, this, [this] {
        load_defaults_keeping_type();
        mark_current_system_changed(sessions_.list);
    });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4[0], &QPushButton::clicked, this, [this] { Command4_Click(0); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    // currentIndexChanged also fires when code fills the list or selects an entry: adding the
    // first type to the empty box moves the index from -1 to 0 and already reaches
    // cmb_systype_Click. The loading_ flag exists to tell such changes from the user's choice.
    connect(cmb_systype, &QComboBox::currentIndexChanged, this, [this] { cmb_systype_Click(); });
    // textChanged follows setText as well as typing, so filling the window from a record also runs
    // name_changed and id_changed whenever the text differs.
    connect(txt_sysname, &QLineEdit::textChanged, this, [this] { name_changed(); });
    connect(txt_id, &QLineEdit::textChanged, this, [this] { id_changed(); });

    // The key filter judges single key presses, while the validator also covers text that arrives
    // whole, such as a paste.
    install_key_filter(txt_sysname, is_name_key);
    txt_sysname->setValidator(file_text_validator(txt_sysname));
    // These boxes take digits only. The id and hold boxes get their length limit where they are
    // created; the number tag has none there and relies on its range check when the focus leaves.
    for (QLineEdit* box : {txt_id, txt_hold, txt_numtag})
        install_key_filter(box, accepts_digit_key);
    // Installed after the key filter, so it sees every key first, refused ones too.
    txt_sysname->installEventFilter(this);
    // Losing the focus reaches a widget as an event, not as a signal of its own, so the number tag
    // is watched through eventFilter.
    txt_numtag->installEventFilter(this);
    // QLabel has no clicked signal, so clicks on these two captions can only be noticed through
    // eventFilter.
    Label1[5]->installEventFilter(this);
    Label1[21]->installEventFilter(this);
}

// Row by row, the grid holds the caption in column 0, the field in column 1 and extras in columns
// 2 and 3. The controls are children of Picture1[0], so hiding that one widget hides the whole
// panel.
void frm_mdi_systemedit::build_general_panel(QBoxLayout* root) {
    Picture1[0] = new QWidget(this);
    auto* g = new QGridLayout(Picture1[0]);
    caption_systype = caption(QStringLiteral("System Type:"), Picture1[0]);
    cmb_systype = new QComboBox(Picture1[0]);
    g->addWidget(caption_systype, 0, 0);
    g->addWidget(cmb_systype, 0, 1, 1, 3);
    txt_sysname = new QLineEdit(Picture1[0]);
    Label2 = new QLabel(Picture1[0]);
    Label2->setToolTip(QStringLiteral("number of characters"));
    g->addWidget(caption(QStringLiteral("Name Tag:"), Picture1[0]), 1, 0);
    g->addWidget(txt_sysname, 1, 1);
    g->addWidget(Label2, 1, 2);
    auto* align = new QHBoxLayout;
    const char* tips[] = {"Align Left", "Align Center", "Align Right"};
    // The loop number is captured by value and becomes the argument of Picture14_Click: 0 left, 1
    // center, 2 right. A reference to i would dangle once the loop has ended.
    for (int i = 0; i < 3; ++i) {
        Picture14[i] = new QToolButton(Picture1[0]);
        Picture14[i]->setToolTip(QString::fromLatin1(tips[i]));
        connect(Picture14[i], &QToolButton::clicked, this, [this, i] { Picture14_Click(i); });
        align->addWidget(Picture14[i]);
    }
    g->addLayout(align, 1, 3);
    chk_lo = new QCheckBox(QStringLiteral("Avoid"), Picture1[0]);
    g->addWidget(chk_lo, 2, 1);
    txt_lu = new QLineEdit(Picture1[0]);
    // Read-only stops typing but not setText, so code can still fill the box.
    txt_lu->setReadOnly(true);
    g->addWidget(caption(QStringLiteral("Last Changed:"), Picture1[0]), 3, 0);
    g->addWidget(txt_lu, 3, 1);
    Label1[5] = caption(QStringLiteral("Id:"), Picture1[0]);
    txt_id = new QLineEdit(Picture1[0]);
    limit_typing(txt_id, 6);
    Command2 = new QPushButton(QStringLiteral("View RR History"), Picture1[0]);
    g->addWidget(Label1[5], 4, 0);
    g->addWidget(txt_id, 4, 1);
    g->addWidget(caption(QStringLiteral("(Optional)"), Picture1[0]), 4, 2);
    g->addWidget(Command2, 4, 3);
    lbl_hpd = new QLabel(Picture1[0]);
    g->addWidget(caption(QStringLiteral("File Index:"), Picture1[0]), 5, 0);
    g->addWidget(lbl_hpd, 5, 1);
    // This frame is in no layout. Without the explicit hide it would appear on top of the panel's
    // other controls as soon as the panel is shown. Its label and text box still work as holders
    // for values that code sets and reads.
    auto* path_frame = new QGroupBox(QStringLiteral("Path + Filename:"), Picture1[0]);
    lbl_filename = new QLabel(path_frame);
    txt_parid = new QLineEdit(path_frame);
    path_frame->hide();
    root->addWidget(Picture1[0]);
}

// The trunk settings, with the fleet-map frame.
void frm_mdi_systemedit::build_trunk_panel(QBoxLayout* root) {
    Picture1[2] = new QWidget(this);
    auto* t = new QGridLayout(Picture1[2]);
    chk_idsearch = new QCheckBox(QStringLiteral("ID Search ON"), Picture1[2]);
    t->addWidget(caption(QStringLiteral("ID search:"), Picture1[2]), 0, 0);
    t->addWidget(chk_idsearch, 0, 1);
    caption_nac = caption(QStringLiteral("P25 NAC:"), Picture1[2]);
    cmb_nac = new QComboBox(Picture1[2]);
    t->addWidget(caption_nac, 1, 0);
    t->addWidget(cmb_nac, 1, 1);
    caption_alert = caption(QStringLiteral("Alert Tone:"), Picture1[2]);
    cmb_alert = new QComboBox(Picture1[2]);
    Command9 = new QPushButton(QStringLiteral(">"), Picture1[2]);
    Command9->setToolTip(QStringLiteral("Play Alert Tone"));
    t->addWidget(caption_alert, 2, 0);
    t->addWidget(cmb_alert, 2, 1);
    t->addWidget(Command9, 2, 2);
    caption_level = caption(QStringLiteral("Alert Level:"), Picture1[2]);
    cmb_level = new QComboBox(Picture1[2]);
    t->addWidget(caption_level, 3, 0);
    t->addWidget(cmb_level, 3, 1);
    caption_statusb = caption(QStringLiteral("Status Bit:"), Picture1[2]);
    chk_statusb = new QCheckBox(QStringLiteral("On/Yes"), Picture1[2]);
    chk_statusb->setToolTip(QStringLiteral("Unchecked=Ignore/Checked=Yes"));
    t->addWidget(caption_statusb, 4, 0);
    t->addWidget(chk_statusb, 4, 1);
    caption_fleetmap = caption(QStringLiteral("Fleetmap:"), Picture1[2]);
    auto* fleet =
        new QGroupBox(QStringLiteral("Fleetmap (Type 1/Type2 Hybrid Systems Only):"), Picture1[2]);
    fleet->setFlat(true);
    // The fleet map is a panel of its own but lies inside Picture1[2], so it is visible only while
    // the trunk panel is too. Its caption is a sibling in the grid, not a child of the frame, and
    // must be shown or hidden separately.
    Picture1[1] = fleet;
    auto* fl = new QHBoxLayout(fleet);
    fl->addWidget(caption(QStringLiteral("Custom:"), fleet));
    for (int k = 0; k < 8; ++k) {
        cmb_fl[k] = new QComboBox(fleet);
        fl->addWidget(cmb_fl[k]);
    }
    // Also left out of the layout, so it has to be hidden explicitly or it would show up over the
    // eight fleet boxes.
    cmb_fleet = new QComboBox(fleet);
    cmb_fleet->hide();
    t->addWidget(caption_fleetmap, 5, 0);
    t->addWidget(fleet, 5, 1, 1, 3);
    root->addWidget(Picture1[2]);
}

void frm_mdi_systemedit::build_scanner_panel(QBoxLayout* root) {
    Picture1[3] = new QWidget(this);
    auto* sc = new QGridLayout(Picture1[3]);
    txt_hold = new QLineEdit(Picture1[3]);
    // Three characters, together with the digit filter from build(), make 999 the longest entry
    // that can be typed.
    limit_typing(txt_hold, 3);
    sc->addWidget(caption(QStringLiteral("Hold time:"), Picture1[3]), 0, 0);
    sc->addWidget(txt_hold, 0, 1);
    chk_prio = new QCheckBox(QStringLiteral("On"), Picture1[3]);
    sc->addWidget(caption(QStringLiteral("Priority ID Scan:"), Picture1[3]), 1, 0);
    sc->addWidget(chk_prio, 1, 1);
    cmb_endcode = new QComboBox(Picture1[3]);
    sc->addWidget(caption(QStringLiteral("End code:"), Picture1[3]), 2, 0);
    sc->addWidget(cmb_endcode, 2, 1);
    chk_ana_agc = new QCheckBox(QStringLiteral("Analog"), Picture1[3]);
    chk_dig_agc = new QCheckBox(QStringLiteral("Digital"), Picture1[3]);
    sc->addWidget(caption(QStringLiteral("AGC:"), Picture1[3]), 3, 0);
    sc->addWidget(chk_ana_agc, 3, 1);
    sc->addWidget(chk_dig_agc, 3, 2);
    const char* p25_captions[] = {"P25 Waiting:", "P25 Thresh. Mode:", "P25 Thresh. Level:"};
    // The combo boxes do not exist yet, so the array holds the addresses of the member pointers.
    // Assigning through them in the loop sets cmb_p25_wait, cmb_p25_mode and cmb_p25_level
    // themselves; an array of plain pointers would only copy three nulls.
    std::array<QComboBox**, 3> p25_boxes = {&cmb_p25_wait, &cmb_p25_mode, &cmb_p25_level};
    for (int i = 0; i < 3; ++i) {
        // Caption and box share one row widget, so a single call on p25_rows[i] shows or hides
        // both.
        p25_rows[i] = new QWidget(Picture1[3]);
        auto* row = new QHBoxLayout(p25_rows[i]);
        // Without its own margins the nested row lines up with the grid rows above it.
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(caption(QString::fromLatin1(p25_captions[i]), p25_rows[i]));
        *p25_boxes[i] = new QComboBox(p25_rows[i]);
        row->addWidget(*p25_boxes[i]);
        // Rows 0 to 3 are taken, so the P25 rows land on 4, 5 and 6, each across all three
        // columns. A new setting above them must move this offset.
        sc->addWidget(p25_rows[i], 4 + i, 0, 1, 3);
    }
    root->addWidget(Picture1[3]);
}

void frm_mdi_systemedit::build_quick_key_panel(QBoxLayout* root) {
    Picture1[4] = new QWidget(this);
    auto* q = new QGridLayout(Picture1[4]);
    Label1[21] = caption(QStringLiteral("Sys Quick Key:"), Picture1[4]);
    cmb_qkey = new QComboBox(Picture1[4]);
    q->addWidget(Label1[21], 0, 0);
    q->addWidget(cmb_qkey, 0, 1);
    txt_numtag = new QLineEdit(Picture1[4]);
    txt_numtag->setToolTip(QStringLiteral("0-99"));
    q->addWidget(caption(QStringLiteral("Number Tag:"), Picture1[4]), 1, 0);
    q->addWidget(txt_numtag, 1, 1);
    Command4[0] = new QPushButton(QStringLiteral("Find Next Free Qkey"), Picture1[4]);
    q->addWidget(Command4[0], 2, 1);
    // Row 3 is empty and takes the spare height. The scanner panel beside this one has up to seven
    // rows, and without the stretch these three would be spread out to match it.
    q->setRowStretch(3, 1);
    root->addWidget(Picture1[4]);
}
