#pragma once
// The keyboard shortcuts of a virtual-control window: one event filter sees every key pressed
// in the window before the control with the focus does, turns it into the grid's key-down code
// and hands the shortcut's key name on. A key typed into a text box or list of the window is
// that control's alone (Enter in the quick-search box must not also press "E").

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "vc/link/poll_cycle.h"

class QWidget;

class KeyPreview : public QObject {
    Q_OBJECT
  public:
    KeyPreview(QWidget* window, VcModel model, std::function<void(const QString&)> on_key);
    ~KeyPreview() override;

    // Whether a widget takes typed keys for itself (text boxes, lists, spin boxes).
    static bool takes_typing(const QWidget* w);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> window_;
    VcModel model_;
    std::function<void(const QString&)> on_key_;
};
