/*
 * Edits the names, positions and active ticks of one page of departments at a time. Loading a page
 * takes the ticks from the store and the texts from the department editor's own controls. The
 * buttons for names, ticks and positions change just the boxes of the page, and Apply carries them
 * back into the editor and the store. Apply first checks every position on the page, so a refused
 * value stops it before anything is written. Turning the page loads the boxes afresh, so edits
 * must be applied before that to be kept.
 */
#include "tools_ui/frm_groupies.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/key_filters.h"
#include "core/position_entry.h"
#include "core/settings_store.h"
#include "core/text_shaping.h"
#include "core_ui/widget_helpers.h"
#include "editors/editor_state.h"
#include "editors/frm_mdi_editor.h"
#include "editors/kept_values.h"
#include "editors/location_handover.h"
#include "listfiles_ui/marking_key_filters.h"
#include "listfiles_ui/program_session.h"
#include "platform/file_text_entry.h"
#include "platform/key_codes.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "store/store_state.h"

namespace {

// Least sizes in twips; the controls grow where their text needs more.
constexpr int kBoxHeight = 315;
// At 96 dpi a pixel is 15 twips, so 1095 twips are 73 pixels.
constexpr int kNameWidth = 4150;
constexpr int kPlaceWidth = 1095;
constexpr int kRangeWidth = 615;
constexpr int kButtonWidth = 1215;
// The band at the top fades from this red to white over this part of the window's height.
constexpr int kShadeRed = 217;
constexpr double kShadeHeight = 0.3;

const QColor kOddRowColour(192, 255, 255);

// The layout is passed separately from the parent because the two differ in kind: most buttons go
// into a frame's column, "Go" into a horizontal row.
QPushButton* button(const char* caption, QWidget* parent, QLayout* layout) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    set_least_twips(b, kButtonWidth, 330);
    layout->addWidget(b);
    return b;
}

QGroupBox* frame(const char* caption, QWidget* parent) {
    auto* f = new QGroupBox(QString::fromLatin1(caption), parent);
    // A layout created with a widget as its parent installs itself there and belongs to it.
    // Callers fetch it again through layout().
    new QVBoxLayout(f);
    return f;
}

// A box as wide as the part gives it, or as sample needs in the box's font where that is more.
QLineEdit* box(QWidget* parent, int width, const QString& sample, bool odd_row,
               const QFont* font = nullptr) {
    auto* b = new QLineEdit(parent);
    if (font) b->setFont(*font);
    set_least_twips(b, 0, kBoxHeight);
    // The font has to be set before this line, because the sample is measured in the font the box
    // has now.
    b->setFixedWidth(std::max(twips_to_pixels(width), line_edit_width(b, sample)));
    if (odd_row) {
        // The palette is a copy, so the change counts only once it is set back on the box.
        QPalette p = b->palette();
        p.setColor(QPalette::Base, kOddRowColour);
        b->setPalette(p);
    }
    return b;
}

void set_count(QLabel* label, const QString& text) {
    label->setText(QString::number(text.size()));
}

}  // namespace

