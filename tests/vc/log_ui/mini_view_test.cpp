/*
 * Takes the two mini views through one whole life against a fake window: load, visibility on the
 * timer, lines, block and strip, keys, menu, dragging and unload. The view asks its window through
 * the callbacks of a host object, so the test changes a plain field and ticks the timer by hand to
 * see the answer. Places and sizes are in twips, 15 to a pixel, while mouse events are in pixels.
 * The steps build on each other, so a new one must leave the state the next expects.
 */
#include "vc/log_ui/mini_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/settings_store.h"
#include "platform/settings_backend.h"
#include "support/test_env.h"
#include "vc/log_ui/frm_form1.h"
#include "vc/log_ui/frm_status.h"

namespace {

QString raw(const QString& name) {
    // Reads the value below the settings helpers, so the test sees it as stored, with the "x" that
    // ends it.
    return settings_backend::read_value(settings_key_path(kMiniViewSection), name);
}

// What the view sees of its window, set by the test.
struct FakeWindow {
    bool minimised = false;
    bool allowed = true;
    bool busy = false;
    QStringList keys;
    int restores = 0;

    // The callbacks point into this object, so it has to outlive the view made from them; the test
    // declares the window before the view for that reason. A field changed later is seen at the
    // view's next question.
    MiniViewHost host() {
        MiniViewHost h;
        h.minimised = [this] { return minimised; };
        h.show_allowed = [this] { return allowed; };
        h.busy = [this] { return busy; };
        h.dokey1 = [this](const QString& k) { keys << k; };
        h.restore = [this] { ++restores; };
        // 1024 x 768 pixels. Both first places touch the right edge of this screen: 11955 + 3405
        // and 13110 + 2250 are both 15360.
        h.screen_twips = [] { return QSize(15360, 11520); };
        return h;
    }
};

struct ViewCase {
    const char* name;
    // Gives a new view that the caller owns; the test puts it into a unique_ptr at once.
    std::function<MiniView*(MiniViewHost, SettingsStore&)> make;
    QPoint first_place;  // twips
    QSize block;         // twips
    const char* scan_key;
};

const ViewCase kViews[] = {
    {"frm_status", [](MiniViewHost h, SettingsStore& s) { return new frm_status(std::move(h), s); },
     QPoint(11955, 9735), QSize(3405, 1185), "Scan"},
    {"frm_Form1", [](MiniViewHost h, SettingsStore& s) { return new frm_Form1(std::move(h), s); },
     QPoint(13110, 9690), QSize(2250, 1305), "t"},
};

// googletest finds this overload by the argument's type and prints the name for a failed case
// instead of the bytes of the struct.
void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.name;
}

QSize pixels(QSize twips) {
    // The sizes used here divide evenly, for example 3405 x 1185 twips to 227 x 79 pixels.
    return twips / 15;
}

void send_mouse(QWidget* to, QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton button,
                Qt::MouseButtons held) {
    // Local and global positions are given apart, because a drag takes the grab point from the
    // first and the new place from the second. sendEvent returns after the event is handled, so
    // the result can be checked on the next line.
    QMouseEvent e(type, QPointF(local), QPointF(local), QPointF(global), button, held,
                  Qt::NoModifier);
    QApplication::sendEvent(to, &e);
}

class MiniViewTest : public ZormTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(MiniViewTest, LoadsHiddenFollowsItsWindowAndKeepsItsSettings) {
    const ViewCase& c = GetParam();
    FakeWindow win;
    std::unique_ptr<MiniView> v(c.make(win.host(), sessions->settings));
    const MiniViewPolicy& p = v->policy();

    // Load: hidden, a frameless tool window on top, at its first place, as a block.
    EXPECT_EQ(v->objectName(), c.name);
    EXPECT_FALSE(v->isVisible());
    const Qt::WindowFlags flags = v->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(v->place(), c.first_place);
    EXPECT_EQ(v->pos(), c.first_place / 15);
    EXPECT_EQ(v->size(), pixels(c.block));
    EXPECT_EQ(v->mini_mode, "1");
    EXPECT_FALSE(v->Picture1->isHidden());
    EXPECT_TRUE(v->Picture2->isHidden());
    EXPECT_EQ(v->Picture2->pos(), v->Picture1->pos());
    EXPECT_TRUE(v->Label2->isHidden());
    EXPECT_EQ(v->Label1[1]->text(), "-");
    EXPECT_EQ(v->Timer2->interval(), 2500);
    EXPECT_TRUE(v->Timer2->isActive());

    // Visibility on the timer: the first tick shortens the interval.
    v->Timer2_Timer();
    EXPECT_EQ(v->Timer2->interval(), 250);
    EXPECT_FALSE(v->isVisible());
    win.minimised = true;
    v->Timer2_Timer();
    EXPECT_TRUE(v->isVisible());
    win.allowed = false;  // Check15 unticked: a shown view stays, a hidden one stays hidden
    v->Timer2_Timer();
    EXPECT_TRUE(v->isVisible());
    // Restoring the window hides the view even while showing is not allowed; minimising it again
    // then leaves the view hidden.
    win.minimised = false;
    v->Timer2_Timer();
    EXPECT_FALSE(v->isVisible());
    win.minimised = true;
    v->Timer2_Timer();
    EXPECT_FALSE(v->isVisible());
    win.allowed = true;

