/*
 * Opens the main window without giving it sessions and checks that program().main_form points to
 * it while it lives and reads null once it is deleted.
 */
#include <gtest/gtest.h>

#include <QMdiArea>

#include "core/program.h"
#include "shell/mdi_editor_patrol.h"
#include "support/test_env.h"

class MainWindowTest : public ZormTest {};

TEST_F(MainWindowTest, OpensWithTheEditionCaptionAndClosesCleanly) {
    auto* w = new mdi_editor_patrol;
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zorm536PRO"));
    EXPECT_EQ(program().main_form.data(), w);
    EXPECT_NE(w->mdi_area(), nullptr);
    EXPECT_TRUE(w->close());
    delete w;
    EXPECT_TRUE(program().main_form.isNull());
}
