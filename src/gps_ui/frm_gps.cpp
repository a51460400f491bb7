/*
 * Edits one location in boxes and hands it to the form that asked for it. The constructor builds
 * the tabs, then fills them from the target form's controls, the shell's defaults and the stored
 * home values. Copying, pasting and applying touch only the boxes and the editor's GPS clip; ok()
 * checks the values and writes them to the target form and the shell. Both ok() and cancel() go
 * through closing_steps(), which stores the home position, so that is saved on Cancel as well.
 */
#include "gps_ui/frm_gps.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "core/key_filters.h"
#include "core/number_text.h"
#include "core/settings_store.h"
#include "core/value_text.h"
#include "editors/editor_state.h"
#include "editors/web_links.h"
#include "gps_ui/gps_lists.h"
#include "listfiles_ui/program_session.h"
#include "platform/key_codes.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "shell/shell_state.h"
#include "shell/windows.h"
#include "vocabulary_ui/option_combos.h"

namespace {

const QString kSection = QStringLiteral("gps");
const QColor kLightRed(255, 192, 192);

QPushButton* button(const QString& caption, const QColor& colour, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    // Otherwise Enter in a text box could press one of the dialog's buttons.
    b->setAutoDefault(false);
    if (colour.isValid())
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; }").arg(colour.name()));
    return b;
}

QComboBox* range_list(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    fill_option_list(box, QStringLiteral("range"), 0, 0);
    // Cleared after the fill, so the box starts blank whatever the fill selected.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return box;
}

void set_background(QLineEdit* box, const QColor& colour) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}

// The target's control of that name, when it has one.
template <class Control>
Control* target_control(const EditorState& editor, const char* name) {
    // Null without a target form or when it has no control of that object name, so a target
    // lacking, say, a range box just has that value left out by load() and ok().
    QWidget* target = editor.gps_target_form;
    return target ? target->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
}

// A range's value kept in 0..150, as plain number text.
QString clamped_range(const QString& text) {
    // The text is read as a number first: "200" gives "150" and "-3" gives "0". QString::number
    // keeps six significant digits, so "12.3456789" comes out as "12.3457".
    const double v = val(text);
    if (v <= 0) return QStringLiteral("0");
    if (v >= 150) return QStringLiteral("150");
    return QString::number(v);
}

// Works on its own copy, so the caller's text stays as it was: "90,5" gives "90.5".
QString with_points(QString text) {
    return text.replace(u',', u'.');
}

}  // namespace

frm_gps::frm_gps(ShellState& shell, ListSession& list, SettingsStore& settings, EditorState& editor,
                 const WindowRegistry& windows, QWidget* parent, const QString& county_file)
    : QDialog(parent),
      shell_(shell),
      list_(list),
      settings_(settings),
      editor_(editor),
      windows_(windows) {
    // build() comes first because load() writes into the controls it creates. The states are kept
    // by reference and must outlive the window.
    build();
    load(county_file);
}

void frm_gps::build() {
    setWindowTitle(QStringLiteral("GPS Location Data Editor:"));
    // With CustomizeWindowHint and no close hint the title bar has no close button; the window is
    // left by Ok, Cancel or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    auto* top = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    top->addWidget(SSTab1);
    const QColor pale_cyan(192, 255, 255);
    build_gps_page(pale_cyan);
    build_home_page(pale_cyan);
    build_default_page();
    build_county_page();
    build_buttons(top);
    // Comes last, since it uses controls from the pages and the button row, yet before load(), so
    // that a position filled in there is coloured too.
    connect_controls();
}

