// Every window's title as the window system shows it names the program once at most, and a
// message without a title of its own carries the program's name.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWidget>

#include "app/install_program.h"
#include "app_fixture.h"
#include "listfiles_ui/program_session.h"
#include "window_walk.h"

namespace {

// The title the window system draws: Qt adds the application's display name, when one is set,
// to a title that does not already end with it.
QString title_as_shown(const QWidget* w) {
    const QString title = w->windowTitle();
    const QString display = QGuiApplication::applicationDisplayName();
    // Unset, the display name reads as the application's name and nothing is added.
    if (display == QCoreApplication::applicationName() || title.endsWith(display)) return title;
    return title.isEmpty() ? display : title + QStringLiteral(" \u2014 ") + display;
}

// Named as main names the application; the test program's own name comes back afterwards.
class WindowTitlesTest : public AppTest {
  protected:
    void SetUp() override {
        name_application();
        AppTest::SetUp();
    }
    void TearDown() override {
        AppTest::TearDown();
        QGuiApplication::setApplicationName(test_name_);
    }
    const QString test_name_ = QCoreApplication::applicationName();
};

TEST_F(WindowTitlesTest, EveryTitleNamesTheProgramOnceAtMost) {
    const QString name = list_settings().edition_name;
    walk_windows(*this, [&](const QString& window, QWidget* w) {
        if (!w->isWindow()) return;
        const QString shown = title_as_shown(w);
        EXPECT_LE(shown.count(name), 1) << window.toStdString() << ": " << shown.toStdString();
    });
    open_fixture_list();
    EXPECT_EQ(title_as_shown(window).count(name), 1) << title_as_shown(window).toStdString();
}

TEST_F(WindowTitlesTest, AMessageWithoutATitleOfItsOwnCarriesTheProgramsName) {
    msg_box(QStringLiteral("Done Saving."));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, list_settings().edition_name);
}

}  // namespace
