// Each model library is linked on its own with what its line gives it (tests/CMakeLists.txt,
// zorm_link_check), so that one reaching program-wide state does not link. The probe is a model
// library of this build linked by that same function: once calling the desktop's prompter,
// once not.

#include <gtest/gtest.h>

#include <QLockFile>

#include "tool_run.h"

namespace {

// Builds one target of this build, as a developer would. Two builds in one folder at once
// would spoil each other's logs, so the tests of this file take turns.
ToolRun build_target(const QString& target) {
    QLockFile turn(QStringLiteral(ZORM_BUILD_DIR "/tests/link_probe.lock"));
    turn.setStaleLockTime(0);
    if (!turn.lock()) return {};
    return run_tool(QStringLiteral(ZORM_CMAKE_COMMAND),
                    {QStringLiteral("--build"), QStringLiteral(ZORM_BUILD_DIR),
                     QStringLiteral("--target"), target},
                    QStringLiteral(ZORM_BUILD_DIR), 280000);
}

TEST(LinkCheckTest, AModelLibraryCallingAUiAccessorDoesNotLinkWithItsLine) {
    const ToolRun built = build_target(QStringLiteral("zorm_link_probe_calling_link_check"));
    EXPECT_NE(built.status, 0);
    EXPECT_TRUE(built.output.contains(QStringLiteral("undefined reference to `qt_prompter()'")))
        << built.output.toStdString();
}

TEST(LinkCheckTest, TheSameLibraryWithoutTheCallLinks) {
    const ToolRun built = build_target(QStringLiteral("zorm_link_probe_plain_link_check"));
    EXPECT_EQ(built.status, 0) << built.output.toStdString();
}

}  // namespace
