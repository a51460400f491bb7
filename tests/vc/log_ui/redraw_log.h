#pragma once
// Which widgets of a window get paint events or layout requests while it lives, by object name
// (or class where a widget has none).

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QSet>
#include <QWidget>

class RedrawLog : public QObject {
  public:
    explicit RedrawLog(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~RedrawLog() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = qobject_cast<QWidget*>(watched);
        const bool redraw =
            event->type() == QEvent::Paint || event->type() == QEvent::LayoutRequest;
        if (redraw && w && (w == window_ || window_->isAncestorOf(w)))
            widgets.insert(w->objectName().isEmpty() ? w->metaObject()->className()
                                                     : w->objectName());
        return false;
    }
    QString names() const { return widgets.values().join(u' '); }

    QSet<QString> widgets;

  private:
    QWidget* window_;
};
