// The hit log, recorder and activity logger pages' share of the virtual-control windows' load
// and close steps: the settings the pages show, the logger's inputs, the log clock, and the
// resize and close steps. The log, recorder and analyse pages are widgets of their own; the
// window answers what they ask here.

#include "vc/log_ui/vc_log_pages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/settings_store.h"
#include "platform/ansi_codec.h"
#include "platform/settings_backend.h"
#include "platform_serial/serial_control.h"
#include "vc/link/link_controller.h"
#include "vc/log/log_commands.h"
#include "vc/log/vc_window_log.h"
#include "vc/log_ui/vc_analyse_page.h"
#include "vc/log_ui/vc_layout.h"
#include "vc/log_ui/vc_log_page.h"
#include "vc/log_ui/vc_recorder_page.h"
#include "vc/log_ui/vc_window.h"

namespace {

constexpr int kTwipsPerPixel = 15;

int px(int twips) {
    return twips / kTwipsPerPixel;
}

// A page widget filling a tab's scrolled page, as the page's own layout would.
void on_page(QWidget* tab_page, QWidget* page) {
    auto* fill = new QVBoxLayout(tab_page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(page);
}

}  // namespace

void set_caption(QLabel* label, const QString& text) {
    label->setText(text);
    label->setToolTip(text);
}

std::function<QSize()>& VcWindow::screen_twips() {
    static std::function<QSize()> f = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize s = screen ? screen->size() : QSize(1024, 768);
        return s * kTwipsPerPixel;
    };
    return f;
}

void VcWindow::build_log_pages() {
    log_page = new VcLogPage(*window_log_, Picture15[0]);
    on_page(Picture15[0], log_page);
    connect(log_page, &VcLogPage::save_requested, this, [this] { Command2_Click(0); });
    connect(log_page, &VcLogPage::clear_requested, this, [this] { Command2_Click(1); });
    connect(log_page, &VcLogPage::search_requested, this,
            [this](int row) { Command2_Click(2, row); });
    build_log_options_page();
    recorder_page = new VcRecorderPage(Picture15[2]);
    on_page(Picture15[2], recorder_page);
    connect(recorder_page, &VcRecorderPage::record_requested, this, &VcWindow::Command12_Click);
    connect(recorder_page, &VcRecorderPage::auto_start_clicked, this, &VcWindow::Check9_Click);
    connect(recorder_page, &VcRecorderPage::folder_choice_requested, this,
            &VcWindow::Command9_Click);
    connect(recorder_page, &VcRecorderPage::open_folder_requested, this,
            &VcWindow::command13_Click);
    connect(recorder_page, &VcRecorderPage::options_changed, this, &VcWindow::options_changed);
    analyse_page = new VcAnalysePage(model_, Picture15[5]);
    on_page(Picture15[5], analyse_page);
    connect(analyse_page, &VcAnalysePage::logging_start_requested, this,
            &VcWindow::Command14_Click);
    connect(analyse_page, &VcAnalysePage::logging_stop_requested, this, &VcWindow::Command15_Click);
    connect(analyse_page, &VcAnalysePage::open_folder_requested, this, &VcWindow::Command16_Click);
    build_view_menu();
}

LogGridModel& VcWindow::log_model() {
    return log_page->model();
}

void VcWindow::Command2_Click(int index) {
    Command2_Click(index, log_page->current_table_row());
}

void VcWindow::Command2_Click(int index, int table_row) {
    LogTable& table = window_log_->table;
    if (index == 0) save_log(table, QDateTime::currentDateTime());
    if (index == 1)
        change_log([&] { clear_log(table, window_log_->logger, window_log_->grid_file_path()); });
    if (index == 2)
        frequency_search(table, table_row, window_log_->session().hooks, sessions_.settings);
    setFocus();
}

void VcWindow::Command9_Click() {
    const QString folder = choose_recording_folder();
    if (folder.isEmpty()) return;
    recorder_page->set_custom_path(folder);
    options_changed();
}

void VcWindow::Command12_Click() {
    change_log([this] { window_log_->recorder.Command12_Click(); });
    draw_log_state();
}

void VcWindow::Check9_Click() {
    options_changed();
    change_log([this] { window_log_->recorder.Check9_Click(); });
}

void VcWindow::command13_Click() {
    open_recordings_folder(window_log_->recorder.options, window_log_->recorder.recordings_folder);
}

void VcWindow::Command14_Click(const QString& site_index, int mode_index) {
    ActivityLogger& a = window_log_->activity;
    a.site_index = site_index;
    a.mode_index = mode_index;
    change_log([&a] { a.Command14_Click(); });
    analyse_page->set_site_index(a.site_index);
}

void VcWindow::Command15_Click() {
    change_log([this] { window_log_->activity.Command15_Click(); });
    analyse_page->set_site_index(window_log_->activity.site_index);
}

