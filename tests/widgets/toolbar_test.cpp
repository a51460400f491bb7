// The main window's toolbar made of CandyButtons.

#include <gtest/gtest.h>

#include <QTest>
#include <QToolBar>

#include "shell/shell_fixture.h"
#include "widgets_ui/candy_button.h"
#include "widgets_ui/install_widgets.h"

namespace {

class ToolbarTest : public ZormTest {
  protected:
    // Order matters: folder roots, commands and widgets are set up before the window is
    // constructed, because the tests expect its toolbar to hold CandyButtons from the start.
    void SetUp() override {
        ZormTest::SetUp();
        set_folder_roots(
            {tmp_path("Documents"), tmp_path("AppData"), tmp_path("Common"), tmp_path("Program")});
        register_shell_commands(shell_sessions(*sessions));
        install_widgets(sessions->shell);
        window = new mdi_editor_patrol(shell_sessions(*sessions));
    }
    // The window goes first, while the shell and sessions still stand. Clearing the hook keeps the
    // button factory from carrying over into later tests.
    void TearDown() override {
        delete window;
        shell().hooks.make_toolbar_button = nullptr;
        ZormTest::TearDown();
    }
    mdi_editor_patrol* window = nullptr;
};

TEST_F(ToolbarTest, TwentyCandyButtonsWithTheirStoredLookAndShownCaptions) {
    struct Stored {
        int index, width;
        const char* caption;
    };
    // Indexes jump from 2 to 17: toolbar_button takes the stored index, not the position in the
    // row.
    const Stored stored[] = {
        {0, 57, "Read Data"}, {1, 43, "SaveAll"},   {2, 57, "SDS"},         {17, 43, "Open"},
        {18, 43, "Save"},     {19, 43, "Cut"},      {20, 43, "Copy"},       {21, 43, "Paste"},
        {22, 57, "Cut Line"}, {23, 57, "CopyLine"}, {24, 57, "PasteLine"},  {25, 49, "Delete"},
        {26, 49, "Fill"},     {27, 57, "BCD"},      {28, 57, "Write Data"}, {29, 49, "Check"},
        {30, 43, "RR"},       {31, 43, "Trunk"},    {32, 43, "Down"},       {33, 43, "Up"}};
    // Counting all the window's CandyButtons catches extra ones that a walk through the table
    // would miss.
    EXPECT_EQ(window->findChildren<CandyButton*>().size(), 20);
    for (const Stored& s : stored) {
        auto* b = qobject_cast<CandyButton*>(window->toolbar_button(s.index));
        // The cast gives null for a missing button or one of another class, and the assertion
        // stops the test before it is dereferenced.
        ASSERT_NE(b, nullptr) << s.index;
        // The stored size is the least; a caption wider in the font in use widens its button.
        EXPECT_EQ(b->size(), QSize(s.width, 33).expandedTo(b->sizeHint())) << s.index;
        // Measures the caption in the button's own font and asks for 6 pixels more, so this holds
        // independently of what sizeHint returns.
        EXPECT_GE(b->width(), QFontMetrics(b->Font()).horizontalAdvance(b->Caption()) + 6)
            << s.index;
        EXPECT_EQ(b->Caption(), QString::fromLatin1(s.caption));
        // The caption must also reach Qt's own text property, not just the control's Caption.
        EXPECT_EQ(b->text(), QString::fromLatin1(s.caption));
        EXPECT_EQ(b->Style(), 0);
        EXPECT_EQ(b->ColorButtonHover(), 0xFFC090);
        EXPECT_EQ(b->ColorButtonUp(), 0xE99950);
        EXPECT_EQ(b->ColorButtonDown(), 0xE99950);
        EXPECT_EQ(b->ColorBright(), 0xFFEDB0);
        EXPECT_EQ(b->IconHighLiteColor(), 0);
        EXPECT_FALSE(b->Picture().isNull());
        EXPECT_EQ(b->Picture().size(), QSize(16, 16));
    }
}

TEST_F(ToolbarTest, AClickRunsTheCommandOfTheShownCaption) {
    QStringList ran;
    for (const char* caption : {"Open", "Write Data"})
        register_command(QStringLiteral("toolbar"), QString::fromLatin1(caption),
                         [&ran, caption](int) { ran << QString::fromLatin1(caption); });
    window->show();
    // Index 17 is Open and 28 is Write Data in the stored table. The point (10, 10) falls inside
    // even the narrowest button, 43 by 33.
    QTest::mouseClick(window->toolbar_button(17), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(window->toolbar_button(28), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(ran, QStringList({"Open", "Write Data"}));
}

}  // namespace