void frm_gps::build_gps_page(const QColor& pale_cyan) {
    auto* gps = new QWidget;
    auto* g = new QGridLayout(gps);
    chk_gps = new QCheckBox(QStringLiteral("Enable GPS based Scanning:"), gps);
    txt_lat = new QLineEdit(gps);
    txt_long = new QLineEdit(gps);
    cmb_range = range_list(gps);
    g->addWidget(chk_gps, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Latitude:"), gps), 1, 0);
    g->addWidget(txt_lat, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Longitude:"), gps), 2, 0);
    g->addWidget(txt_long, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Range:"), gps), 3, 0);
    g->addWidget(cmb_range, 3, 1);
    auto* gb = new QHBoxLayout;
    cmd_copy = button(QStringLiteral("Copy GPS"), {}, gps);
    cmd_paste = button(QStringLiteral("Paste GPS"), {}, gps);
    cmd_use_home = button(QStringLiteral("Use Home"), {}, gps);
    cmd_clear = button(QStringLiteral("Clear"), kLightRed, gps);
    cmd_map = button(QStringLiteral("Show Map"), pale_cyan, gps);
    for (QPushButton* b : {cmd_copy, cmd_paste, cmd_use_home, cmd_clear, cmd_map}) gb->addWidget(b);
    g->addLayout(gb, 4, 0, 1, 2);
    SSTab1->addTab(gps, QStringLiteral("GPS:"));
}

void frm_gps::build_home_page(const QColor& pale_cyan) {
    auto* home = new QWidget;
    auto* h = new QGridLayout(home);
    home_lat = new QLineEdit(QStringLiteral("0"), home);
    home_long = new QLineEdit(QStringLiteral("0"), home);
    home_range = range_list(home);
    cmd_home_map = button(QStringLiteral("Show Map"), pale_cyan, home);
    h->addWidget(new QLabel(QStringLiteral("Latitude:"), home), 0, 0);
    h->addWidget(home_lat, 0, 1);
    h->addWidget(new QLabel(QStringLiteral("Longitude:"), home), 1, 0);
    h->addWidget(home_long, 1, 1);
    h->addWidget(new QLabel(QStringLiteral("Range:"), home), 2, 0);
    h->addWidget(home_range, 2, 1);
    h->addWidget(cmd_home_map, 3, 1);
    SSTab1->addTab(home, QStringLiteral("Home:"));
}

void frm_gps::build_default_page() {
    auto* defaults = new QWidget;
    auto* d = new QGridLayout(defaults);
    d->addWidget(
        new QLabel(QStringLiteral("Apply these settings to all new sites/groups:"), defaults), 0, 0,
        1, 2);
    // The order is that of the shell's def_ena: 0 enables scanning, 1 to 3 stand for latitude,
    // longitude and range, and load() and ok() rely on it. Check i sits in row i + 1, which puts
    // checks 1 to 3 beside the boxes in rows 2 to 4.
    const char* checks[] = {"Enable GPS Scanning", "Latitude:", "Longitude:", "Range:"};
    for (int i = 0; i < 4; ++i) {
        chk_def[i] = new QCheckBox(QString::fromLatin1(checks[i]), defaults);
        d->addWidget(chk_def[i], i + 1, 0);
    }
    def_lat_box = new QLineEdit(defaults);
    def_long_box = new QLineEdit(defaults);
    def_range_box = new QLineEdit(defaults);
    d->addWidget(def_lat_box, 2, 1);
    d->addWidget(def_long_box, 3, 1);
    d->addWidget(def_range_box, 4, 1);
    SSTab1->addTab(defaults, QStringLiteral("Default:"));
}

void frm_gps::build_county_page() {
    auto* county = new QWidget;
    auto* c = new QGridLayout(county);
    Combo3 = new QComboBox(county);
    cmd_set_default = button(QStringLiteral("Set As Default"), {}, county);
    cmd_apply = button(QStringLiteral("Apply To Grp/Site"), {}, county);
    c->addWidget(new QLabel(QStringLiteral("County Centre GPS data:"), county), 0, 0, 1, 2);
    c->addWidget(Combo3, 1, 0, 1, 2);
    c->addWidget(cmd_set_default, 2, 0);
    c->addWidget(cmd_apply, 2, 1);
    SSTab1->addTab(county, QStringLiteral("County:"));
}

void frm_gps::build_buttons(QVBoxLayout* top) {
    auto* buttons = new QHBoxLayout;
    cmd_search = button(QStringLiteral("GPS search"), QColor(128, 255, 255), this);
    cmd_cancel = button(QStringLiteral("Cancel"), kLightRed, this);
    cmd_ok = button(QStringLiteral("Ok"), QColor(192, 255, 192), this);
    for (QPushButton* b : {cmd_search, cmd_cancel, cmd_ok}) buttons->addWidget(b);
    top->addLayout(buttons);
}

void frm_gps::connect_controls() {
    // Key filters act on typing. Text set by load(), Paste GPS or the county buttons does not pass
    // them, so ok() still checks the position.
    install_key_filter(cmb_range->lineEdit(), filter_decimal_key);
    for (QWidget* box : {static_cast<QWidget*>(txt_lat), static_cast<QWidget*>(txt_long),
                         static_cast<QWidget*>(home_lat), static_cast<QWidget*>(home_long),
                         static_cast<QWidget*>(home_range->lineEdit())})
        install_key_filter(box, filter_decimal_key2);

    connect(txt_lat, &QLineEdit::textChanged, this, [this] { colour_latitude(); });
    connect(txt_long, &QLineEdit::textChanged, this, [this] { colour_longitude(); });
    connect(cmd_copy, &QPushButton::clicked, this, [this] { copy_gps(); });
    connect(cmd_paste, &QPushButton::clicked, this, [this] { paste_gps(); });
    connect(cmd_use_home, &QPushButton::clicked, this, [this] { use_home(); });
    connect(cmd_clear, &QPushButton::clicked, this, [this] { clear_position(); });
    connect(cmd_map, &QPushButton::clicked, this, [this] { show_map(false); });
    connect(cmd_home_map, &QPushButton::clicked, this, [this] { show_map(true); });
    connect(cmd_set_default, &QPushButton::clicked, this, [this] { set_as_default(); });
    connect(cmd_apply, &QPushButton::clicked, this, [this] { apply_to_target(); });
    connect(cmd_search, &QPushButton::clicked, this, [this] { gps_search(); });
    connect(cmd_cancel, &QPushButton::clicked, this, [this] { cancel(); });
    connect(cmd_ok, &QPushButton::clicked, this, [this] { ok(); });
}

void frm_gps::load(const QString& county_file) {
    EditorState& e = editor_;
    // Cleared for this run; cancel() sets it, which lets the opener tell how the window was left.
    e.gps_cancelled = false;
    // centres_ must stay the list that filled Combo3, as the county buttons look the chosen entry
    // up in it.
    centres_ = fill_county_box(Combo3, county_file);
    if (auto* box = target_control<QLineEdit>(editor_, "lat_text")) txt_lat->setText(box->text());
    if (auto* box = target_control<QLineEdit>(editor_, "long_text")) txt_long->setText(box->text());
    const ShellState& s = shell_;
    // The shell keeps the default position in another notation than the boxes show; ok() converts
    // it back.
    def_lat_box->setText(dms_to_decimal(s.def_lat, 0));
    def_long_box->setText(dms_to_decimal(s.def_long, 1));
    def_range_box->setText(s.def_range);
    for (int i = 0; i < 4; ++i) chk_def[i]->setChecked(s.def_ena[i] == 1);
    if (auto* box = target_control<QLineEdit>(editor_, "range"))
        cmb_range->setEditText(box->text());
    if (auto* box = target_control<QCheckBox>(editor_, "check_gps"))
        chk_gps->setChecked(box->isChecked());
    home_lat->setText(
        settings_.get_setting(QStringLiteral("home_lat"), QStringLiteral("x"), kSection));
    home_long->setText(
        settings_.get_setting(QStringLiteral("home_long"), QStringLiteral("x"), kSection));
    home_range->setEditText(
        settings_.get_setting(QStringLiteral("home_range"), QStringLiteral("x"), kSection));
}

void frm_gps::colour_latitude() {
    const QString t = txt_lat->text();
    if (t.isEmpty()) return;  // an emptied box keeps its warning
    const double v = val(t);
    // 90 and -90 themselves pass; 90.5 turns the box red. This is a warning alone: the value is
    // held to its limits in ok().
    set_background(txt_lat, v > 90 || v < -90 ? kLightRed : QApplication::palette().base().color());
}

void frm_gps::colour_longitude() {
    // Empty text is not left out here, so the colour is set anew at each change.
    const double v = val(txt_long->text());
    set_background(txt_long,
                   v > 180 || v < -180 ? kLightRed : QApplication::palette().base().color());
}

// The clip lives in the editor state, not in this window or the system clipboard, so a later
// window for another target can paste from it.
void frm_gps::copy_gps() {
    EditorState& e = editor_;
    e.gps_clip_lat = txt_lat->text();
    e.gps_clip_long = txt_long->text();
    e.gps_clip_range = cmb_range->currentText();
    e.gps_clip_ena = chk_gps->isChecked() ? 1 : 0;
}

// Empty clip texts leave their boxes alone, but the check box follows the clip in either case: a
// value other than 1 unticks it.
void frm_gps::paste_gps() {
    const EditorState& e = editor_;
    if (!e.gps_clip_lat.isEmpty()) txt_lat->setText(e.gps_clip_lat);
    if (!e.gps_clip_long.isEmpty()) txt_long->setText(e.gps_clip_long);
    if (!e.gps_clip_range.isEmpty()) cmb_range->setEditText(e.gps_clip_range);
    chk_gps->setChecked(e.gps_clip_ena == 1);
}

// Takes the home boxes as they stand now, stored or not, skips empty ones and switches GPS
// scanning on.
void frm_gps::use_home() {
    if (!home_lat->text().isEmpty()) txt_lat->setText(home_lat->text());
    if (!home_long->text().isEmpty()) txt_long->setText(home_long->text());
    if (!home_range->currentText().isEmpty()) cmb_range->setEditText(home_range->currentText());
    chk_gps->setChecked(true);
}

// The range and the enable box are kept. A latitude marked red stays red, since colour_latitude()
// returns on empty text.
void frm_gps::clear_position() {
    txt_lat->clear();
    txt_long->clear();
}

void frm_gps::show_map(bool home) {
    if (home)
        open_web_page(map_url(home_lat->text(), home_long->text()));
    else
        open_web_page(map_url(txt_lat->text(), txt_long->text()));
}

// Fills the Default tab from the chosen county; without a valid position nothing changes. The
// shell gets the values when ok() runs, so Cancel drops them.
void frm_gps::set_as_default() {
    const auto position = selected_county_position(Combo3, centres_);
    if (!position) return;
    def_lat_box->setText(position->first);
    def_long_box->setText(position->second);
    // The county position carries no range, so a fixed 25 is filled in.
    def_range_box->setText(QStringLiteral("25"));
    for (QCheckBox* c : chk_def) c->setChecked(true);
}

// Changes just the boxes of the GPS tab; the target form gets them in ok().
void frm_gps::apply_to_target() {
    const auto position = selected_county_position(Combo3, centres_);
    if (!position) return;
    txt_lat->setText(position->first);
    txt_long->setText(position->second);
    cmb_range->setEditText(QStringLiteral("25"));
    chk_gps->setChecked(true);
}

void frm_gps::gps_search() {
    show_window(windows_, QStringLiteral("frm_gpslookup"), true);
}

// Escape in a QDialog ends here, so it takes the same steps as the Cancel button.
void frm_gps::reject() {
    cancel();
}

void frm_gps::cancel() {
    editor_.gps_cancelled = true;
    closing_steps();
    // The base class is named on purpose: a plain reject() would call cancel() again without end.
    QDialog::reject();
}

void frm_gps::ok() {
    // A position reaches a comma-separated record: only plain numbers may leave.
    for (QLineEdit* box : {txt_lat, txt_long}) {
        // Checked with commas read as points, so "12,5" passes, and so does empty text. A refusal
        // comes before anything is written: the window stays open and the target is unchanged.
        const QString t = with_points(box->text());
        if (!t.isEmpty() && !is_decimal_text(t)) {
            beep();
            box->setFocus();
            return;
        }
    }
    // The limits read the number up to its decimal sign: a comma must be a point by then, or
    // "90,5" would pass as 90.
    txt_lat->setText(clamp_latitude(with_points(txt_lat->text())));
    txt_long->setText(clamp_longitude(with_points(txt_long->text())));
    cmb_range->setEditText(clamped_range(cmb_range->currentText()));
    home_range->setEditText(clamped_range(home_range->currentText()));
    def_range_box->setText(clamped_range(def_range_box->text()));

    if (auto* box = target_control<QLineEdit>(editor_, "lat_text")) box->setText(txt_lat->text());
    if (auto* box = target_control<QLineEdit>(editor_, "long_text")) box->setText(txt_long->text());
    if (auto* box = target_control<QLineEdit>(editor_, "range"))
        box->setText(cmb_range->currentText());
    if (auto* box = target_control<QCheckBox>(editor_, "check_gps"))
        box->setChecked(chk_gps->isChecked());

    ShellState& s = shell_;
    s.def_lat = decimal_to_dms(def_lat_box->text(), 2);
    s.def_long = decimal_to_dms(def_long_box->text(), 3);
    s.def_range = def_range_box->text();
    for (int i = 0; i < 4; ++i) s.def_ena[i] = chk_def[i]->isChecked() ? 1 : 0;
    // Done on each Ok, without comparing old and new values.
    mark_current_system_changed(list_);
    closing_steps();
    accept();
}

void frm_gps::closing_steps() {
    // A second call does nothing, so the home values are limited and saved once per window.
    if (closed_) return;
    closed_ = true;
    QString lat = home_lat->text();
    QString lon = home_long->text();
    QString range = home_range->currentText();
    clamp_number_text(lat, -90, 90, 0);
    clamp_number_text(lon, -180, 180, 0);
    // An empty coordinate is stored as "0", while an empty range stays empty and skips the clamp.
    if (lat.isEmpty()) lat = QStringLiteral("0");
    if (lon.isEmpty()) lon = QStringLiteral("0");
    if (!range.isEmpty()) clamp_number_text(range, 0, 150, 1);
    home_lat->setText(with_points(lat));
    home_long->setText(with_points(lon));
    home_range->setEditText(range);
    settings_.save_setting(QStringLiteral("home_lat"), home_lat->text(), kSection);
    settings_.save_setting(QStringLiteral("home_long"), home_long->text(), kSection);
    settings_.save_setting(QStringLiteral("home_range"), range, kSection);
}
