// scripts/setup on a machine that lacks every package: a package manager of the test's own
// stands in for apt-get, so the script's own output can be read around it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include "support/test_env.h"

namespace {

class SetupScriptTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        QDir().mkpath(tmp_path("bin"));
        QDir().mkpath(tmp_path("tmp"));
        // Nothing is installed; the install talks as much as a real one and ends with the
        // status the test asks for.
        tool("dpkg-query", "exit 1\n");
        tool("sudo", "exec \"$@\"\n");
        tool("apt-get",
             "[ \"$1\" = update ] && exit 0\n"
             "for i in $(seq 300); do echo \"Unpacking package $i\"; done\n"
             "echo 'E: the last line of apt-get' >&2\n"
             "exit \"$FAKE_APT_STATUS\"\n");
    }

    void tool(const QString& name, const QByteArray& body) {
        const QString path = tmp_path("bin/" + name);
        write_bytes(path, "#!/bin/sh\n" + body);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    struct Run {
        int status = -1;
        QString out;
        QString err;
    };
    Run run_setup(int apt_status) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", tmp_path("bin") + ":/usr/bin:/bin");
        env.insert("TMPDIR", tmp_path("tmp"));
        env.insert("FAKE_APT_STATUS", QString::number(apt_status));
        p.setProcessEnvironment(env);
        p.start("bash", {QStringLiteral(ZORM_SOURCE_DIR "/scripts/setup")});
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    // The package manager's output kept by the run.
    QString kept_log() const {
        const QStringList logs = QDir(tmp_path("tmp")).entryList({"zorm536-setup.*.log"});
        if (logs.size() != 1) return "logs: " + logs.join(' ');
        return QString::fromUtf8(read_bytes(tmp_path("tmp/" + logs[0])));
    }
};

// The install says in one line what it installs, and keeps what apt-get says in a log that
// is shown only when the install fails.
TEST_F(SetupScriptTest, TheInstallIsOneLineAndItsOutputIsShownOnlyOnFailure) {
    struct Case {
        int apt_status;
        bool fails;
    };
    for (const Case& c : {Case{0, false}, Case{100, true}}) {
        SCOPED_TRACE(c.fails ? "install fails" : "install succeeds");
        QDir(tmp_path("tmp")).removeRecursively();
        QDir().mkpath(tmp_path("tmp"));
        const Run r = run_setup(c.apt_status);
        EXPECT_EQ(r.status != 0, c.fails) << r.err.toStdString();

        const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << r.out.toStdString();
        EXPECT_TRUE(lines[0].startsWith("scripts/setup: installing ")) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(" qt6-base-dev ")) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains("the build, the tests or the program need"))
            << lines[0].toStdString();

        const QString log = kept_log();
        EXPECT_TRUE(log.contains("Unpacking package 300\n")) << log.toStdString();
        EXPECT_TRUE(log.contains("E: the last line of apt-get")) << log.toStdString();
        EXPECT_TRUE(lines[0].contains(tmp_path("tmp/zorm536-setup."))) << "names its log";

        EXPECT_EQ(r.err.contains("Unpacking package 300\n"), c.fails) << r.err.toStdString();
        EXPECT_EQ(r.err.contains("E: the last line of apt-get"), c.fails);
        EXPECT_EQ(r.err.contains("the install failed"), c.fails);
    }
}

// Nothing missing, nothing said.
TEST_F(SetupScriptTest, NothingMissingSaysNothing) {
    tool("dpkg-query", "echo 'install ok installed'\n");
    tool("apt-get", "echo called; exit 1\n");
    const Run r = run_setup(0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

}  // namespace
