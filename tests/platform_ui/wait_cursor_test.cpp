#include "platform_ui/wait_cursor.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include "platform/busy_indicator.h"

namespace {

// The logic's busy steps nest (a rewrite inside a long loop): the wait cursor stays until the
// outer one ends and is gone after it.
TEST(WaitCursorTest, NestedBusyStepsShowTheWaitCursorUntilTheOuterOneEnds) {
    set_busy_indicator(&wait_cursor_indicator());
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        const BusyScope outer;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            const BusyScope inner;
            const BusyScope not_shown(false);
        }
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    set_busy_indicator(nullptr);
    {
        const BusyScope none;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

}  // namespace