    // AutoHide: shown only while the busy marker follows a reception.
    v->ah_Click();
    ASSERT_TRUE(v->ah->isChecked());
    v->Timer2_Timer();
    EXPECT_FALSE(v->isVisible());
    win.busy = true;
    v->Timer2_Timer();
    EXPECT_TRUE(v->isVisible());
    EXPECT_FALSE(v->Label2->isHidden());
    win.busy = false;
    v->Timer2_Timer();
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(v->Label2->isHidden());
    v->ah->trigger();  // the menu item reverses the tick
    EXPECT_FALSE(v->ah->isChecked());
    // The AutoHide steps left the view hidden, so it is shown by hand for the clicks that follow.
    v->showie();

    // Lines: the strip shows the first and the third.
    v->set_lines({"Metro & Co", "Fire", "Dispatch"});
    EXPECT_EQ(v->Label1[2]->text(), "Fire");
    EXPECT_EQ(v->Label1[7]->text(), "Metro & Co");
    EXPECT_EQ(v->Label1[6]->text(), "Dispatch");
    // Plain text keeps a name from being read as markup.
    EXPECT_EQ(v->Label1[1]->textFormat(), Qt::PlainText);

    // Double clicks switch block and strip.
    QTest::mouseDClick(v->Label1[2], Qt::LeftButton);
    EXPECT_EQ(v->mini_mode, "2");
    EXPECT_EQ(v->size(), pixels(kMiniStripSize));
    EXPECT_TRUE(v->Picture1->isHidden());
    EXPECT_FALSE(v->Picture2->isHidden());
    QTest::mouseDClick(v->Label1[7], Qt::LeftButton);
    EXPECT_EQ(v->mini_mode, "1");
    EXPECT_EQ(v->size(), pixels(c.block));
    QTest::mouseDClick(v->Picture1, Qt::LeftButton, {}, QPoint(100, 70));
    EXPECT_EQ(v->mini_mode, "2");
    // Setting the field alone changes nothing on screen; changemode() applies it.
    v->mini_mode = "1";
    v->changemode(v->mini_mode);

    // Keys through the window's key mapping.
    v->Command1->click();
    v->Command2->click();
    v->Command3->click();
    EXPECT_EQ(win.keys, QStringList({"CHANNEL", c.scan_key, "AVOID"}));

    // The close glyph and "Close" hide the view and restore the window; "Close" unticks.
    QTest::mouseClick(v->Label4, Qt::LeftButton);
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(win.restores, 1);
    v->showie();
    v->ah->setChecked(true);
    v->mnu_close->trigger();
    EXPECT_FALSE(v->ah->isChecked());
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(win.restores, 2);

    // A right press opens the menu.
    v->showie();
    QTest::mousePress(v->Picture1, Qt::RightButton, {}, QPoint(100, 70));
    // The menu is already open when the press returns, so it does not hold up the test until it is
    // closed.
    EXPECT_TRUE(v->tabm->isVisible());
    v->tabm->hide();

    // Dragging the background stores every move; dragging a line moves without storing.
    send_mouse(v->Picture1, QEvent::MouseButtonPress, QPoint(10, 5), QPoint(500, 400),
               Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(v->drag_active, 1);
    // The grab point (10, 5) in pixels is kept in twips: 150 and 75.
    EXPECT_EQ(v->grab_x, 150);
    EXPECT_EQ(v->grab_y, 75);
    send_mouse(v->Picture1, QEvent::MouseMove, QPoint(0, 0), QPoint(100, 200), Qt::NoButton,
               Qt::LeftButton);
    // The pointer at (100, 200) is (1500, 3000) in twips; less the grab point that gives (1350,
    // 2925), which is pixel (90, 195).
    EXPECT_EQ(v->place(), QPoint(1350, 2925));
    EXPECT_EQ(v->pos(), QPoint(90, 195));
    EXPECT_EQ(raw(p.left_name), "1350x");
    EXPECT_EQ(raw(p.top_name), "2925x");
    send_mouse(v->Picture1, QEvent::MouseButtonRelease, QPoint(0, 0), QPoint(100, 200),
               Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(v->drag_active, 0);
    send_mouse(v->Label1[3], QEvent::MouseButtonPress, QPoint(0, 0), QPoint(0, 0), Qt::LeftButton,
               Qt::LeftButton);
    send_mouse(v->Label1[3], QEvent::MouseMove, QPoint(0, 0), QPoint(200, 300), Qt::NoButton,
               Qt::LeftButton);
    EXPECT_EQ(v->place(), QPoint(3000, 4500));
    // The place has moved to 3000 but the stored value is still the one from the background drag.
    EXPECT_EQ(raw(p.left_name), "1350x");
    send_mouse(v->Label1[3], QEvent::MouseButtonRelease, QPoint(0, 0), QPoint(200, 300),
               Qt::LeftButton, Qt::NoButton);

    // Unloading writes the place, the mode and AutoHide; the next load reads them back.
    v->mini_mode = "2";
    v->ah->setChecked(true);
    v.reset();
    EXPECT_EQ(raw(p.left_name), "3000x");
    EXPECT_EQ(raw(p.top_name), "4500x");
    EXPECT_EQ(raw(p.mode_name), "2x");
    EXPECT_EQ(raw(p.auto_hide_name), "Truex");
    v.reset(c.make(win.host(), sessions->settings));
    EXPECT_EQ(v->place(), QPoint(3000, 4500));
    EXPECT_EQ(v->mini_mode, "2");
    EXPECT_TRUE(v->ah->isChecked());
    EXPECT_EQ(v->size(), pixels(kMiniStripSize));
}

INSTANTIATE_TEST_SUITE_P(Views, MiniViewTest, ::testing::ValuesIn(kViews),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
