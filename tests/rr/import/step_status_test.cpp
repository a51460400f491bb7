// The steps' report on its own: a failed step says there was no data, turns Import off for
// after the step, and counts, so that a step that ran another sees the inner one fail.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>

#include "rr/import_ui/import_status_bar.h"
#include "rr/import_ui/import_step_guard.h"
#include "rr/import_ui/import_step_status.h"
#include "support/test_env.h"

namespace {

using StepStatusTest = ZormTest;

TEST_F(StepStatusTest, AFailureIsSaidCountedAndLeavesImportOff) {
    // The bar takes the progress into its panel, and deletes it with itself.
    ImportStatusBar bar(new QProgressBar);
    ImportStepGuard guard;
    QPushButton import_button;
    guard.guard(&import_button);
    ImportStepStatus report(&bar, &guard, &import_button);
    report.set_status(QStringLiteral("Wait retrieving data from database.."));
    EXPECT_EQ(report.status(), "Wait retrieving data from database..");
    EXPECT_EQ(report.failures(), 0);

    guard.begin();
    const int before = report.failures();
    report.failed();
    EXPECT_EQ(report.status(), "Error, no data from the web service.");
    EXPECT_EQ(report.failures(), before + 1);
    guard.end();
    QCoreApplication::processEvents();
    // The step's end shows Import as the failure left it: off.
    EXPECT_FALSE(guard.meant_enabled(&import_button));
    EXPECT_FALSE(import_button.isEnabled());
    report.failed();
    EXPECT_EQ(report.failures(), 2);
}

}  // namespace
