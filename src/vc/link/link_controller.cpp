#include "vc/link/link_controller.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include "core/settings_store.h"
#include "platform/prompter.h"
#include "platform_serial/serial_control.h"
#include "vc/link/commands.h"

namespace {

constexpr int kStartPauseMs = 500;
constexpr int kWakePauseMs = 200;
constexpr int kPortRestoreMs = 500;
constexpr int kPollCounterWrap = 56;

QTimer* make_timer(QObject* parent, int interval_ms, bool single_shot = false) {
    auto* t = new QTimer(parent);
    t->setInterval(interval_ms);
    t->setSingleShot(single_shot);
    t->setTimerType(Qt::PreciseTimer);
    return t;
}

}  // namespace

VcLinkPolicy VcLinkPolicy::sds() {
    VcLinkPolicy p;
    p.model = VcModel::Sds;
    p.poll_ms = 75;
    p.poll_ms_gps = 200;
    p.reply_ms = 50;
    p.section = QStringLiteral("vc_sds");
    p.port_setting = QStringLiteral("comport_sds");
    p.logs_silence = true;
    return p;
}

VcLinkPolicy VcLinkPolicy::bcd() {
    VcLinkPolicy p;
    p.model = VcModel::Bcd;
    p.poll_ms = 50;
    p.poll_ms_gps = 50;
    p.reply_ms = 10;
    p.section = QStringLiteral("vc");
    p.port_setting = QStringLiteral("comport");
    p.open_caption = QStringLiteral("Zorm536PRO ");
    return p;
}

