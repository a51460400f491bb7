#pragma once
// The import window's guard of its step controls: each keeps the enabled state the window last
// meant for it, and shows it only while no step runs, so that a click cannot start a second
// step while the first waits for the service.

#include <QHash>
#include <QObject>

class QWidget;

class ImportStepGuard : public QObject {
    Q_OBJECT
  public:
    explicit ImportStepGuard(QObject* parent = nullptr) : QObject(parent) {}

    // The state meant for a control, shown at once unless a step runs.
    void enable(QWidget* w, bool on);
    // A control guarded from now on, meant enabled, its state left as it is.
    void guard(QWidget* w);
    bool meant_enabled(QWidget* w) const { return intended_.value(w); }

    // Steps nest; the last one's end shows the meant states, queued, so that a click that
    // waited behind the step meets the controls still disabled.
    void begin();
    void end();
    bool busy() const { return depth_ > 0; }

  private:
    void apply();

    int depth_ = 0;
    QHash<QWidget*, bool> intended_;
};
