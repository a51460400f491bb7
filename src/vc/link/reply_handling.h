#pragma once
// A window's reply handlers wired to its link controller: each reply the link hands over goes
// through its handler, and the effects are carried out here, the hit logger's timers among them.

#include <QObject>

#include "vc/link/reply_handlers.h"

class QTimer;
class VcLinkController;

class VcReplyHandling : public QObject {
    Q_OBJECT
  public:
    VcReplyHandling(VcWindowState& state, VcLinkController& link, QObject* parent = nullptr);

    VcWindowState& state() { return state_; }
    // Where the debug logs and the watchdog's error log ("comerrorlog.txt") go.
    void set_data_folder(const QString& folder);
    // The hit logger's timers: started and stopped here, their ticks are the hit logger's.
    QTimer* busydelay() const { return busydelay_; }  // 250 ms
    QTimer* delaylog() const { return delaylog_; }    // 5000 ms
    QTimer* Timer16() const { return timer16_; }      // 1000 ms

    // The BCD window's stop action (a double click on the port panel): the port controls
    // come back and the link stops.
    void Picture5_DblClick();

  Q_SIGNALS:
    // A reply, or a part of the information document, came and is not handled yet: what must
    // see the state as the reply found it runs on this signal.
    void reply_arrived();
    // The state changed by a reply of this poll step (-1: by the link itself).
    void state_changed(int poll_step);
    // A poll left, and the state holds its step.
    void poll_step_written(int poll_step);
    void caption_changed(const QString& caption);
    // An activity reply: the scanner receives, or it is silent (the hit logger's busy delay).
    void activity_reported(bool receiving);
    // After the refusal message: the window closes (once).
    void close_requested();

  private:
    void apply(const VcReplyEffects& e, int poll_step);

    VcWindowState& state_;
    VcLinkController& link_;
    QTimer* busydelay_ = nullptr;
    QTimer* delaylog_ = nullptr;
    QTimer* timer16_ = nullptr;
    bool refused_ = false;
};
