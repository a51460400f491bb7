#include "core_ui/path_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QtTest/QTest>

#include "support/test_env.h"

namespace {

class PathBoxTest : public ZormTest {};

// A path longer than its box shows its start and its end while the box is not edited, and
// whole while it is; a short path shows whole; the tool tip holds the whole path.
TEST_F(PathBoxTest, ALongPathShowsItsStartAndItsEnd) {
    const QString path = QStringLiteral(
        "/home/someone/Documents/My Scanner Data Files/Zorm536PRO/county lists/north.hpd");
    QWidget window;
    PathBox box(path, &window);
    box.setFixedWidth(box.fontMetrics().horizontalAdvance(path) / 2);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    box.clearFocus();  // the window gave its only box the focus
    EXPECT_EQ(box.text(), path);
    EXPECT_EQ(box.toolTip(), path);
    const QString shown = box.shown_text();
    EXPECT_TRUE(shown.startsWith("/home/")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("north.hpd")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(box.fontMetrics().horizontalAdvance(shown), box.width());

    box.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.hasFocus(); }));
    EXPECT_EQ(box.shown_text(), path);

    box.setText(QStringLiteral("/tmp"));
    box.clearFocus();
    EXPECT_EQ(box.shown_text(), "/tmp");
    EXPECT_EQ(box.toolTip(), "/tmp");
}

}  // namespace
