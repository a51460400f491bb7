// The step guard on its own: a control meant enabled shows so only while no step runs, and
// only once the events queued behind the last step have run.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>

#include "rr/import_ui/import_step_guard.h"
#include "support/test_env.h"

namespace {

using StepGuardTest = ZormTest;

TEST_F(StepGuardTest, ControlsShowTheirMeantStateOnlyBetweenSteps) {
    ImportStepGuard guard;
    QPushButton import_button, view_button, unguarded;
    guard.guard(&import_button);
    EXPECT_TRUE(guard.meant_enabled(&import_button));
    EXPECT_FALSE(guard.meant_enabled(&unguarded));
    guard.enable(&view_button, false);
    EXPECT_FALSE(view_button.isEnabled());

    guard.begin();
    EXPECT_TRUE(guard.busy());
    EXPECT_FALSE(import_button.isEnabled());
    EXPECT_TRUE(unguarded.isEnabled());
    // Meant during a step: kept for its end.
    guard.enable(&view_button, true);
    EXPECT_FALSE(view_button.isEnabled());
    EXPECT_TRUE(guard.meant_enabled(&view_button));
    // Steps nest: the inner one's end shows nothing.
    guard.begin();
    guard.end();
    QCoreApplication::processEvents();
    EXPECT_FALSE(import_button.isEnabled());
    guard.end();
    EXPECT_FALSE(guard.busy());
    // A click that waited behind the step still meets the controls disabled.
    EXPECT_FALSE(import_button.isEnabled());
    QCoreApplication::processEvents();
    EXPECT_TRUE(import_button.isEnabled());
    EXPECT_TRUE(view_button.isEnabled());

    // A step begun before the queued showing ran keeps them disabled.
    guard.begin();
    guard.end();
    guard.begin();
    QCoreApplication::processEvents();
    EXPECT_FALSE(import_button.isEnabled());
    guard.end();
    QCoreApplication::processEvents();
    EXPECT_TRUE(import_button.isEnabled());
    guard.enable(&import_button, false);
    EXPECT_FALSE(import_button.isEnabled());
}

}  // namespace
