#include "platform_ui/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

#include "platform/busy_indicator.h"

namespace {

// Qt keeps a stack of override cursors, so nested steps need no count of their own.
class WaitCursor final : public BusyIndicator {
  public:
    void begin() override {
        if (qApp) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    void end() override {
        if (qApp) QGuiApplication::restoreOverrideCursor();
    }
};

}  // namespace

std::unique_ptr<BusyIndicator> make_wait_cursor_indicator() {
    return std::make_unique<WaitCursor>();
}

BusyIndicator& wait_cursor_indicator() {
    static WaitCursor cursor;
    return cursor;
}