int stored_port_number(const QString& stored) {
    static const QRegularExpression form(QStringLiteral("^(?:usb/com|com)([0-9]{1,2})$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(stored.trimmed());
    if (!m.hasMatch()) return 0;
    return m.captured(1).toInt();
}

QString stored_port_path(const QString& stored, const QStringList& table) {
    if (stored.isEmpty()) return {};
    if (table.contains(stored)) return stored;
    const int n = stored_port_number(stored);
    if (n < 1 || n > table.size()) return {};
    return table[n - 1];
}

VcLinkController::VcLinkController(const VcLinkPolicy& policy, SettingsStore& settings,
                                   QObject* parent)
    : QObject(parent), policy_(policy), settings_(settings), port_(new SerialControl(this)) {
    poll_timer_ = make_timer(this, policy_.poll_ms);
    reply_timer_ = make_timer(this, policy_.reply_ms);
    watchdog_ = make_timer(this, policy_.watchdog_ms);
    continuation_ = make_timer(this, kStartPauseMs, true);
    connect(poll_timer_, &QTimer::timeout, this, &VcLinkController::Timer1_Timer);
    connect(reply_timer_, &QTimer::timeout, this, &VcLinkController::Timer10_Timer);
    // The reply tick runs after a poll and whenever bytes come in, until a tick finds nothing
    // new or the reply is handled, so a scanner that has answered, or says nothing, costs no
    // wake-ups until the next poll. The first tick of a burst comes at once: a tick is due at
    // any phase of an arrival anyway, and waiting a whole interval could let the next poll
    // throw the reply away. Queued, so the reply is handled outside the port's own notification.
    connect(
        port_, &SerialControl::bytes_arrived, this,
        [this] {
            if (!replies_armed_ || reply_timer_->isActive()) return;
            reply_timer_->start();
            Timer10_Timer();
        },
        Qt::QueuedConnection);
    connect(watchdog_, &QTimer::timeout, this, &VcLinkController::Timer2_Timer);
    port_restore_ = make_timer(this, kPortRestoreMs, true);
    connect(port_restore_, &QTimer::timeout, this, &VcLinkController::Timer9_Timer);
    connect(continuation_, &QTimer::timeout, this, [this] {
        if (wake_pending_)
            finish_wake();
        else if (start_pending_)
            finish_start();
    });
}

VcLinkController::~VcLinkController() = default;

bool VcLinkController::linked() const {
    return poll_timer_->isActive() && replies_armed_;
}

bool VcLinkController::reply_tick_running() const {
    return reply_timer_->isActive();
}

bool VcLinkController::watchdog_running() const {
    return watchdog_->isActive();
}

int VcLinkController::watchdog_remaining_ms() const {
    return watchdog_->isActive() ? watchdog_->remainingTime() : -1;
}

void VcLinkController::arm_replies() {
    replies_armed_ = true;
    reply_timer_->start();
}

void VcLinkController::disarm_replies() {
    replies_armed_ = false;
    reply_timer_->stop();
}

void VcLinkController::start_if_stopped(QTimer* timer) {
    // A running countdown is kept: the watchdog measures silence since the first unanswered poll.
    if (!timer->isActive()) timer->start();
}

void VcLinkController::send_com(const QByteArray& command) {
    if (!port_->port_open()) return;
    write(command + '\r');
}

void VcLinkController::write(const QByteArray& bytes) {
    // The device behind the chosen name may be another scanner now: it is sent nothing it
    // could act on until it has said which it is.
    if (confirming_model_) return;
    port_->output(bytes);
}

void VcLinkController::scanports() {
    // Every number the table holds a path for; the port's own choice is left alone.
    const qsizetype count = port_->ports().size();
    port_present_.fill(0);
    for (int n = 1; n <= SerialControl::kMaxPorts; ++n) port_present_[n] = n <= count ? 1 : 0;
}

void VcLinkController::Label5_Click(int index) {
    if (index == 0) send_com("KEY,V,P");
    if (index == 1) send_com("KEY,Q,P");
}

void VcLinkController::Label5_DblClick(int index) {
    if (index == 0) send_com("VOL,0");
    if (index == 1) send_com("SQL,0");
    if (index != 2) return;
    start_enabled_ = false;
    port_->refresh_ports();
    scanports();
    QList<int> found;
    for (int n = 1; n <= SerialControl::kMaxPorts; ++n)
        if (port_present_[n] == 1) found << n;
    set_port_list(found);
    start_enabled_ = true;
    choose_stored_port();
    Q_EMIT port_list_changed();
}

void VcLinkController::set_port_list(const QList<int>& numbers) {
    const QStringList table = port_->ports();
    port_list_ = {{QStringLiteral("select"), 0}};
    for (int n : numbers)
        if (n >= 1 && n <= table.size()) port_list_ << VcPortEntry{table[n - 1], n};
    choose_port_entry(0);
}

void VcLinkController::choose_port_entry(int index) {
    if (index < 0 || index >= port_list_.size()) index = 0;
    port_list_index_ = index;
    chosen_port_ = index < port_list_.size() ? port_list_[index].number : 0;
    chosen_path_ = index > 0
                       ? SerialControl::stable_path(port_list_[index].text, policy_.stable_names)
                       : QString();
}

void VcLinkController::set_chosen_port(int port_number) {
    chosen_port_ = port_number;
    chosen_path_ =
        SerialControl::stable_path(port_->path_of_number(port_number), policy_.stable_names);
}

void VcLinkController::load_ports() {
    // The user writes this list by hand, perhaps with ";" between its paths.
    port_->set_extra_ports(
        settings_.keep_setting_list(QStringLiteral("extra_ports"), QStringLiteral("com")));
    QList<int> all;
    const qsizetype count = port_->refresh_ports().size();
    for (int n = 1; n <= count; ++n) all << n;
    set_port_list(all);
    start_enabled_ = false;
    port_restore_->start();
    Q_EMIT port_list_changed();
}

bool VcLinkController::port_restore_pending() const {
    return port_restore_->isActive();
}

void VcLinkController::Timer9_Timer() {
    port_restore_->stop();
    choose_port_entry(0);
    start_enabled_ = true;
    choose_stored_port();
    Q_EMIT port_list_changed();
}

QString VcLinkController::stored_port() const {
    return settings_.get_setting(policy_.port_setting, QStringLiteral("x"), policy_.section);
}

void VcLinkController::choose_stored_port() {
    const QString path = stored_port_path(stored_port(), port_->ports());
    if (path.isEmpty()) return;
    for (qsizetype i = 1; i < port_list_.size(); ++i)
        if (port_list_[i].text == path) choose_port_entry(static_cast<int>(i));
}

void VcLinkController::store_port() const {
    if (port_list_index_ > 0 && port_list_index_ < port_list_.size())
        settings_.save_setting(policy_.port_setting, port_list_[port_list_index_].text,
                               policy_.section);
}

void VcLinkController::pause_for_analyse_log() {
    paused_for_log_ = true;
    poll_timer_->stop();
    disarm_replies();
    watchdog_->stop();
}

void VcLinkController::resume_after_analyse_log() {
    paused_for_log_ = false;
    poll_timer_->start();
    arm_replies();
    watchdog_->start();
}

void VcLinkController::Command1_Click() {
    start(false);
}

void VcLinkController::start(bool confirm_model) {
    if (chosen_port_ <= 0) {
        beep();
        return;
    }
    confirming_model_ = confirm_model;
    Q_EMIT start_requested();
    awaiting_reply_ = true;
    poll_timer_->stop();
    disarm_replies();
    if (port_->port_open()) port_->set_port_open(false);
    port_->set_port_path(chosen_path_);
    port_->set_settings(QStringLiteral("115200,n,8,1"));
    port_->set_read_length(0);
    port_->clear_error();
    if (!policy_.open_caption.isEmpty()) Q_EMIT caption_changed(policy_.open_caption);
    // A Start during a pending pause begins that pause again, once: the timer restarts.
    wake_pending_ = false;
    start_pending_ = true;
    continuation_->start(kStartPauseMs);
}

void VcLinkController::finish_start() {
    start_pending_ = false;
    // Only the opening's own failure counts: a write to the closed port during the pause (a
    // key written straight to the port) leaves an error of its own behind.
    port_->clear_error();
    port_->set_port_open(true);
    const int error = port_->error_number();
    if (error > SerialControl::kErrorBase) {
        beep();
        port_->set_port_open(false);
        awaiting_reply_ = false;
        Q_EMIT caption_changed(QStringLiteral("usb/comport error: ") + QString::number(error));
        return;
    }
    awaiting_reply_ = false;
    // A reopening that was under way when the analyse logger began leaves the port to it.
    if (paused_for_log_) return;
    poll_timer_->start(use_gps_port_ && policy_.model == VcModel::Sds ? policy_.poll_ms_gps
                                                                      : policy_.poll_ms);
    arm_replies();
}

void VcLinkController::Timer1_Timer() {
    // Setting the interval restarts the timer even when it stays the same: only a new one is set.
    const int poll_ms = use_gps_port_ ? policy_.poll_ms_gps : policy_.poll_ms;
    if (policy_.model == VcModel::Sds && poll_timer_->interval() != poll_ms)
        poll_timer_->setInterval(poll_ms);
    // What is left of the previous reply is lost: the poll never waits for it.
    port_->set_input_count(0);
    port_->input();
    reply_buffer_.clear();
    if (poll_counter_ > kPollCounterWrap) poll_counter_ = 1;
    const auto cycle = VcPollCycle(policy_.model);
    static constexpr VcPoll kModelPoll = {"MDL", poll_step::kModel};
    const VcPoll& poll =
        confirming_model_ ? kModelPoll : cycle[next_poll_index(policy_.model, poll_step_)];
    port_->output(VcCommand({poll.command}));
    poll_step_ = poll.poll_step;
    ++poll_counter_;
    Q_EMIT poll_sent(poll_step_);
    awaiting_reply_ = true;
    if (replies_armed_) start_if_stopped(reply_timer_);
    start_if_stopped(watchdog_);
}

void VcLinkController::Timer10_Timer() {
    if (!port_->port_open()) return;
    const QByteArray fresh = port_->input();
    // A tick that finds nothing new rests: arriving bytes start it again, so a silent scanner
    // or one still composing its answer costs no wake-ups.
    if (fresh.isEmpty()) reply_timer_->stop();
    append_reply_bytes(reply_buffer_, fresh);
    if (reply_buffer_.isEmpty()) return;
    if (confirming_model_) {
        if (auto reply = take_reply(reply_buffer_, "MDL,")) confirm_model(*reply);
        return;
    }

    if (poll_step_ == poll_step::kInformation) {
        const bool complete = reply_buffer_.contains("</ScannerInfo>");
        if (policy_.model == VcModel::Sds) {
            // The information document stays in the buffer until the next poll; every tick
            // with text counts as an answer.
            awaiting_reply_ = false;
            watchdog_->stop();
            Q_EMIT information_text(reply_buffer_, complete);
            return;
        }
        if (complete) handle(reply_buffer_);
        return;
    }
    // The BCD window asks for FQK and never reads the answer.
    if (policy_.model == VcModel::Bcd && poll_step_ == poll_step::kBcdFrequency) return;
    const auto cycle = VcPollCycle(policy_.model);
    const char* word = nullptr;
    for (const VcPoll& p : cycle)
        if (p.poll_step == poll_step_) word = p.command;
    if (!word) return;
    if (auto reply = take_reply(reply_buffer_, QByteArray(word) + ',')) {
        if (poll_step_ == poll_step::kStatus) silence_count_ = 0;
        handle(*reply);
        return;
    }
    if (poll_step_ == poll_step::kStatus) {
        if (auto ack = take_reply(reply_buffer_, "KEY,OK")) handle(*ack);
    }
}

void VcLinkController::confirm_model(const QByteArray& reply) {
    const QByteArray name = model_name_of(reply).value_or(QByteArray());
    const bool chosen = linked_model_.isEmpty() ? !model_of_other_window(policy_.model, name)
                                                : name == linked_model_;
    if (chosen) {
        confirming_model_ = false;
        handle(reply);
        // The cycle begins again with the status poll.
        poll_step_ = 0;
        return;
    }
    // Another scanner took the device's name: it is let go without a word, and the watchdog,
    // running since the model poll, tries the name again.
    reply_buffer_.clear();
    poll_timer_->stop();
    disarm_replies();
    port_->set_port_open(false);
}

void VcLinkController::handle(const QByteArray& reply) {
    const int step = poll_step_;
    if (step == poll_step::kModel) {
        const std::optional<QByteArray> name = model_name_of(reply);
        if (name && !model_of_other_window(policy_.model, *name)) linked_model_ = *name;
    }
    reply_buffer_.clear();
    awaiting_reply_ = false;
    watchdog_->stop();
    reply_timer_->stop();
    Q_EMIT reply_received(step, reply);
}

void VcLinkController::Timer2_Timer() {
    if (policy_.logs_silence) {
        Q_EMIT caption_changed(QStringLiteral("comm error"));
        beep();
        beep();
        write_error_log();
    }
    awaiting_reply_ = true;
    port_->set_read_length(0);
    poll_timer_->stop();
    disarm_replies();
    if (++silence_count_ > 20) {
        silence_count_ = 1;
        Q_EMIT caption_changed(QStringLiteral("No communication, trying to reset com port."));
    }
    port_->input();
    reply_buffer_.clear();
    poll_step_ = 0;
    awaiting_reply_ = false;
    if (!confirming_model_) port_->output(vc_wake_command());
    start_pending_ = false;
    wake_pending_ = true;
    continuation_->start(kWakePauseMs);
}

void VcLinkController::finish_wake() {
    wake_pending_ = false;
    port_->set_port_open(false);
    start(true);
}

void VcLinkController::stop() {
    confirming_model_ = false;
    awaiting_reply_ = true;
    poll_timer_->stop();
    disarm_replies();
    watchdog_->stop();
    continuation_->stop();
    start_pending_ = wake_pending_ = false;
    if (port_->port_open()) port_->set_port_open(false);
}

void VcLinkController::write_error_log() {
    if (error_log_path_.isEmpty()) return;
    // The log grows at every silent firing without the user asking for it: one older copy is
    // kept and the current file starts afresh past the cap.
    if (QFile::exists(error_log_path_) && QFile(error_log_path_).size() >= kErrorLogCap) {
        QFile::remove(older_log_path(error_log_path_));
        QFile::rename(error_log_path_, older_log_path(error_log_path_));
    }
    QFile file(error_log_path_);
    if (!file.open(QIODevice::Append)) return;
    const QDateTime now = QDateTime::currentDateTime();
    QByteArray record;
    record += "Error log: " + now.toString(QStringLiteral("HH:mm:ss")).toLatin1() + " / " +
              now.toString(QStringLiteral("MM-dd-yyyy")).toLatin1() + "\r\n";
    record += "1:" + QByteArray::number(poll_step_) + "\r\n";
    record += "2:" + QByteArray::number(poll_counter_) + "\r\n";
    record += "3:" + QByteArray::number(reply_buffer_.size()) + "\r\n";
    record += "4:" + QByteArray::number(silence_count_) + "\r\n";
    record += "5:" + QByteArray::number(port_->input_count()) + "\r\n";
    record += QByteArray("6:") + (awaiting_reply_ ? "True" : "False") + "\r\n";
    record += "7:" + reply_buffer_ + "\r\n";
    file.write(record);
}
