#include "vc/link/reply_handling.h"

#include <QFile>
#include <QTimer>

#include "platform/prompter.h"
#include "platform_serial/serial_control.h"
#include "vc/link/link_controller.h"

VcReplyHandling::VcReplyHandling(VcWindowState& state, VcLinkController& link, QObject* parent)
    : QObject(parent), state_(state), link_(link) {
    const auto make = [this](int ms, bool single_shot) {
        auto* t = new QTimer(this);
        t->setInterval(ms);
        t->setSingleShot(single_shot);
        return t;
    };
    // The busy delay and the delay log stop at their tick, as the hit logger's do: left to
    // repeat they would wake an idle window four times a second for nothing.
    busydelay_ = make(250, true);
    delaylog_ = make(5000, true);
    timer16_ = make(1000, false);
    connect(&link_, &VcLinkController::reply_received, this,
            [this](int step, const QByteArray& reply) {
                Q_EMIT reply_arrived();
                if (refused_) return;
                apply(handle_reply(state_, step, reply), step);
            });
    connect(&link_, &VcLinkController::information_text, this,
            [this](const QByteArray& text, bool complete) {
                Q_EMIT reply_arrived();
                // A part of the document changes nothing, and needs not even the time read.
                if (refused_ || !complete) return;
                apply(handle_information(state_, text, complete, QDateTime::currentDateTime()),
                      poll_step::kInformation);
            });
    connect(&link_, &VcLinkController::poll_sent, this, [this](int step) {
        if (state_.model == VcModel::Sds) state_.poll_step_text = QByteArray::number(step);
        Q_EMIT poll_step_written(step);
    });
    connect(&link_, &VcLinkController::start_requested, this, [this] {
        if (state_.model == VcModel::Sds) state_.layout_shown = -1;
    });
    connect(&link_, &VcLinkController::caption_changed, this, &VcReplyHandling::caption_changed);
}

void VcReplyHandling::set_data_folder(const QString& folder) {
    state_.options.data_folder = folder;
    link_.set_error_log_path(folder.isEmpty() ? QString()
                                              : folder + QStringLiteral("/comerrorlog.txt"));
}

void VcReplyHandling::Picture5_DblClick() {
    state_.port_controls_visible = true;
    state_.marker_keys_visible = false;
    link_.stop();
    Q_EMIT state_changed(-1);
}

void VcReplyHandling::apply(const VcReplyEffects& e, int poll_step) {
    if (!e.port_output.isEmpty()) link_.write(e.port_output);
    if (e.stop_busydelay) busydelay_->stop();
    if (e.stop_delaylog) delaylog_->stop();
    // A running countdown is kept, as with every timer the link starts.
    if (e.start_busydelay && !busydelay_->isActive()) busydelay_->start();
    if (e.start_timer16 && !timer16_->isActive()) timer16_->start();
    for (const VcLogRecord& r : e.logs) {
        if (state_.options.data_folder.isEmpty()) break;
        QFile f(state_.options.data_folder + u'/' + r.file_name);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write(r.bytes);
    }
    if (!e.caption.isEmpty()) Q_EMIT caption_changed(e.caption);
    if (e.stop_busydelay || e.start_busydelay) Q_EMIT activity_reported(e.stop_busydelay);
    Q_EMIT state_changed(poll_step);
    if (e.refuse && !refused_) {
        refused_ = true;
        // The link stops before the message, so no poll or reply runs while it is open.
        link_.stop();
        busydelay_->stop();
        delaylog_->stop();
        timer16_->stop();
        msg_box(state_.refusal_message);
        // The window closes after the reply tick that got here has returned: closing deletes
        // the link whose tick is still on the stack.
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT close_requested(); }, Qt::QueuedConnection);
    }
}
