/*
 * Checks the link window's small widgets by driving them directly and reading back their state,
 * their text or their painted pixels. The meter, the display lines and the key panel need no shown
 * window: their setters run first, then getters or a grabbed image are compared with worked
 * values. The key preview does need a shown, active window, because the focused widget decides
 * whether a key press becomes a scanner key name. Its tests run once for each model, since the two
 * differ in their shortcuts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "vc/link_ui/display_lines.h"
#include "vc/link_ui/key_panel.h"
#include "vc/link_ui/key_preview.h"
#include "vc/link_ui/meter_widgets.h"

namespace {

TEST(VcMeterWidgets, NeedleAndBars) {
    SMeterWidget meter;
    EXPECT_FALSE(meter.scale_built());
    meter.init_smeter();
    EXPECT_TRUE(meter.scale_built());
    // The scale is symmetric about x 1250: the needle rests at 1250 - 866 = 384, and tick 12 lies
    // on the other side at 1250 + 866 = 2116. A value of 60 stands the needle upright, hence x
    // 1250.
    EXPECT_NEAR(meter.smeterline().x1, 384, 1);
    EXPECT_NEAR(meter.ticks()[12].x1, 2116, 2);
    meter.setameter(60);
    EXPECT_NEAR(meter.smeterline().x1, 1250, 1);
    EXPECT_NEAR(meter.smeterline().y1, 250, 1);
    meter.grab();  // paints without fault

    struct Case {
        int level;
        int bars;
        int level_after;
    };
    const Case cases[] = {{0, 1, 0},   {4, 5, 4},    {5, 6, 5},  {50, 6, 50},
                          {99, 0, 99}, {150, 0, 99}, {-1, 0, -1}};
    SignalBars bars;
    for (const Case& c : cases) {
        // smeter() takes its argument by reference and may lower it, as 150 comes back as 99, so
        // each case passes a copy.
        int level = c.level;
        bars.smeter(level);
        int shown = 0;
        for (int i = 0; i < 6; ++i) shown += bars.bar_visible(i);
        EXPECT_EQ(shown, c.bars) << c.level;
        EXPECT_EQ(level, c.level_after) << c.level;
        if (c.bars) {
            EXPECT_TRUE(bars.bar_visible(0));
        }
    }
    bars.grab();
}

TEST(VcDisplayLines, BytesThroughTheCodePageAndInversion) {
    DisplayLines lines;
    // The explicit length covers the six bytes; E9 and 80 are é and € in Windows-1252, while as
    // UTF-8 they would be invalid.
    lines.set_line(0, QByteArray("Caf\xE9 \x80", 6), true, true);
    EXPECT_EQ(lines.dislabel[0]->text(), QString::fromUtf8("Café €"));
    EXPECT_TRUE(lines.dislabel[0]->styleSheet().startsWith("color: black"));
    // isHidden() tells the line's own flag; isVisible() would be false here for both lines, as the
    // parent is never shown.
    EXPECT_FALSE(lines.dislabel[0]->isHidden());
    lines.set_line(1, "x", false, false);
    EXPECT_TRUE(lines.dislabel[1]->isHidden());
    lines.set_line(10, "ignored", false, true);  // past the last line: nothing
    lines.set_line(-1, "ignored", false, true);
}

// The BCDx36HP's lines: a mark of its font is drawn in the cells of its bytes, a light box with
// its letters, the text after it in its own column; its text is the field's ("PRI "). The
// box follows the line's colours, inverted too. The SDS lines keep their code page.
TEST(VcDisplayLines, TheBcdFontsMarksAreDrawnInTheirCells) {
    DisplayLines lines(nullptr, true);
    lines.resize(600, 300);
    const QByteArray line = "Fire\x91\x92Tac";
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted);
        lines.set_line(0, line, inverted, true);
        ScannerLineLabel* label = lines.dislabel[0];
        label->resize(400, label->sizeHint().height());
        EXPECT_EQ(label->text(), "FirePRI Tac");
        const QFontMetrics fm = label->fontMetrics();
        // One byte takes one cell, the advance of an M. With a cell of 10 the two-byte mark takes
        // 20 pixels, its box 18 of them, one pixel in from either side, and "Tac" starts 20 after
        // the end of "Fire".
        const int cell = fm.horizontalAdvance(QLatin1Char('M'));
        const QList<QRect> boxes = label->mark_boxes();
        ASSERT_EQ(boxes.size(), 1);
        const int after_fire = label->contentsRect().left() + fm.horizontalAdvance("Fire");
        EXPECT_EQ(boxes[0].left(), after_fire + 1);
        EXPECT_EQ(boxes[0].width(), 2 * cell - 2);
        const QImage image = label->grab().toImage();
        const QColor ink = inverted ? QColor(Qt::black) : QColor(192, 255, 255);
        const QColor paper = inverted ? QColor(192, 255, 255) : QColor(Qt::black);
        const QPoint middle(boxes[0].left() + 1, boxes[0].top() + 1);
        EXPECT_EQ(QColor(image.pixel(middle)), ink) << "the box in the text's colour";
        // Antialiased text blends ink and paper, so a pixel counts as near within 200 of summed
        // channel differences; the two colours themselves lie 702 apart.
        const auto near = [](const QColor& a, const QColor& b) {
            return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) +
                       qAbs(a.blue() - b.blue()) <
                   200;
        };
        int letters = 0;
        for (int y = boxes[0].top(); y <= boxes[0].bottom(); ++y)
            for (int x = boxes[0].left(); x <= boxes[0].right(); ++x)
                letters += near(QColor(image.pixel(x, y)), paper);
        EXPECT_GT(letters, 3) << "its letters";
        // "Tac" starts right after the mark's two cells, and nothing is drawn between them.
        const int tac = after_fire + 2 * cell;
        // The box ends at tac - 2, so column tac - 1 must stay free of ink in every row, while the
        // first half cell from tac on must hold some of the T.
        bool drawn = false, gap = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = tac; x < tac + cell / 2 + 1; ++x)
                drawn = drawn || near(image.pixel(x, y), ink);
            gap = gap || near(image.pixel(tac - 1, y), ink);
        }
        EXPECT_TRUE(drawn);
        EXPECT_FALSE(gap) << "the box runs into the text after it";
    }
    lines.set_line(0, "no mark", false, true);
    EXPECT_TRUE(lines.dislabel[0]->mark_boxes().isEmpty());
    DisplayLines sds;
    sds.set_line(0, line, false, true);
    EXPECT_EQ(sds.dislabel[0]->text(), QString::fromUtf8("Fire\u2018\u2019Tac"));
    EXPECT_TRUE(sds.dislabel[0]->mark_boxes().isEmpty());
}

TEST(VcKeyPanel, ButtonsByIndexWithArrowCaptions) {
    QWidget host;
    KeyPanel panel({"AVOID", "t", "u", "5"}, &host, "marker_click");
    ASSERT_EQ(panel.count(), 4);
    EXPECT_EQ(panel.group()->id(panel.key(2)), 2);
    EXPECT_EQ(panel.key(0)->objectName(), "marker_click(0)");
    // The key names t and u are shown as an up and a down triangle; the reported index, not the
    // caption, identifies a key.
    EXPECT_EQ(panel.caption(1), QStringLiteral("\u25B2"));
    EXPECT_EQ(panel.caption(2), QStringLiteral("\u25BC"));
    EXPECT_EQ(panel.key(1)->toolTip(), "Scan Up");
    EXPECT_EQ(panel.key(3)->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(panel.key(4), nullptr);
    QSignalSpy clicked(&panel, &KeyPanel::clicked);
    panel.key(3)->click();
    panel.set_caption(0, "Whatever");
    panel.key(0)->click();
    ASSERT_EQ(clicked.size(), 2);
    EXPECT_EQ(clicked[0][0].toInt(), 3);
    EXPECT_EQ(clicked[1][0].toInt(), 0);
    EXPECT_EQ(panel.caption(0), "Whatever");
}

class KeyPreviewTest : public ::testing::TestWithParam<VcModel> {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        box = new QLineEdit(&window);
        list = new QComboBox(&window);
        list->addItems({"0", "1"});
        button = new QPushButton("5", &window);
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(box);
        layout->addWidget(list);
        layout->addWidget(button);
        preview = new KeyPreview(&window, GetParam(), [this](const QString& n) { names << n; });
        window.show();
        window.activateWindow();
        // The tests assert on the application's focus widget, which needs an active window, so a
        // platform that cannot activate one fails here and not in a later check.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Sends the event synchronously, so names is up to date on return. The text is what a line
    // edit inserts; a letter key without it adds nothing.
    void press(QWidget* w, int key, Qt::KeyboardModifiers m = Qt::NoModifier,
               const QString& text = {}) {
        QKeyEvent e(QEvent::KeyPress, key, m, text);
        QApplication::sendEvent(w, &e);
    }

    QWidget window;
    QLineEdit* box = nullptr;
    QComboBox* list = nullptr;
    QPushButton* button = nullptr;
    KeyPreview* preview = nullptr;
    QStringList names;
};

TEST_P(KeyPreviewTest, ShortcutsOfTheModelWhileNoTextBoxHasTheFocus) {
    const bool sds = GetParam() == VcModel::Sds;
    window.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &window);
    press(&window, Qt::Key_Up);
    press(&window, Qt::Key_Space);
    press(&window, Qt::Key_Left);
    press(&window, Qt::Key_Return);
    press(&window, Qt::Key_Escape);
    press(&window, Qt::Key_8, Qt::KeypadModifier);
    press(&window, Qt::Key_2, Qt::KeypadModifier);
    press(&window, Qt::Key_Minus, Qt::KeypadModifier);
    press(&window, Qt::Key_Plus, Qt::KeypadModifier);
    press(&window, Qt::Key_M);
    press(&window, Qt::Key_8);  // the main row's 8 is no shortcut
    press(&window, Qt::Key_A);
    // Both models give t for Up and Space, u for Left, E for Return and MENU for Escape. Only the
    // SDS goes on with the keypad's 8, 2, minus and plus as t, u, t, u, and with M as MENU; A
    // gives nothing.
    const QStringList expected =
        sds ? QStringList{"t", "t", "u", "E", "MENU", "t", "u", "t", "u", "MENU"}
            : QStringList{"t", "t", "u", "E", "MENU"};
    EXPECT_EQ(names, expected);
}

TEST_P(KeyPreviewTest, TextBoxesAndListsKeepTheirKeys) {
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);
    press(box, Qt::Key_Return, Qt::NoModifier, "\r");
    press(box, Qt::Key_Space, Qt::NoModifier, " ");
    press(box, Qt::Key_M, Qt::NoModifier, "m");
    list->setFocus();
    press(list, Qt::Key_Down);
    EXPECT_TRUE(names.isEmpty()) << names.join(',').toStdString();
    EXPECT_EQ(box->text(), " m") << "the box still gets its keys";
    // A key the list ignores goes on to the window: still not a shortcut.
    press(list, Qt::Key_Escape);
    EXPECT_TRUE(names.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Models, KeyPreviewTest, ::testing::Values(VcModel::Sds, VcModel::Bcd));

}  // namespace
