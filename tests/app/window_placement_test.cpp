// The main window as a user left it: its place comes back as it was, and a size stored in a
// smaller font grows to what the window needs in the font in use.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include "app_fixture.h"
#include "platform/numbers.h"
#include "shell/settings_io.h"
#include "support/test_sessions.h"

namespace {

void store_place(const QRect& r) {
    save_setting("wleft", QString::number(pixels_to_twips(r.x())), "");
    save_setting("wtop", QString::number(pixels_to_twips(r.y())), "");
    save_setting("wwidth", QString::number(pixels_to_twips(r.width())), "");
    save_setting("wheight", QString::number(pixels_to_twips(r.height())), "");
}

// Whether a toolbar of the window hides buttons behind its extension button.
bool hides_tools(QWidget* window) {
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        for (QToolButton* ext : bar->findChildren<QToolButton*>(
                 QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly))
            if (ext->isVisibleTo(window)) return true;
    return false;
}

class WindowPlacementTest : public AppTest {};

// A window the user placed near the top of the screen (under a title bar the window system
// drew there) reopens where it was, shown and shown again; one left past the screen's edge
// comes back on the screen.
TEST_F(WindowPlacementTest, APlacedWindowReopensWhereTheUserLeftIt) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Far enough left for the window's width in the font in use: nothing need move.
    for (const QRect& left :
         {QRect(100, 20, 900, 600), QRect(4, 2, 900, 600), QRect(60, 90, 1000, 640)}) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(left.x()).arg(left.y()).toStdString());
        store_place(left);
        window->hide();
        restore_window_placement(sessions->shell, sessions->settings);
        window->show();
        EXPECT_EQ(window->geometry().topLeft(), left.topLeft());
        save_window_placement(sessions->shell, sessions->settings);
        window->hide();
        restore_window_placement(sessions->shell, sessions->settings);
        window->show();
        EXPECT_EQ(window->geometry().topLeft(), left.topLeft()) << "moved at the second start";
    }
    store_place(QRect(area.width() - 100, 100, 900, 600));
    window->hide();
    restore_window_placement(sessions->shell, sessions->settings);
    window->show();
    EXPECT_TRUE(area.contains(window->frameGeometry()));
}

class WindowSizeInFontTest : public AppTestInFont {
  protected:
    int start_points() const override { return 12; }
};

// A session in the default font stored a width its toolbar filled; in 12 pt the window grows
// so that every button shows, and no more than the screen allows.
TEST_F(WindowSizeInFontTest, AStoredSizeTooSmallForTheFontGrowsToFit) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    store_place(QRect(40, 60, 1200, 700));
    window->hide();
    restore_window_placement(sessions->shell, sessions->settings);
    window->show();
    EXPECT_FALSE(hides_tools(window)) << window->width() << " px wide";
    EXPECT_GE(window->width(), 1200);
    EXPECT_LE(window->frameGeometry().width(), area.width());

    store_place(QRect(0, 0, 5000, 3000));  // more than the screen: kept within it
    window->hide();
    restore_window_placement(sessions->shell, sessions->settings);
    window->show();
    EXPECT_TRUE(area.contains(window->frameGeometry()));
}

}  // namespace
