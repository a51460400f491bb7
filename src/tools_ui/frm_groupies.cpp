#include "tools_ui/frm_groupies.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>

#include "core/key_filters.h"
#include "core/program.h"
#include "core_ui/widget_helpers.h"
#include "editors/editor_state.h"
#include "editors/frm_mdi_editor.h"
#include "platform/key_codes.h"
#include "platform/prompter.h"
#include "store/store_state.h"

namespace {

constexpr int kRowPitch = 360;  // twips
constexpr int kFirstRowTop = 540;
constexpr int kBoxHeight = 315;
// The band at the top fades from this red to white over this part of the window's height.
constexpr int kShadeRed = 217;
constexpr double kShadeHeight = 0.3;

const QColor kOddRowColour(192, 255, 255);

QPushButton* button_at(const char* caption, QWidget* parent, int left, int top, int width) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setGeometry(twips_rect(left, top, width, 330));
    return b;
}

QLabel* label_at(const QString& caption, QWidget* parent, int left, int top, int width) {
    auto* l = new QLabel(caption, parent);
    l->setGeometry(twips_rect(left, top, width, 255));
    return l;
}

QGroupBox* frame_at(const char* caption, QWidget* parent, int left, int top, int width,
                    int height) {
    auto* f = new QGroupBox(QString::fromLatin1(caption), parent);
    f->setGeometry(twips_rect(left, top, width, height));
    return f;
}