// The order of the steps matters. The font is set before the rows, which derive their bold font
// from it, and the root layout exists before build_buttons fetches it through layout(). The page
// is loaded when all controls and their connections are in place, so the character counts follow
// the loaded names. The layout is activated before centring, which needs the final size.
frm_groupies::frm_groupies(const EditorSessions& editors, QWidget* parent)
    : QDialog(parent), list_(editors.list), settings_(editors.settings), editors_(editors) {
    setWindowTitle(QStringLiteral("Setup/Enable Departments:"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    auto* root = new QGridLayout(this);
    // The window takes the size its rows and buttons need; each at least as drawn.
    root->setSizeConstraint(QLayout::SetFixedSize);
    build_rows();
    root->addWidget(Frame2, 0, 0);
    build_buttons();
    page_ = 0;
    load_department_page(page_);
    root->activate();
    center_on_screen(this);
}

// Row 0 of the grid holds the headings and department row i stands in grid row i + 1. Column 3,
// the character count, has no heading. The caller puts Frame2 into the window's layout.
void frm_groupies::build_rows() {
    Frame2 = new QWidget(this);
    // Frame2 takes the dialog's font and makes it bold. The labels, ticks and position boxes
    // inherit it, while the name boxes get a font of their own below.
    QFont bold = Frame2->font();
    bold.setBold(true);
    Frame2->setFont(bold);
    // The filter sees the mouse events of the frame, which let the user drag the window by its
    // empty parts.
    Frame2->installEventFilter(this);
    auto* g = new QGridLayout(Frame2);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(3);
    const auto heading = [&](const QString& caption, int column) {
        auto* l = new QLabel(caption, Frame2);
        g->addWidget(l, 0, column);
        return l;
    };
    Label4[3] = heading(QStringLiteral("Dep:"), 0);
    Label4[4] = heading(QStringLiteral("Active:"), 1);
    Label4[0] = heading(QStringLiteral("Name:"), 2);
    Label4[2] = heading(QStringLiteral("Latitude:"), 4);
    Label4[1] = heading(QStringLiteral("Longitude:"), 5);
    heading(QStringLiteral("Range:"), 6);
    // Each entry of Label4 must have been set above, since the loop uses them all. The "Range:"
    // heading is not kept and so gets no filter.
    for (QLabel* l : Label4) l->installEventFilter(this);

    QFont fixed(QStringLiteral("Lucida Console"));
    fixed.setPointSizeF(9.75);
    fixed.setStyleHint(QFont::Monospace);
    fixed.setFixedPitch(true);
    // A name as wide as a line of the scanner's display, the widest position and range.
    const QString name_sample(16, u'W');
    const QString place_sample = QStringLiteral("-180.000000");
    const QString range_sample = QStringLiteral("999.9");
    for (int i = 0; i < kDepartmentPageRows; ++i) {
        // Colours the second, fourth and further even lines as the user counts them.
        const bool odd = i % 2 == 1;
        Label5[i] = new QLabel(QString::number(i + 1), Frame2);
        Check1[i] = new QCheckBox(QStringLiteral("Group ") + QString::number(i + 1), Frame2);
        Text1[i] = box(Frame2, kNameWidth, name_sample, odd, &fixed);
        Label2[i] = new QLabel(QStringLiteral("0"), Frame2);
        // Room for two digits from the start, so the columns do not shift when a name grows from 9
        // to 10 characters.
        Label2[i]->setMinimumWidth(
            Label2[i]->fontMetrics().horizontalAdvance(QStringLiteral("00")));
        txt_lat[i] = box(Frame2, kPlaceWidth, place_sample, odd);
        txt_long[i] = box(Frame2, kPlaceWidth, place_sample, odd);
        txt_range[i] = box(Frame2, kRangeWidth, range_sample, odd);
        const int row = i + 1;
        int column = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{Label5[i], Check1[i], Text1[i], Label2[i],
                                                          txt_lat[i], txt_long[i], txt_range[i]})
            g->addWidget(w, row, column++);
        install_key_filter(Text1[i], [this](int c) { return filter_tag_key(list_, c); });
        Text1[i]->setValidator(file_text_validator(Text1[i]));
        // As the department editor's own name box: a longer name read from a list shows
        // whole and goes back whole, and typing stays within the tag width.
        limit_typing(Text1[i], list_.settings.tag_width);
        // The department editor's own location boxes: the same keys and the same position rule.
        install_key_filter(txt_lat[i], filter_decimal_key2);
        install_key_filter(txt_long[i], filter_decimal_key2);
        install_key_filter(txt_range[i], filter_decimal_key);
        // A validator limits what the user types but not what setText puts in, so a loaded value
        // can still be no position. That is why Apply checks the boxes again.
        txt_lat[i]->setValidator(position_validator(txt_lat[i], PositionField::Latitude));
        txt_long[i]->setValidator(position_validator(txt_long[i], PositionField::Longitude));
        txt_range[i]->setValidator(position_validator(txt_range[i], PositionField::Range));
        // The label is captured as its own pointer, not through i, which changes with the loop.
        // Loaded names are counted too, because textChanged also fires for texts set in code.
        connect(Text1[i], &QLineEdit::textChanged, Label2[i],
                [label = Label2[i]](const QString& t) { set_count(label, t); });
    }
}

// Needs the root layout already set on the dialog. The button column spans both grid rows, beside
// the department rows and the name fill below them.
void frm_groupies::build_buttons() {
    auto* column = new QVBoxLayout;
    auto* gps = frame("GPS:", this);
    Command2 = button("Copy To All", gps, gps->layout());
    Command2->setToolTip(QStringLiteral("Copy To All Groups"));
    Command1 = button("Paste GPS", gps, gps->layout());
    auto* departments = frame("Departments:", this);
    Command7 = button("Select All", departments, departments->layout());
    Command8 = button("DeSelect All", departments, departments->layout());
    auto* names = frame("Names:", this);
    Command13 = button("Clear All", names, names->layout());
    Command14 = button("Default", names, names->layout());
    Command16 = button("Center", names, names->layout());
    Command15 = button("Justify Left", names, names->layout());
    Command3 = button("Save Current", names, names->layout());
    auto* paging = frame("", this);
    Command4[0] = button("Next >>>", paging, paging->layout());
    Command4[1] = button("<<< Prev", paging, paging->layout());
    // The stretch takes up the spare height of the frame, which keeps Apply and Close at the
    // bottom and the paging buttons at the top.
    static_cast<QVBoxLayout*>(paging->layout())->addStretch(1);
    Command11 = button("Apply", paging, paging->layout());
    Command10 = button("Close", paging, paging->layout());
    for (QGroupBox* f : {gps, departments, names}) column->addWidget(f);
    column->addWidget(paging, 1);

    auto* fill = new QGroupBox(QStringLiteral("EasyFill Name:"), this);
    auto* row = new QHBoxLayout(fill);
    Text2 = box(fill, kNameWidth, QString(), false);
    // A hard limit will do here, as this box holds what the user types and is not loaded from a
    // list.
    Text2->setMaxLength(16);
    install_key_filter(Text2, accept_easy_fill_key);
    Text2->setValidator(file_text_validator(Text2));
    // The count for this box is the entry after those of the page's rows, so Label2 needs one
    // entry more than a page has rows.
    Label2[kDepartmentPageRows] = new QLabel(QStringLiteral("0"), fill);
    Check2 = new QCheckBox(QStringLiteral("Fill Series"), fill);
    row->addWidget(Text2);
    row->addWidget(Label2[kDepartmentPageRows]);
    row->addWidget(Check2);
    row->addStretch(1);
    Command12 = button("Go", fill, row);
    auto* root = static_cast<QGridLayout*>(layout());
    root->addWidget(fill, 1, 0);
    root->addLayout(column, 0, 1, 2, 1);

    connect(Text2, &QLineEdit::textChanged, this,
            [this](const QString& t) { set_count(Label2[kDepartmentPageRows], t); });
    connect(Command4[0], &QPushButton::clicked, this, [this] { Command4_Click(0); });
    connect(Command4[1], &QPushButton::clicked, this, [this] { Command4_Click(1); });
    connect(Command11, &QPushButton::clicked, this, &frm_groupies::Command11_Click);
    // Close does not apply the page. What earlier uses of Apply have written stays.
    connect(Command10, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command7, &QPushButton::clicked, this, &frm_groupies::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &frm_groupies::Command8_Click);
    connect(Command13, &QPushButton::clicked, this, &frm_groupies::Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &frm_groupies::Command14_Click);
    connect(Command15, &QPushButton::clicked, this, &frm_groupies::Command15_Click);
    connect(Command16, &QPushButton::clicked, this, &frm_groupies::Command16_Click);
    connect(Command3, &QPushButton::clicked, this, &frm_groupies::Command3_Click);
    connect(Command12, &QPushButton::clicked, this, &frm_groupies::Command12_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_groupies::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frm_groupies::Command1_Click);
}

// Overwrites every box of the page, including texts that were typed but not applied. page_ is set
// here so that Apply later writes to the same departments that were read.
void frm_groupies::load_department_page(int page) {
    page_ = page;
    frm_mdi_editor& editor = dept_editor(editors_);
    const int system = list_.settings.current_system;
    for (int i = 0; i < kDepartmentPageRows; ++i) {
        const int d = page_department(page, i);
        // The tick comes from the store, not from the editor, so it is right even for a department
        // whose controls were not created.
        Check1[i]->setChecked(list_.store.group_table.row(system, d).in_use);
        // A department the editor holds no controls for shows as an empty row.
        const bool held = editor.has_control_set(d);
        set_name(i, held ? editor.grp_text(d).text() : QString());
        txt_lat[i]->setText(held ? editor.txt_lat(d).text() : QString());
        txt_long[i]->setText(held ? editor.txt_long(d).text() : QString());
        txt_range[i]->setText(held ? editor.txt_range(d).text() : QString());
    }
}

// Index 0 is the Next button and 1 the Prev button.
void frm_groupies::Command4_Click(int index) {
    load_department_page(turn_department_page(page_, index == 0 ? 1 : -1));
}

// Every location box of the page as the department editor takes it; nullopt once a box holds
// what is no position (a value read from a list, shown as it was), after the user was told
// which and the box has the focus.
std::optional<std::array<DepartmentPosition, kDepartmentPageRows>> frm_groupies::checked_positions()
    const {
    // Filled row by row and handed out only when all rows have passed, so the caller gets either a
    // whole page or nothing. Unticked rows are checked as well, because Apply writes their
    // positions too.
    std::array<DepartmentPosition, kDepartmentPageRows> out;
    for (int i = 0; i < kDepartmentPageRows; ++i) {
        const std::pair<QLineEdit*, PositionField> boxes[] = {
            {txt_lat[i], PositionField::Latitude},
            {txt_long[i], PositionField::Longitude},
            {txt_range[i], PositionField::Range}};
        std::array<QString, 3> texts;
        for (int b = 0; b < 3; ++b) {
            // The text is first brought into its finished form and then tested. The message quotes
            // the box as the user sees it, and the first refused box ends the search.
            const auto& [box, field] = boxes[b];
            const std::optional<QString> p =
                accepted_position(finished_position_text(box->text()), field);
            if (!p) {
                msg_box(refused_position_message(box->text(), field));
                box->setFocus();
                return std::nullopt;
            }
            texts[b] = *p;
        }
        // The three texts stand in the order of the boxes above: latitude, longitude, range.
        // Changing one order without the other would swap the values.
        out[i] = {texts[0], texts[1], texts[2]};
    }
    return out;
}

void frm_groupies::Command11_Click() {
    // Nothing is applied while a box holds what is no position: the user's page stays as typed.
    const auto positions = checked_positions();
    if (!positions) return;
    // At least one department of the page has to be ticked. If none is, the first row is ticked
    // after the message and Apply goes on, so that row's department is switched on below.
    bool any = false;
    for (const QCheckBox* c : Check1) any = any || c->isChecked();
    if (!any) {
        msg_box(QStringLiteral("At least one group must be selected"), MsgButtons::Ok);
        Check1[0]->setChecked(true);
    }
    frm_mdi_editor& editor = dept_editor(editors_);
    StoreState& st = list_.store;
    const int system = list_.settings.current_system;
    for (int i = 0; i < kDepartmentPageRows; ++i) {
        const int d = page_department(page_, i);
        const bool on = Check1[i]->isChecked();
        // A department switched on needs controls in the editor, or its close would not
        // store it.
        if (on && !editor.has_control_set(d)) {
            // Comes before the texts are set, so that they go into the new controls.
            editor.load_group_controls(d);
            // The highest loaded department only ever rises here. With 12 loaded, switching on 7
            // leaves it at 12, and switching on 15 makes it 15.
            st.max_loaded_group = std::max(st.max_loaded_group, d);
        }
        const QString name = Text1[i]->text();
        editor.grp_text(d).setText(name);
        // The department number is used as the tab index, so it must lie within the tabs that
        // exist.
        if (editor.has_control_set(d) && d < editor.banktab2->count())
            editor.banktab2->setTabText(d, name);
        // The editor receives the accepted form of each text, while the box on this page keeps
        // what was typed.
        editor.txt_lat(d).setText((*positions)[i].latitude);
        editor.txt_long(d).setText((*positions)[i].longitude);
        editor.txt_range(d).setText((*positions)[i].range);
        // Switching on only: an unticked row leaves the department as it was.
        if (on) {
            // The row is read whole, changed in one field and written back, so its other fields
            // keep their values.
            DepartmentRow row = st.group_table.row(system, d);
            row.in_use = true;
            st.group_table.set_row(system, d, row);
        }
    }
}

// Changes the ticks of this page alone; the store follows when Apply runs.
void frm_groupies::set_all_checks(bool checked) {
    for (QCheckBox* c : Check1) c->setChecked(checked);
}

void frm_groupies::Command7_Click() {
    set_all_checks(true);
}

void frm_groupies::Command8_Click() {
    set_all_checks(false);
}

// Index 4 is the "Active:" heading, and double-clicking it works like Select All. The other
// headings do nothing.
void frm_groupies::Label4_DblClick(int index) {
    if (index == 4) set_all_checks(true);
}

// The names are in row order and empty ones are included, so the place in the list is the row on
// the page.
QStringList frm_groupies::names() const {
    QStringList out;
    for (const QLineEdit* t : Text1) out << t->text();
    return out;
}

// Names set by code all pass through here, whether loaded or made by a button, so that one place
// decides how a stored name is shown in a box whose typing is limited.
void frm_groupies::set_name(int row, const QString& name) {
    show_stored_text(Text1[row], name);
}

// Stops at the shorter of page and list. When the list is shorter, the remaining rows keep their
// names.
void frm_groupies::set_names(const QStringList& names) {
    for (int i = 0; i < kDepartmentPageRows && i < names.size(); ++i) set_name(i, names[i]);
}

void frm_groupies::Command13_Click() {
    // Clears the names alone; ticks and positions stay.
    for (int i = 0; i < kDepartmentPageRows; ++i) set_name(i, QString());
}

void frm_groupies::Command14_Click() {
    for (int i = 0; i < kDepartmentPageRows; ++i)
        set_name(i, QStringLiteral("Group: ") + QString::number(i));
    // Also ticks every row, so the next Apply switches the whole page on.
    set_all_checks(true);
}

void frm_groupies::Command15_Click() {
    for (int i = 0; i < kDepartmentPageRows; ++i) set_name(i, trim_blanks(Text1[i]->text()));
}

void frm_groupies::Command16_Click() {
    for (int i = 0; i < kDepartmentPageRows; ++i)
        set_name(i, center_name(Text1[i]->text(), list_.settings.tag_width));
}

// Saves the names as they stand in the boxes, applied or not, and those of the current page only.
void frm_groupies::Command3_Click() {
    save_department_names(names(), settings_);
}

void frm_groupies::Command12_Click() {
    // Without a result the names on the page stay as they were.
    if (const auto filled = easy_fill_department_names(Text2->text(), Check2->isChecked()))
        set_names(*filled);
}

void frm_groupies::Command2_Click() {
    // Starts at 1 because row 0 is the source. Empty boxes are copied too, so an empty first row
    // clears the positions of the others.
    for (int i = 1; i < kDepartmentPageRows; ++i) {
        txt_lat[i]->setText(txt_lat[0]->text());
        txt_long[i]->setText(txt_long[0]->text());
        txt_range[i]->setText(txt_range[0]->text());
    }
}

// Latitude and longitude are taken separately: if one of them is no position, the other is still
// pasted. They go into the first row, from which Copy To All can spread them, and the range is
// left alone.
void frm_groupies::Command1_Click() {
    const EditorState& e = editors_.family.state;
    if (const auto lat = pasted_position(e.gps_clip_lat, PositionField::Latitude))
        txt_lat[0]->setText(*lat);
    if (const auto lon = pasted_position(e.gps_clip_long, PositionField::Longitude))
        txt_long[0]->setText(*lon);
}

// Serves two purposes: double-clicks on the headings and dragging the window by Frame2. Nothing is
// swallowed here, as each event goes on to the base class.
bool frm_groupies::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < int(Label4.size()); ++i)
            if (watched == Label4[i]) Label4_DblClick(i);
    }
    if (auto* m = dynamic_cast<QMouseEvent*>(event); m && watched == Frame2) {
        if (type == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
            dragging_ = true;
            // The offset is measured from the outer corner, frame included, which is also the
            // corner that move() places, so the window does not jump. With the window at (100, 50)
            // and a press at (130, 70) the offset is (30, 20), and a pointer at (150, 90) moves
            // the window to (120, 70).
            drag_offset_ = m->globalPosition().toPoint() - frameGeometry().topLeft();
        } else if (type == QEvent::MouseMove && dragging_ && (m->buttons() & Qt::LeftButton)) {
            move(m->globalPosition().toPoint() - drag_offset_);
        } else if (type == QEvent::MouseButtonRelease) {
            // The release of any button ends the drag.
            dragging_ = false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frm_groupies::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    // At a height of 400 pixels the band is 120 high. Below it the white window colour from the
    // palette shows, which is also where the shade ends, so no edge is visible.
    const int band = int(height() * kShadeHeight);
    QLinearGradient shade(0, 0, 0, band);
    shade.setColorAt(0, QColor(kShadeRed, 255, 255));
    shade.setColorAt(1, Qt::white);
    painter.fillRect(QRect(0, 0, width(), band), shade);
}
