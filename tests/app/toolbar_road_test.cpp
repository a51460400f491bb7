// The toolbar of the program as installed: its buttons are CandyButtons and a click runs the
// command of the caption shown.

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "widgets_ui/candy_button.h"

namespace {

using ToolbarRoadTest = AppTest;

TEST_F(ToolbarRoadTest, OpenAsksForTheListFileToOpen) {
    auto* open = qobject_cast<CandyButton*>(window->toolbar_button(17));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->Caption(), "Open");
    prompts.answer_file(QString());  // the user cancels the dialog
    QTest::mouseClick(open, Qt::LeftButton, {}, QPoint(20, 16));
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().kind, PromptRecord::Kind::File);
    EXPECT_EQ(prompts.pending(), 0u);
}

}  // namespace
