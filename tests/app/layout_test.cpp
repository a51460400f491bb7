// Every window as a user first sees it on a laptop screen, in the default font and in 12 pt:
// no caption, column header or grid cell cut (a free-text cell longer than its column takes
// excepted: it shows whole in its tooltip), no control over another, no window larger than
// the screen or smaller than its own minimum, none whose content scrolls sideways. ctest runs it
// again under QT_FONT_DPI=120 (LayoutTest.At120Dpi), where a window or editor too large for
// the screen must scroll instead. What is so on purpose is named, with why, in
// layout_allowed.txt beside this test (layout_allowed_scaled.txt for the scaled run); a line
// there that matches nothing fails too.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QMap>
#include <QScreen>
#include <QSet>

#include "app_fixture.h"
#include "layout_check.h"
#include "window_walk.h"

namespace {

// A window's name and a kind: "window | kind | control | reason"; a control ending in "*"
// stands for every control whose name starts so ("*" alone: every control of the window; an
// overlap's control is "parent/child"), kind "header" for a list's column header cut and
// "shown" for a registered name that opens no window.
struct Allowance {
    QString window, kind, control;
    bool matches(const QString& w, const QString& k, const QString& c) const {
        if (window != w || kind != k) return false;
        if (control.endsWith(u'*')) return c.startsWith(control.chopped(1));
        return control == c;
    }
};

std::vector<Allowance> allowances(const QString& file) {
    std::vector<Allowance> list;
    for (const QString& line : table_file_lines(file)) {
        const QStringList parts = line.split(u'|');
        EXPECT_EQ(parts.size(), 4)
            << "not \"window | kind | control | reason\": " << line.toStdString();
        if (parts.size() != 4) continue;
        EXPECT_FALSE(parts[3].trimmed().isEmpty()) << line.toStdString() << " has no reason";
        list.push_back({parts[0].trimmed(), parts[1].trimmed(), parts[2].trimmed()});
    }
    return list;
}

// Under QT_FONT_DPI Qt draws the whole interface larger (device pixel ratio above 1).
bool scaled() {
    return QGuiApplication::primaryScreen()->devicePixelRatio() > 1;
}

// The allowances of this run: the screen's own pixels' always, and in a scaled run those of
// layout_allowed_scaled.txt too. Each file's lines must match something in the run it is
// written for: the plain file's in the run at the screen's own pixels, where it is measured.
std::vector<Allowance> run_allowances(size_t& plain) {
    std::vector<Allowance> list = allowances(QStringLiteral("layout_allowed.txt"));
    plain = list.size();
    if (scaled())
        for (const Allowance& a : allowances(QStringLiteral("layout_allowed_scaled.txt")))
            list.push_back(a);
    return list;
}

class LayoutTest : public AppTest {
  protected:
    void TearDown() override {
        AppTest::TearDown();
        QApplication::setFont(default_font_);
    }

    // Walks every window and fails on each fault not allowed; marks the allowances used.
    void check_every_window(std::vector<bool>& used) {
        // The offscreen screen has no panel and its windows no title bar: on a laptop's
        // 1366x768 screen those take about 40 of its pixels, so a window must fit in what is
        // left. Under QT_FONT_DPI Qt scales the whole interface, so the window's pixels are
        // that many of the screen's.
        const QScreen* shown_on = QGuiApplication::primaryScreen();
        const qreal ratio = shown_on->devicePixelRatio();
        const QRect screen = shown_on->availableGeometry();
        const QRect available(screen.topLeft(),
                              QSize(screen.width(), screen.height() - qRound(40 / ratio)));
        ASSERT_EQ((QSizeF(available.size()) * ratio).toSize(), QSize(1366, 728));
        const auto allowed = [&](const QString& w, const QString& k, const QString& c) {
            bool any = false;
            for (size_t i = 0; i < list_.size(); ++i)
                if (list_[i].matches(w, k, c)) used[i] = any = true;
            return any;
        };
        int windows = 0;
        // The faults found, allowed or not, by kind: a person mending layouts reads them.
        QMap<QString, int> found;
        const QStringList missing = walk_windows(*this, [&](const QString& name, QWidget* window) {
            ++windows;
            if (qEnvironmentVariable("ZORM_LAYOUT_DUMP") == name) dump_tree(window, 0);
            // Scaled, an editor may need more than the screen: it scrolls in its frame.
            for (const LayoutFault& f : layout_faults(window, available, !scaled())) {
                ++found[kind_name(f.kind)];
                if (!allowed(name, kind_name(f.kind), f.control))
                    ADD_FAILURE() << describe(name, f).toStdString();
            }
        });
        printf(
            "layout: %d windows in %g pt at %g dpi; %d cut, %d overlap, %d size, %d header, %d "
            "cell\n",
            windows, QApplication::font().pointSizeF(), 96 * ratio,
            found.value(QStringLiteral("cut")), found.value(QStringLiteral("overlap")),
            found.value(QStringLiteral("size")), found.value(QStringLiteral("header")),
            found.value(QStringLiteral("cell")));
        for (const QString& name : missing)
            if (!allowed(name, QStringLiteral("shown"), QStringLiteral("*")))
                ADD_FAILURE() << name.toStdString() << " showed no window";
        // The walk reaches the windows it is meant to reach.
        EXPECT_GE(windows, 35);
    }

    const QFont default_font_ = QApplication::font();
    size_t plain_ = 0;
    const std::vector<Allowance> list_ = run_allowances(plain_);
};

TEST_F(LayoutTest, EveryWindowShowsItsCaptionsWholeAndFitsALaptopScreen) {
    const QScreen* shown_on = QGuiApplication::primaryScreen();
    const QSizeF screen = QSizeF(shown_on->geometry().size()) * shown_on->devicePixelRatio();
    ASSERT_EQ(screen.toSize(), QSize(1366, 768)) << "the test runs on a laptop's screen";
    std::vector<bool> used(list_.size(), false);
    {
        SCOPED_TRACE("in the default font");
        check_every_window(used);
    }
    // Scaled by QT_FONT_DPI=120 the default font is about as large as 12 pt is unscaled, and
    // the windows are to fit as they do there: 12 pt scaled again is not asked of them.
    if (!scaled()) {
        restart_in_font(12);
        SCOPED_TRACE("in a 12-pt font");
        check_every_window(used);
    }
    for (size_t i = scaled() ? plain_ : 0; i < list_.size(); ++i)
        EXPECT_TRUE(used[i]) << list_[i].window.toStdString() << " | "
                             << list_[i].kind.toStdString() << " | "
                             << list_[i].control.toStdString()
                             << " matches nothing now: remove it from layout_allowed.txt";
}

}  // namespace