void VcWindow::Command16_Click() {
    window_log_->activity.Command16_Click();
}

void VcWindow::load_log() {
    loading_ = true;
    window_log_->load(sessions_.settings);
    const VcLogPolicy& p = window_log_->policy();
    const std::array<int, 15> widths = log_column_widths(p, sessions_.settings);
    // A column shown is never narrower than its header; one the user hid stays hidden.
    QTableView* grid = log_page->loggrid;
    for (int c = 0; c <= LogTable::log_columns; ++c)
        grid->setColumnWidth(
            c, widths[c] > 0 ? std::max(px(widths[c]), grid->horizontalHeader()->sectionSizeHint(c))
                             : 0);
    settings_to_controls();

    const VcWindowPlace place = restore_window_place(p, screen_twips()(), sessions_.settings);
    resize(px(place.width), px(place.height));
    if (place.left || place.top)
        move(place.left ? px(*place.left) : x(), place.top ? px(*place.top) : y());
    view_alignment = restore_view_alignment(p, sessions_.settings);
    mnu_vw1[view_alignment]->setChecked(true);

    for (QCheckBox* box : {Check1, Check6, Check15, Check20})
        if (box) connect(box, &QCheckBox::toggled, this, &VcWindow::options_changed);
    for (QCheckBox* box : Check14)
        if (box) connect(box, &QCheckBox::toggled, this, &VcWindow::options_changed);
    for (QRadioButton* b : Option2)
        connect(b, &QRadioButton::toggled, this, &VcWindow::options_changed);
    for (QComboBox* list : {Combo2, Combo3, Combo5})
        connect(list, &QComboBox::currentIndexChanged, this, &VcWindow::options_changed);
    connect(Check2, &QCheckBox::toggled, this, &VcWindow::options_changed);

    VcWindowLog& s = *window_log_;
    s.logger.dokey1 = [this](const QString& key) { dokey1(key); };
    s.logger.reception_ended = [this] {
        state_.busy = false;
        state_.mini_busy = false;
        // The hit fields were emptied for the logger; the state's copy goes too, or the next
        // reply would bring the ended reception back.
        if (model_ == VcModel::Sds) state_.ldat = {};
    };
    s.recorder.set_caption = [this](const QString& c) { setWindowTitle(c); };
    s.recorder.state_changed = [this] { draw_log_state(); };
    s.activity.port_open = [this] { return link_->port().port_open(); };
    s.activity.write_port = [this](const QByteArray& b) { link_->write(b); };
    s.activity.read_port = [this] { return link_->port().input(); };
    s.activity.set_link_running = [this](bool running) {
        if (running)
            link_->resume_after_analyse_log();
        else
            link_->pause_for_analyse_log();
    };
    loading_ = false;
    options_changed();
    if (recorder_page->Check9->isChecked()) Check9_Click();
    draw_log_state();

    log_clock_ = new QTimer(this);
    log_clock_->setInterval(VcTimerBank::kSliceMs);
    connect(log_clock_, &QTimer::timeout, this, [this] {
        log_tick();
        rest_log_clock();
    });
    log_elapsed_.start();
    rest_log_clock();
}

void VcWindow::settings_to_controls() {
    const VcSettings& st = window_log_->settings;
    for (int i = 0; i < 19; ++i)
        if (Check14[i]) Check14[i]->setChecked(st.extra[size_t(i)]);
    recorder_page->show_settings(st);
    Check10->setChecked(st.xml_support);
    Check10_Click();
    Check1->setChecked(st.log_to_file);
    set_caption(Label10, st.log_path);
    Option2[int(st.quick)]->setChecked(true);
    Check6->setChecked(st.log_subtones);
    Check2->setChecked(st.auto_hide);
    if (st.volume_index >= 0) Combo2->setCurrentIndex(st.volume_index);
    if (st.squelch_index >= 0) Combo3->setCurrentIndex(st.squelch_index);
    Check15->setChecked(st.mini_view);
    Combo5->setCurrentIndex(st.resume_delay_index);
    if (model_ == VcModel::Sds) {
        Check20->setChecked(st.use_gps_port);
        if (st.use_gps_port) Check20->setVisible(true);
    }
}

void VcWindow::controls_to_settings() {
    VcSettings& st = window_log_->settings;
    for (int i = 0; i < 19; ++i)
        if (Check14[i]) st.extra[size_t(i)] = Check14[i]->isChecked();
    recorder_page->take_settings(st);
    st.xml_support = Check10->isChecked();
    st.log_to_file = Check1->isChecked();
    st.log_path = Label10->text();
    st.quick = QuickLog::Off;
    for (int i = 0; i < 4; ++i)
        if (Option2[i]->isChecked()) st.quick = QuickLog(i);
    st.log_subtones = Check6->isChecked();
    st.auto_hide = Check2->isChecked();
    st.volume_index = Combo2->currentIndex();
    st.squelch_index = Combo3->currentIndex();
    st.mini_view = Check15->isChecked();
    st.resume_delay_index = Combo5->currentIndex();
    if (model_ == VcModel::Sds) st.use_gps_port = Check20->isChecked();
}

