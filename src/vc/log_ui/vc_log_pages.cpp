/*
 * Ties the log pages' controls to the window's log, recorder and activity logger. The calls come
 * in the order build, load, begin_close, close: build makes the pages and wires their buttons, and
 * load fills the controls and then starts the clock. From then on a changed option runs
 * options_changed, which reads the whole set of controls into the settings and applies them.
 * loading_ and closed_ shut that path while the controls do not speak for the user. begin_close
 * has to come before close, which reads no option control itself.
 */
#include "vc/log_ui/vc_log_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/settings_store.h"
#include "platform_serial/serial_control.h"
#include "vc/link/link_controller.h"
#include "vc/log/log_commands.h"
#include "vc/log/vc_log_clock.h"
#include "vc/log/vc_window_log.h"
#include "vc/log_ui/path_caption.h"
#include "vc/log_ui/vc_analyse_page.h"
#include "vc/log_ui/vc_log_controls.h"
#include "vc/log_ui/vc_log_options_page.h"
#include "vc/log_ui/vc_log_page.h"
#include "vc/log_ui/vc_recorder_page.h"

namespace {

// An inch has 1440 twips, so this is a screen of 96 pixels to the inch.
constexpr int kTwipsPerPixel = 15;

// A page widget filling a tab's scrolled page, as the page's own layout would.
void on_page(QWidget* tab_page, QWidget* page) {
    auto* fill = new QVBoxLayout(tab_page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(page);
}

}  // namespace

VcLogPages::VcLogPages(VcLogControls& controls, const Session& session, Answers answers)
    : c_(controls), s_(session), answers_(std::move(answers)) {}

// Places 3 and 4 of tab_pages are not used here. The options go straight into tab page 1, which
// needs its own grid beforehand, while the other three pages get a layout from on_page.
// connect_pages comes last because it uses the pages and the Command8 buttons.
void VcLogPages::build(const std::array<QWidget*, 6>& tab_pages) {
    c_.log_page = new VcLogPage(s_.log, tab_pages[0]);
    on_page(tab_pages[0], c_.log_page);
    build_log_options(tab_pages[1], s_.state.model, c_);
    c_.recorder_page = new VcRecorderPage(tab_pages[2]);
    on_page(tab_pages[2], c_.recorder_page);
    c_.analyse_page = new VcAnalysePage(s_.state.model, tab_pages[5]);
    on_page(tab_pages[5], c_.analyse_page);
    connect_pages();
}

void VcLogPages::connect_pages() {
    VcLogPage* log = c_.log_page;
    // Command2_Click uses the row for the search only; save and clear pass it to fit the common
    // signature.
    connect(log, &VcLogPage::save_requested, this,
            [this, log] { Command2_Click(0, log->current_table_row()); });
    connect(log, &VcLogPage::clear_requested, this,
            [this, log] { Command2_Click(1, log->current_table_row()); });
    connect(log, &VcLogPage::search_requested, this, [this](int row) { Command2_Click(2, row); });
    for (int i = 0; i < 2; ++i)
        connect(c_.Command8[i], &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
    VcRecorderPage* rec = c_.recorder_page;
    connect(rec, &VcRecorderPage::record_requested, this, &VcLogPages::Command12_Click);
    connect(rec, &VcRecorderPage::auto_start_clicked, this, &VcLogPages::Check9_Click);
    connect(rec, &VcRecorderPage::folder_choice_requested, this, &VcLogPages::Command9_Click);
    connect(rec, &VcRecorderPage::open_folder_requested, this, [this] {
        open_recordings_folder(s_.log.recorder.options, s_.log.recorder.recordings_folder);
    });
    connect(rec, &VcRecorderPage::options_changed, this, &VcLogPages::options_changed);
    VcAnalysePage* analyse = c_.analyse_page;
    connect(analyse, &VcAnalysePage::logging_start_requested, this, &VcLogPages::Command14_Click);
    connect(analyse, &VcAnalysePage::logging_stop_requested, this, &VcLogPages::Command15_Click);
    connect(analyse, &VcAnalysePage::open_folder_requested, this,
            [this] { s_.log.activity.Command16_Click(); });
}

void VcLogPages::Command2_Click(int index, int table_row) {
    LogTable& table = s_.log.table;
    if (index == 0) save_log(table, QDateTime::currentDateTime());
    if (index == 1)
        s_.clock.change([&] { clear_log(table, s_.log.logger, s_.log.grid_file_path()); });
    if (index == 2) frequency_search(table, table_row, s_.log.session().hooks, s_.settings);
    answers_.log_button_done();
}

// Button 1 deletes the file and returns early, since the path and the settings stay as they are.
// After a choice the label has to be set before options_changed runs, because controls_to_settings
// takes the path from the label's text.
void VcLogPages::Command8_Click(int index) {
    if (index == 1) {
        delete_log_file(s_.log.logger);
        return;
    }
    choose_log_file(s_.log.logger);
    set_caption(c_.Label10, s_.log.logger.log_file_path);
    options_changed();
}

void VcLogPages::Command9_Click() {
    const QString folder = choose_recording_folder();
    // An empty answer means no folder was chosen, and the old one stays.
    if (folder.isEmpty()) return;
    c_.recorder_page->set_custom_path(folder);
    options_changed();
}

void VcLogPages::Command12_Click() {
    s_.clock.change([this] { s_.log.recorder.Command12_Click(); });
    draw_log_state();
}

void VcLogPages::Check9_Click() {
    // The settings are applied first, so the recorder's own handler finds the options as the page
    // shows them.
    options_changed();
    s_.clock.change([this] { s_.log.recorder.Check9_Click(); });
}

void VcLogPages::Command14_Click(const QString& site_index, int mode_index) {
    ActivityLogger& a = s_.log.activity;
    a.site_index = site_index;
    a.mode_index = mode_index;
    s_.clock.change([&a] { a.Command14_Click(); });
    // The box is set from the logger, so it shows the index the logger holds after the start.
    c_.analyse_page->set_site_index(a.site_index);
}

void VcLogPages::Command15_Click() {
    s_.clock.change([this] { s_.log.activity.Command15_Click(); });
    c_.analyse_page->set_site_index(s_.log.activity.site_index);
}

void VcLogPages::load() {
    // The recorder page's options_changed has been connected since build. Without this flag a
    // signal from it during the load would read half-filled controls back over the settings just
    // loaded.
    loading_ = true;
    s_.log.load(s_.settings);
    const std::array<int, 15> widths = log_column_widths(s_.log.policy(), s_.settings);
    // A column shown is never narrower than its header; one the user hid stays hidden.
    QTableView* grid = c_.log_page->loggrid;
    // Stored widths are in twips: 1200 gives 80 pixels, or the header's size hint if that is
    // larger. A stored 0 gives a width of 0, which hides the column in Qt.
    for (int col = 0; col <= LogTable::log_columns; ++col)
        grid->setColumnWidth(col, widths[col] > 0
                                      ? std::max(widths[col] / kTwipsPerPixel,
                                                 grid->horizontalHeader()->sectionSizeHint(col))
                                      : 0);
    settings_to_controls();
    // Connected only after settings_to_controls, so filling the controls does not count as a
    // change. Check20 may be null, hence the test.
    for (QCheckBox* box : {c_.Check1, c_.Check6, c_.Check15, c_.Check20})
        if (box) connect(box, &QCheckBox::toggled, this, &VcLogPages::options_changed);
    for (QCheckBox* box : c_.Check14)
        if (box) connect(box, &QCheckBox::toggled, this, &VcLogPages::options_changed);
    for (QRadioButton* b : c_.Option2)
        connect(b, &QRadioButton::toggled, this, &VcLogPages::options_changed);
    for (QComboBox* list : {c_.Combo2, c_.Combo3, c_.Combo5})
        connect(list, &QComboBox::currentIndexChanged, this, &VcLogPages::options_changed);
    connect(c_.Check2, &QCheckBox::toggled, this, &VcLogPages::options_changed);
    set_session_calls();
    loading_ = false;
    // One call applies the loaded settings as a whole; loading_ has to be false by now or it would
    // do nothing.
    options_changed();
    // A box found checked after the load is handled like a click on it. This too needs loading_
    // cleared, because Check9_Click begins with options_changed.
    if (c_.recorder_page->Check9->isChecked()) Check9_Click();
    draw_log_state();
    // Started last, so that the first tick finds the session calls set and the controls filled.
    s_.clock.start([this] {
        // The recorder's controls are redrawn by the recorder's own notice when they change;
        // the activity logger's last line is all a tick can leave new.
        c_.analyse_page->show_activity_line(s_.log.activity.Text20);
    });
}

// Gives the logger, the recorder and the activity logger their ways back to the window and the
// link. The lambdas keep this object and the link by pointer or reference, so both must live as
// long as the calls can be made. The activity logger works over the link's own port, which is why
// it can also pause and resume the link.
void VcLogPages::set_session_calls() {
    VcWindowLog& s = s_.log;
    s.logger.dokey1 = answers_.dokey1;
    s.logger.reception_ended = [this] {
        s_.state.busy = false;
        s_.state.mini_busy = false;
        // The hit fields were emptied for the logger; the state's copy goes too, or the next
        // reply would bring the ended reception back.
        if (s_.state.model == VcModel::Sds) s_.state.ldat = {};
    };
    s.recorder.set_caption = answers_.set_caption;
    s.recorder.state_changed = [this] { draw_log_state(); };
    VcLinkController& link = s_.link;
    s.activity.port_open = [&link] { return link.port().port_open(); };
    s.activity.write_port = [&link](const QByteArray& b) { link.write(b); };
    s.activity.read_port = [&link] { return link.port().input(); };
    s.activity.set_link_running = [&link](bool running) {
        if (running)
            link.resume_after_analyse_log();
        else
            link.pause_for_analyse_log();
    };
}

void VcLogPages::settings_to_controls() {
    const VcSettings& st = s_.log.settings;
    for (int i = 0; i < 19; ++i)
        if (c_.Check14[i]) c_.Check14[i]->setChecked(st.extra[size_t(i)]);
    c_.recorder_page->show_settings(st);
    c_.Check10->setChecked(st.xml_support);
    // setChecked emits no clicked signal, so the window is told of the XML option by this call.
    answers_.xml_option_clicked();
    c_.Check1->setChecked(st.log_to_file);
    set_caption(c_.Label10, st.log_path);
    // The enum's value is the button's place in Option2; controls_to_settings turns the place back
    // with QuickLog(i), so the two orders must stay the same.
    c_.Option2[int(st.quick)]->setChecked(true);
    c_.Check6->setChecked(st.log_subtones);
    c_.Check2->setChecked(st.auto_hide);
    // A negative index means no level was stored, and the list keeps its present entry. Qt gives
    // -1 for a list with no current entry, so that state survives being saved and loaded.
    if (st.volume_index >= 0) c_.Combo2->setCurrentIndex(st.volume_index);
    if (st.squelch_index >= 0) c_.Combo3->setCurrentIndex(st.squelch_index);
    c_.Check15->setChecked(st.mini_view);
    c_.Combo5->setCurrentIndex(st.resume_delay_index);
    if (s_.state.model == VcModel::Sds) {
        c_.Check20->setChecked(st.use_gps_port);
        // A stored "on" also brings the box into view; "off" leaves its visibility as it was.
        if (st.use_gps_port) c_.Check20->setVisible(true);
    }
}

void VcLogPages::controls_to_settings() {
    VcSettings& st = s_.log.settings;
    for (int i = 0; i < 19; ++i)
        if (c_.Check14[i]) st.extra[size_t(i)] = c_.Check14[i]->isChecked();
    c_.recorder_page->take_settings(st);
    st.xml_support = c_.Check10->isChecked();
    st.log_to_file = c_.Check1->isChecked();
    st.log_path = c_.Label10->text();
    // Set first so that the setting has a value even when none of the four buttons is checked.
    st.quick = QuickLog::Off;
    for (int i = 0; i < 4; ++i)
        if (c_.Option2[i]->isChecked()) st.quick = QuickLog(i);
    st.log_subtones = c_.Check6->isChecked();
    st.auto_hide = c_.Check2->isChecked();
    st.volume_index = c_.Combo2->currentIndex();
    st.squelch_index = c_.Combo3->currentIndex();
    st.mini_view = c_.Check15->isChecked();
    st.resume_delay_index = c_.Combo5->currentIndex();
    if (s_.state.model == VcModel::Sds) st.use_gps_port = c_.Check20->isChecked();
}

void VcLogPages::options_changed() {
    if (loading_ || closed_) return;
    controls_to_settings();
    s_.log.apply_settings();
}

void VcLogPages::draw_log_state() {
    c_.recorder_page->show_recorder(s_.log.recorder);
    c_.analyse_page->show_activity_line(s_.log.activity.Text20);
}

// Reads the controls directly, so the last values are kept without being applied. With closed_ set
// afterwards, signals from controls still alive no longer reach the settings.
void VcLogPages::begin_close() {
    controls_to_settings();
    closed_ = true;
}

void VcLogPages::close() {
    std::array<int, 15> widths{};
    // The pixel widths go back to twips, the reverse of load: 80 pixels give 1200. Widths that are
    // no multiple of 15 are rounded down on the way, 1000 becoming 66 pixels and then 990. A
    // hidden column reports 0 and so stays hidden at the next load.
    for (int col = 0; col <= LogTable::log_columns; ++col)
        widths[size_t(col)] = c_.log_page->loggrid->columnWidth(col) * kTwipsPerPixel;
    s_.log.close(widths, s_.settings);
}
