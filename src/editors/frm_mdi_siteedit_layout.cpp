// The site editor's pages: the settings page with its site settings, location, filter and
// buttons, the hidden band plan and the trunk-frequency grid.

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
#include "core/position_entry.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/kept_values.h"
#include "editors/site_grid_editor.h"
#include "listfiles_ui/program_session.h"
#include "platform/file_text_entry.h"
#include "platform/key_codes.h"
#include "platform_ui/flex_grid_view.h"
#include "shell/store_calls.h"

namespace {

QLabel* caption(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

}  // namespace

// Order matters here: build_frequency_page creates Picture1[2] itself, so it must run before that
// page goes into the root layout, while build_settings_page returns its page. The band plan comes
// last and enters no layout.
void frm_mdi_siteedit::build() {
    auto* root = new QVBoxLayout(this);
    systab1 = new QTabBar(this);
    systab1->addTab(QStringLiteral("General"));
    systab1->addTab(QStringLiteral("Trunk Frequencies"));
    // tabBarClicked reports clicks of the user only, also on the tab already in front, and gives
    // -1 for a click beside the tabs. A setCurrentIndex from code does not reach systab1_Click
    // through it.
    connect(systab1, &QTabBar::tabBarClicked, this, [this](int i) { systab1_Click(i); });
    root->addWidget(systab1);
    Picture1[0] = build_settings_page();
    root->addWidget(Picture1[0]);
    // An empty page that no layout holds. It fills the middle slot of Picture1, so that code going
    // through the array meets no null pointer, and it is hidden because it would otherwise lie
    // over the window's top left corner.
    Picture1[1] = new QWidget(this);
    Picture1[1]->hide();
    build_frequency_page();
    root->addWidget(Picture1[2]);
    build_band_plan();
}

// The builders called at the end share this page's grid: the settings take row 3, the location row
// 4 and the buttons row 6, each across all four columns. connect_settings_page must stay last, as
// it uses controls that the builders before it create.
QWidget* frm_mdi_siteedit::build_settings_page() {
    auto* page = new QWidget(this);
    auto* g = new QGridLayout(page);
    txt_sysname = new QLineEdit(page);
    Label2 = new QLabel(page);
    Label2->setToolTip(QStringLiteral("number of characters"));
    g->addWidget(caption(QStringLiteral("Site Name:"), page), 0, 0);
    g->addWidget(txt_sysname, 0, 1);
    g->addWidget(Label2, 0, 2);
    auto* align = new QHBoxLayout;
    const char* tips[] = {"Align Left", "Align Center", "Align Right"};
    for (int i = 0; i < 3; ++i) {
        Picture14[i] = new QToolButton(page);
        Picture14[i]->setToolTip(QString::fromLatin1(tips[i]));
        // The lambda takes i by value; a reference would dangle once the loop has ended.
        connect(Picture14[i], &QToolButton::clicked, this, [this, i] { Picture14_Click(i); });
        align->addWidget(Picture14[i]);
    }
    g->addLayout(align, 0, 3);
    chk_lo = new QCheckBox(QStringLiteral("Avoid"), page);
    g->addWidget(chk_lo, 1, 1);
    // The key 10 is the number Label1_Click receives for this label, so the two must change
    // together.
    Label1[10] = caption(QStringLiteral("Quick key:"), page);
    cmb_qkey = new QComboBox(page);
    g->addWidget(Label1[10], 2, 0);
    g->addWidget(cmb_qkey, 2, 1);
    build_site_settings(page, g);
    build_site_location(page, g);
    build_filter_row(page, g);
    build_page_buttons(page, g);
    connect_settings_page();
    return page;
}

void frm_mdi_siteedit::build_site_settings(QWidget* page, QGridLayout* g) {
    Frame1[0] = new QGroupBox(QStringLiteral("Site Settings:"), page);
    auto* s = new QGridLayout(Frame1[0]);
    // The caption gets the same parent as its control, so the control must already have one when
    // add_row is called. Row 3 is not filled through here, because the attenuator check box
    // carries its own text.
    const auto add_row = [s](int row, const QString& text, QWidget* w) {
        s->addWidget(caption(text, w->parentWidget()), row, 0);
        s->addWidget(w, row, 1);
    };
    cmb_mode = new QComboBox(Frame1[0]);
    cmb_mtype = new QComboBox(Frame1[0]);
    cmb_etype = new QComboBox(Frame1[0]);
    chk_att = new QCheckBox(QStringLiteral("Attenuator"), Frame1[0]);
    cmb_p25_mode = new QComboBox(Frame1[0]);
    cmb_p25_level = new QComboBox(Frame1[0]);
    cmb_p25_wait = new QComboBox(Frame1[0]);
    add_row(0, QStringLiteral("Modulation:"), cmb_mode);
    add_row(1, QStringLiteral("Mot/P25 Bandplan:"), cmb_mtype);
    add_row(2, QStringLiteral("Edacs SiteType:"), cmb_etype);
    s->addWidget(chk_att, 3, 1);
    add_row(4, QStringLiteral("P25 Thresh. Mode:"), cmb_p25_mode);
    add_row(5, QStringLiteral("P25 Thresh. Level:"), cmb_p25_level);
    add_row(6, QStringLiteral("P25 Waiting:"), cmb_p25_wait);
    g->addWidget(Frame1[0], 3, 0, 1, 4);
}

void frm_mdi_siteedit::build_site_location(QWidget* page, QGridLayout* g) {
    auto* location = new QGroupBox(QStringLiteral("Site Location:"), page);
    auto* l = new QGridLayout(location);
    lat_text = new QLineEdit(location);
    long_text = new QLineEdit(location);
    cmb_range = new QLineEdit(location);
    cmb_loctype = new QComboBox(location);
    l->addWidget(caption(QStringLiteral("Latitude:"), location), 0, 0);
    l->addWidget(lat_text, 0, 1);
    l->addWidget(caption(QStringLiteral("Longitude:"), location), 1, 0);
    l->addWidget(long_text, 1, 1);
    l->addWidget(caption(QStringLiteral("Range:"), location), 2, 0);
    l->addWidget(cmb_range, 2, 1);
    l->addWidget(caption(QStringLiteral("Location Type:"), location), 3, 0);
    l->addWidget(cmb_loctype, 3, 1);
    // The numbers are the ones Command4_Click switches on, and serve as keys of Command4. For
    // instance {5, "Lookup"} becomes Command4[5], and its click arrives as Command4_Click(5).
    const std::pair<int, const char*> location_buttons[] = {
        {5, "Lookup"}, {6, "Paste"}, {7, "Show Map"}};
    auto* lb = new QHBoxLayout;
    for (const auto& [index, text] : location_buttons) {
        Command4[index] = new QPushButton(QString::fromLatin1(text), location);
        lb->addWidget(Command4[index]);
    }
    // Kept out of Command4, so the loop that connects those buttons passes it by and it needs a
    // connection of its own.
    cmd_edit_gps = new QPushButton(QStringLiteral("Edit GPS Data"), location);
    lb->addWidget(cmd_edit_gps);
    l->addLayout(lb, 4, 0, 1, 2);
    // The NAC of the systems that have one beside the location, not in a row of its own below.
    auto* row = new QHBoxLayout;
    // With stretch 1 against 0 the location box takes the spare width, and all of it while the NAC
    // frame is hidden.
    row->addWidget(location, 1);
    Frame2 = new QGroupBox(page);
    auto* nl = new QHBoxLayout(Frame2);
    txt_site_nac = new QLineEdit(Frame2);
    limit_typing(txt_site_nac, 4);
    nl->addWidget(caption(QStringLiteral("P25 NAC:"), Frame2));
    nl->addWidget(txt_site_nac);
    // Hidden until the system editor's apply_layout decides by the system type whether the frame
    // shows.
    Frame2->hide();
    row->addWidget(Frame2, 0, Qt::AlignTop);
    g->addLayout(row, 4, 0, 1, 4);
    // The location editor finds its target's boxes by these names.
    lat_text->setObjectName(QStringLiteral("lat_text"));
    long_text->setObjectName(QStringLiteral("long_text"));
}

// The filter.
void frm_mdi_siteedit::build_filter_row(QWidget* page, QGridLayout* g) {
    // The box covers rows 1 and 2 in columns 2 and 3. A control added to the avoid or quick-key
    // row must therefore stay in columns 0 and 1.
    auto* filter = new QGroupBox(QStringLiteral("Filter:"), page);
    auto* fl = new QHBoxLayout(filter);
    s_filter = new QComboBox(filter);
    fl->addWidget(s_filter);
    // Beside the avoid and quick-key rows, whose right half is free: below the location it
    // made the editor taller than a laptop's screen in a larger font.
    g->addWidget(filter, 1, 2, 2, 2, Qt::AlignTop);
}

void frm_mdi_siteedit::build_page_buttons(QWidget* page, QGridLayout* g) {
    auto* buttons = new QHBoxLayout;
    cmd_default = new QPushButton(QStringLiteral("Load Defaults"), page);
    buttons->addWidget(cmd_default);
    const std::pair<int, const char*> page_buttons[] = {
        {1, "Edit Mot Bandplan"}, {3, "Delete Site"}, {8, "Add Site"}};
    for (const auto& [index, text] : page_buttons) {
        Command4[index] = new QPushButton(QString::fromLatin1(text), page);
        buttons->addWidget(Command4[index]);
    }
    g->addLayout(buttons, 6, 0, 1, 4);
}

// Runs after all builders of the page: the loop over Command4 connects just the buttons that are
// in the map at this moment.
void frm_mdi_siteedit::connect_settings_page() {
    // The change is marked here and not in cmd_default_Click, since showing a site loads the
    // defaults too and must not count as an edit.
    connect(cmd_default, &QPushButton::clicked, this, [this] {
        cmd_default_Click();
        mark_current_system_changed(sessions_.list);
    });
    for (const auto& [index, button] : Command4) {
        // A plain copy, because before C++20 a lambda cannot capture a structured binding.
        const int i = index;
        connect(button, &QPushButton::clicked, this, [this, i] {
            // Read before the command runs, so that a deletion can be told afterwards. If the site
            // was 4 and is 0 after command 3, the tree is rebuilt; if it is still 4, nothing was
            // deleted and the tree stays.
            const int site = sessions_.list.settings.current_site;
            Command4_Click(i);
            // The browser's popup rebuilds after its own delete; the button does it here.
            if (i == 3 && site > 0 && sessions_.list.settings.current_site == 0)
                create_browser_tree(sessions_.list.store);
        });
    }
    connect(cmd_edit_gps, &QPushButton::clicked, this, [this] { cmd_edit_gps_Click(); });
    // currentIndexChanged also fires when code selects an entry, so the band-plan button follows a
    // site being shown as well as a choice of the user. The textChanged connection of the name
    // works the same way and keeps the count current.
    connect(cmb_mtype, &QComboBox::currentIndexChanged, this, [this] { cmb_mtype_Click(); });
    connect(txt_sysname, &QLineEdit::textChanged, this, [this] { name_changed(); });
    install_key_filter(txt_sysname, is_name_key);
    txt_sysname->setValidator(file_text_validator(txt_sysname));
    for (QLineEdit* box : {lat_text, long_text, cmb_range})
        install_key_filter(box, filter_decimal_key);
    // A validator judges the whole text, which also covers pasted text that never passes through
    // the key filter as single keys.
    lat_text->setValidator(position_validator(lat_text, PositionField::Latitude));
    long_text->setValidator(position_validator(long_text, PositionField::Longitude));
    cmb_range->setValidator(position_validator(cmb_range, PositionField::Range));
    install_key_filter(txt_site_nac, filter_hex_key);
    for (QLineEdit* box : {txt_sysname, lat_text, long_text, cmb_range})
        box->installEventFilter(this);
    // A QLabel has no clicked signal, so its mouse events have to come through the window's
    // eventFilter.
    Label1[10]->installEventFilter(this);
}

void frm_mdi_siteedit::build_band_plan() {
    bandplan_frame = new QGroupBox(QStringLiteral("Motorola Bandplan:"), this);
    auto* g = new QGridLayout(bandplan_frame);
    const char* headers[] = {"Lower:", "Upper:", "Step:", "Offset:"};
    // The captions are created under the window, but the frame's layout makes them children of the
    // frame when it takes them, so they are hidden along with it.
    for (int c = 0; c < 4; ++c)
        g->addWidget(caption(QString::fromLatin1(headers[c]), this), 0, c + 1);
    for (int i = 0; i < 6; ++i) {
        // Index i sits in grid row i + 1 below the headers and is labelled from one: Text1[0] is
        // in the row "1:", Text1[5] in the row "6:".
        g->addWidget(caption(QString::number(i + 1) + u':', bandplan_frame), i + 1, 0);
        Text1[i] = new QLineEdit(bandplan_frame);
        Text2[i] = new QLineEdit(bandplan_frame);
        Combo1[i] = new QComboBox(bandplan_frame);
        Text3[i] = new QLineEdit(bandplan_frame);
        g->addWidget(Text1[i], i + 1, 1);
        g->addWidget(Text2[i], i + 1, 2);
        g->addWidget(Combo1[i], i + 1, 3);
        g->addWidget(Text3[i], i + 1, 4);
    }
    // The frame is a child of the window without a place in its layout, so it must stay hidden.
    // Its boxes hold their values all the same.
    bandplan_frame->hide();
}

void frm_mdi_siteedit::build_frequency_page() {
    Picture1[2] = new QWidget(this);
    auto* v = new QVBoxLayout(Picture1[2]);
    object[0] = new QWidget(Picture1[2]);
    auto* o = new QVBoxLayout(object[0]);
    o->setContentsMargins(0, 0, 0, 0);
    convgrid[0] = new FlexGridView(object[0]);
    convgrid[0]->setObjectName(QStringLiteral("convgrid_0"));
    o->addWidget(convgrid[0]);
    v->addWidget(object[0]);
    // The grid view must exist first, as the cell editor is built on it. Each text the editor
    // hands over goes to commit_cell, whose answer is returned to the editor.
    cell_editor_ =
        new SiteGridEditor(convgrid[0], [this](int row, int column, const QString& text) {
            return commit_cell(row, column, text);
        });
    // Mouse events of a scrolling view arrive at its viewport and not at the view itself, so the
    // filter is installed there.
    convgrid[0]->viewport()->installEventFilter(this);
}