void VcWindow::options_changed() {
    if (loading_ || closed_) return;
    controls_to_settings();
    window_log_->apply_settings();
}

void VcWindow::copy_inputs() {
    change_log([this] { copy_inputs_now(); });
}

void VcWindow::copy_inputs_now() {
    VcLogInputs& in = window_log_->inputs;
    each_hit_field([](QString& to, const QByteArray& from) { to = decode_ansi(from); }, in.ldat,
                   state_.ldat);
    for (int i = 0; i < 2; ++i) in.ccdata[i] = decode_ansi(state_.ccdata[i]);
    // Most of a status reply's fields are those of the reply before: only the logger reads
    // them, so one decoded from the same bytes is kept.
    const auto& fields = state_.display_fields();
    for (int i = 0; i < display_field::kCount; ++i) {
        const DisplayField f = display_field::reply_field(i);
        if (fields[f] == display_fields_copied_[f]) continue;
        display_fields_copied_[f] = fields[f];
        in.display_fields[f] = decode_ansi(fields[f]);
    }
    in.lbl_freq = decode_ansi(state_.lbl_freq);
    in.signal = QString::number(state_.signal_level);
}

void VcWindow::log_tick() {
    window_log_->advance(int(log_elapsed_.restart()));
    // The logger ends a reception (and a quick log resumes the scan): the marker follows.
    if (!window_log_->inputs.busy && state_.busy) {
        state_.busy = false;
        state_.mini_busy = false;
    }
    // The recorder's controls are redrawn by the recorder's own notice when they change; the
    // activity logger's last line is all a tick can leave new.
    analyse_page->show_activity_line(window_log_->activity.Text20);
}

bool VcWindow::log_clock_running() const {
    return log_clock_ && log_clock_->isActive();
}

bool VcWindow::log_clock_may_rest() const {
    // The tick ends in the window a reception the logger ended.
    if (!window_log_->at_rest() || state_.busy) return false;
    if (!window_log_->logger.busydelay.running()) return true;
    // The busy delay's end of a reception (reception_ended) would find it ended already.
    return !state_.mini_busy && (model_ != VcModel::Sds || state_.ldat.all_empty());
}

void VcWindow::wake_log_clock() {
    // The window's part of the ticks had nothing to do either; it must not run now, after a
    // reply may have changed what it reads.
    if (log_clock_ && !log_clock_->isActive() && !closed_)
        window_log_->advance(int(log_elapsed_.restart()));
}

void VcWindow::rest_log_clock() {
    if (!log_clock_ || closed_) return;
    if (log_clock_may_rest())
        log_clock_->stop();
    else if (!log_clock_->isActive())
        log_clock_->start();
}

void VcWindow::change_log(const std::function<void()>& change) {
    wake_log_clock();
    change();
    rest_log_clock();
}

void VcWindow::draw_log_state() {
    recorder_page->show_recorder(window_log_->recorder);
    analyse_page->show_activity_line(window_log_->activity.Text20);
}

void VcWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (closing == 1 || !window_log_) return;
    const VcResizeRule rule = model_ == VcModel::Sds ? VcResizeRule::sds() : VcResizeRule::bcd();
    const VcResize r = vc_resize(rule, width() * kTwipsPerPixel, height() * kTwipsPerPixel);
    if (r.align) alignview(view_alignment);
}

void VcWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The service-type buttons take their colours again from the new palette.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        service_colours_shown_.fill(-1);
    if (event->type() == QEvent::WindowStateChange && closing != 1 && isMinimized() && Check15 &&
        Check15->isChecked())
        Q_EMIT mini_view_requested();
}

void VcWindow::close_step() {
    if (closed_) return;
    controls_to_settings();
    closed_ = true;
    close_link();
    Q_EMIT close_step_started();
    if (log_clock_) log_clock_->stop();
    const VcLogPolicy& p = window_log_->policy();
    const settings_backend::DeferredSync one_write;
    save_view_alignment(p, view_alignment, sessions_.settings);
    std::array<int, 15> widths{};
    for (int c = 0; c <= LogTable::log_columns; ++c)
        widths[size_t(c)] = log_page->loggrid->columnWidth(c) * kTwipsPerPixel;
    window_log_->close(widths, sessions_.settings);
    const int state = isMinimized() ? 1 : (isMaximized() ? 2 : 0);
    save_window_place(p, state, x() * kTwipsPerPixel, y() * kTwipsPerPixel,
                      height() * kTwipsPerPixel, width() * kTwipsPerPixel, sessions_.settings);
}