QLineEdit* box_at(QWidget* parent, int left, int top, int width, bool odd_row) {
    auto* b = new QLineEdit(parent);
    b->setGeometry(twips_rect(left, top, width, kBoxHeight));
    if (odd_row) {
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

frm_groupies::frm_groupies(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Setup/Enable Departments:"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(twips_rect(0, 0, 10485, 8715).size());
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    build_rows();
    build_buttons();
    page_ = 0;
    load_department_page(page_);
    center_on_screen(this);
}

void frm_groupies::build_rows() {
    Frame2 = new QWidget(this);
    Frame2->setGeometry(twips_rect(60, 0, 8835, 7815));
    QFont bold = Frame2->font();
    bold.setBold(true);
    Frame2->setFont(bold);
    Frame2->installEventFilter(this);
    const int heading = 240;
    Label4[3] = label_at(QStringLiteral("Dep:"), Frame2, 120, heading, 450);
    Label4[4] = label_at(QStringLiteral("Active:"), Frame2, 480, heading, 420);
    Label4[0] = label_at(QStringLiteral("Name:"), Frame2, 900, heading, 1000);
    Label4[2] = label_at(QStringLiteral("Latitude:"), Frame2, 5640, heading, 1095);
    Label4[1] = label_at(QStringLiteral("Longitude:"), Frame2, 6900, heading, 1095);
    label_at(QStringLiteral("Range:"), Frame2, 8100, heading, 615);
    for (QLabel* l : Label4) l->installEventFilter(this);

    QFont fixed(QStringLiteral("Lucida Console"));
    fixed.setPointSizeF(9.75);
    fixed.setStyleHint(QFont::Monospace);
    fixed.setFixedPitch(true);
    for (int i = 0; i < kDepartmentPageRows; ++i) {
        const int top = kFirstRowTop + kRowPitch * i;
        const bool odd = i % 2 == 1;
        Label5[i] = label_at(QString::number(i + 1), Frame2, 120, top, 420);
        Check1[i] = new QCheckBox(QStringLiteral("Group ") + QString::number(i + 1), Frame2);
        Check1[i]->setGeometry(twips_rect(600, top, 225, kBoxHeight));
        Text1[i] = box_at(Frame2, 900, top, 4150, odd);
        Text1[i]->setFont(fixed);
        Label2[i] = label_at(QStringLiteral("0"), Frame2, 5085, top, 450);
        txt_lat[i] = box_at(Frame2, 5640, top, 1095, odd);
        txt_long[i] = box_at(Frame2, 6900, top, 1095, odd);
        txt_range[i] = box_at(Frame2, 8100, top, 615, odd);
        install_key_filter(Text1[i], filter_tag_key);
        install_key_filter(txt_lat[i], filter_decimal_key2);
        install_key_filter(txt_long[i], filter_decimal_key2);
        install_key_filter(txt_range[i], filter_decimal_key);
        connect(Text1[i], &QLineEdit::textChanged, Label2[i],
                [label = Label2[i]](const QString& t) { set_count(label, t); });
    }
}

void frm_groupies::build_buttons() {
    auto* gps = frame_at("GPS:", this, 9000, 0, 1395, 1395);
    Command2 = button_at("Copy To All", gps, 90, 300, 1215);
    Command2->setToolTip(QStringLiteral("Copy To All Groups"));
    Command1 = button_at("Paste GPS", gps, 90, 780, 1215);
    auto* departments = frame_at("Departments:", this, 9000, 1500, 1395, 1215);
    Command7 = button_at("Select All", departments, 90, 300, 1215);
    Command8 = button_at("DeSelect All", departments, 90, 720, 1215);
    auto* names = frame_at("Names:", this, 9000, 2760, 1395, 2415);
    Command13 = button_at("Clear All", names, 90, 300, 1215);
    Command14 = button_at("Default", names, 90, 720, 1215);
    Command16 = button_at("Center", names, 90, 1140, 1215);
    Command15 = button_at("Justify Left", names, 90, 1560, 1215);
    Command3 = button_at("Save Current", names, 90, 1980, 1215);
    auto* paging = frame_at("", this, 9000, 5280, 1395, 3375);
    Command4[0] = button_at("Next >>>", paging, 90, 240, 1215);
    Command4[1] = button_at("<<< Prev", paging, 90, 660, 1215);
    Command11 = button_at("Apply", paging, 90, 2280, 1215);
    Command10 = button_at("Close", paging, 90, 2820, 1215);
    auto* fill = frame_at("EasyFill Name:", this, 60, 7920, 8835, 735);
    Text2 = new QLineEdit(fill);
    Text2->setGeometry(twips_rect(840, 300, 4150, kBoxHeight));
    Text2->setMaxLength(16);
    install_key_filter(Text2, accept_easy_fill_key);
    Label2[kDepartmentPageRows] = label_at(QStringLiteral("0"), fill, 5085, 330, 450);
    Check2 = new QCheckBox(QStringLiteral("Fill Series"), fill);
    Check2->setGeometry(twips_rect(5640, 300, 1395, kBoxHeight));
    Command12 = button_at("Go", fill, 7200, 270, 1215);

    connect(Text2, &QLineEdit::textChanged, this,
            [this](const QString& t) { set_count(Label2[kDepartmentPageRows], t); });
    connect(Command4[0], &QPushButton::clicked, this, [this] { Command4_Click(0); });
    connect(Command4[1], &QPushButton::clicked, this, [this] { Command4_Click(1); });
    connect(Command11, &QPushButton::clicked, this, &frm_groupies::Command11_Click);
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

void frm_groupies::load_department_page(int page) {
    page_ = page;
    frm_mdi_editor& editor = dept_editor();
    const int system = program().current_system;
    for (int i = 0; i < kDepartmentPageRows; ++i) {
        const int d = page_department(page, i);
        Check1[i]->setChecked(store().group_table.get(system, d, 0) == QStringLiteral("1"));
        // A department the editor holds no controls for shows as an empty row.
        const bool held = editor.has_control_set(d);
        Text1[i]->setText(held ? editor.grp_text(d).text() : QString());
        txt_lat[i]->setText(held ? editor.txt_lat(d).text() : QString());
        txt_long[i]->setText(held ? editor.txt_long(d).text() : QString());
        txt_range[i]->setText(held ? editor.txt_range(d).text() : QString());
    }
}

void frm_groupies::Command4_Click(int index) {
    load_department_page(turn_department_page(page_, index == 0 ? 1 : -1));
}

void frm_groupies::Command11_Click() {
    const int width = program().tag_width;
    bool any = false;
    for (int i = 0; i < kDepartmentPageRows; ++i) {
        any = any || Check1[i]->isChecked();
        Text1[i]->setText(Text1[i]->text().left(width));
    }
    if (!any) {
        msg_box(QStringLiteral("At least one group must be selected"), MsgButtons::Ok);
        Check1[0]->setChecked(true);
    }
    frm_mdi_editor& editor = dept_editor();
    StoreState& st = store();
    const int system = program().current_system;
    for (int i = 0; i < kDepartmentPageRows; ++i) {
        const int d = page_department(page_, i);
        const bool on = Check1[i]->isChecked();
        // A department switched on needs controls in the editor, or its close would not
        // store it.
        if (on && !editor.has_control_set(d)) {
            editor.load_group_controls(d);
            st.max_loaded_group = std::max(st.max_loaded_group, d);
        }
        const QString name = Text1[i]->text();
        editor.grp_text(d).setText(name);
        if (editor.has_control_set(d) && d < editor.banktab2->count())
            editor.banktab2->setTabText(d, name);
        editor.txt_lat(d).setText(txt_lat[i]->text());
        editor.txt_long(d).setText(txt_long[i]->text());
        editor.txt_range(d).setText(txt_range[i]->text());
        // Switching on only: an unticked row leaves the department as it was.
        if (on) st.group_table.set(system, d, 0, QStringLiteral("1"));
    }
}

void frm_groupies::set_all_checks(bool checked) {
    for (QCheckBox* c : Check1) c->setChecked(checked);
}

void frm_groupies::Command7_Click() {
    set_all_checks(true);
}

void frm_groupies::Command8_Click() {
    set_all_checks(false);
}

void frm_groupies::Label4_DblClick(int index) {
    if (index == 4) set_all_checks(true);
}

QStringList frm_groupies::names() const {
    QStringList out;
    for (const QLineEdit* t : Text1) out << t->text();
    return out;
}

void frm_groupies::set_names(const QStringList& names) {
    for (int i = 0; i < kDepartmentPageRows && i < names.size(); ++i) Text1[i]->setText(names[i]);
}

void frm_groupies::Command13_Click() {
    for (QLineEdit* t : Text1) t->clear();
}

void frm_groupies::Command14_Click() {
    for (int i = 0; i < kDepartmentPageRows; ++i)
        Text1[i]->setText(QStringLiteral("Group: ") + QString::number(i));
    set_all_checks(true);
}

void frm_groupies::Command15_Click() {
    for (QLineEdit* t : Text1) t->setText(justify_left_name(t->text(), program().tag_width));
}

void frm_groupies::Command16_Click() {
    for (QLineEdit* t : Text1) t->setText(center_name(t->text(), program().tag_width));
}

void frm_groupies::Command3_Click() {
    save_department_names(names());
}

void frm_groupies::Command12_Click() {
    if (const auto filled = easy_fill_department_names(Text2->text(), Check2->isChecked()))
        set_names(*filled);
}

void frm_groupies::Command2_Click() {
    for (int i = 1; i < kDepartmentPageRows; ++i) {
        txt_lat[i]->setText(txt_lat[0]->text());
        txt_long[i]->setText(txt_long[0]->text());
        txt_range[i]->setText(txt_range[0]->text());
    }
}

void frm_groupies::Command1_Click() {
    const EditorState& e = editor_state();
    if (!e.gps_clip_lat.isEmpty()) txt_lat[0]->setText(e.gps_clip_lat);
    if (!e.gps_clip_long.isEmpty()) txt_long[0]->setText(e.gps_clip_long);
}

bool frm_groupies::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < int(Label4.size()); ++i)
            if (watched == Label4[i]) Label4_DblClick(i);
    }
    if (auto* m = dynamic_cast<QMouseEvent*>(event); m && watched == Frame2) {
        if (type == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
            dragging_ = true;
            drag_offset_ = m->globalPosition().toPoint() - frameGeometry().topLeft();
        } else if (type == QEvent::MouseMove && dragging_ && (m->buttons() & Qt::LeftButton)) {
            move(m->globalPosition().toPoint() - drag_offset_);
        } else if (type == QEvent::MouseButtonRelease) {
            dragging_ = false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frm_groupies::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    const int band = int(height() * kShadeHeight);
    QLinearGradient shade(0, 0, 0, band);
    shade.setColorAt(0, QColor(kShadeRed, 255, 255));
    shade.setColorAt(1, Qt::white);
    painter.fillRect(QRect(0, 0, width(), band), shade);
}
