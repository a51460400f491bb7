/*
 * Runs two processes side by side, waits until each has said it is set up, releases them together
 * and gathers one text from each. The first way forks the test: a child writes a mark to its own
 * answer pipe, then blocks on a shared pipe until the parent closes it. The second way starts the
 * test program twice, with the role and the result file's path in the environment; a run prints a
 * mark and waits for a line on its standard input.
 */
#include "support/process_race.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

// The end comes once no process holds the pipe's write end, so the parent must have closed its own
// copy first.
QString read_to_end(int fd) {
    QByteArray all;
    char buffer[512];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) all.append(buffer, n);
    ::close(fd);
    return QString::fromUtf8(all);
}

}  // namespace

std::array<QString, 2> race_two_children(
    const std::function<QByteArray(int child, const std::function<void()>& ready)>& work) {
    std::array<QString, 2> ended;
    int go[2];
    if (::pipe(go) != 0) {
        ADD_FAILURE() << "no pipe";
        return ended;
    }
    // -1 stands for a child or pipe that was never made; the loops below pass over it, so a child
    // already started is still released and waited for when the second pipe fails.
    pid_t children[2] = {-1, -1};
    int answers[2] = {-1, -1};
    for (int c = 0; c < 2; ++c) {
        int answer[2];
        if (::pipe(answer) != 0) {
            ADD_FAILURE() << "no pipe";
            break;
        }
        children[c] = ::fork();
        // The child drops its copy of go's write end: as long as a process held one, the read in
        // ready() would not meet the end.
        if (children[c] == 0) {
            ::close(go[1]);
            ::close(answer[0]);
            // work must call this once before it returns, because the parent takes the first byte
            // of the answer as the mark. Nothing is written to go, so the read gives 0 at its
            // closing, and a child that gets another result gives up.
            const auto ready = [&] {
                const char mark = 'r';
                if (::write(answer[1], &mark, 1) != 1) ::_exit(1);
                char ignored = 0;
                // Both wait here until the test closes the pipe's other end.
                if (::read(go[0], &ignored, 1) != 0) ::_exit(1);
            };
            const QByteArray what = work(c, ready);
            // The child leaves by _exit, so it never runs on into the rest of the copied test, its
            // destructors or its exit handlers.
            const bool sent =
                ::write(answer[1], what.constData(), size_t(what.size())) == what.size();
            ::_exit(sent ? 0 : 1);
        }
        ::close(answer[1]);
        answers[c] = answer[0];
        EXPECT_GE(children[c], 0);
    }
    // Blocks until each child has sent its mark. A child that dies before that closes its pipe, so
    // the read gives 0 and the test fails instead of waiting.
    for (int c = 0; c < 2; ++c) {
        char ready = 0;
        if (answers[c] >= 0) {
            EXPECT_EQ(::read(answers[c], &ready, 1), 1) << "child " << c;
        }
    }
    ::close(go[0]);
    ::close(go[1]);
    // The answer is read before the child is waited for: a text larger than the pipe's buffer
    // holds the child in its write until someone reads.
    for (int c = 0; c < 2; ++c) {
        if (answers[c] < 0 || children[c] < 0) continue;
        ended[size_t(c)] = read_to_end(answers[c]);
        int status = 0;
        ::waitpid(children[c], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child " << c;
    }
    return ended;
}

namespace {

constexpr const char* kRoleVariable = "ZORM_RACE_ROLE";
constexpr const char* kResultVariable = "ZORM_RACE_RESULT";
constexpr const char* kReadyMark = "@race-ready";

}  // namespace

std::array<QString, 2> race_two_runs(const QString& test, const QHash<QString, QString>& env,
                                     int timeout_ms) {
    std::array<QString, 2> ended;
    const QTemporaryDir results;
    std::array<std::unique_ptr<QProcess>, 2> runs;
    std::array<QByteArray, 2> output;
    for (int c = 0; c < 2; ++c) {
        auto run = std::make_unique<QProcess>();
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        // The caller's variables go in first, so that they cannot replace the role and the result
        // path.
        for (auto it = env.cbegin(); it != env.cend(); ++it) e.insert(it.key(), it.value());
        e.insert(QString::fromLatin1(kRoleVariable), QString::number(c));
        e.insert(QString::fromLatin1(kResultVariable), results.filePath(QString::number(c)));
        run->setProcessEnvironment(e);
        run->setProcessChannelMode(QProcess::MergedChannels);
        run->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test});
        runs[size_t(c)] = std::move(run);
    }
    // One deadline covers both runs and both phases, getting ready and finishing.
    const QDeadlineTimer deadline(timeout_ms);
    for (int c = 0; c < 2; ++c) {
        QProcess& run = *runs[size_t(c)];
        while (!output[size_t(c)].contains(kReadyMark) && !deadline.hasExpired() &&
               run.state() != QProcess::NotRunning) {
            // At least 1 ms, since a negative time would make QProcess wait without limit.
            run.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)));
            output[size_t(c)] += run.readAll();
        }
        EXPECT_TRUE(output[size_t(c)].contains(kReadyMark)) << "run " << c << " never got ready:\n"
                                                            << output[size_t(c)].toStdString();
    }
    // Both let go at one moment: QProcess sends what is written only while it waits.
    for (const auto& run : runs) {
        run->write("go\n");
        run->waitForBytesWritten(1000);
    }
    // Closed in a loop of its own, so that nothing delays the second release.
    for (const auto& run : runs) run->closeWriteChannel();
    for (int c = 0; c < 2; ++c) {
        QProcess& run = *runs[size_t(c)];
        // A run past the deadline is killed and waited for; it then counts as crashed, which fails
        // the check below.
        if (!run.waitForFinished(int(std::max<qint64>(deadline.remainingTime(), 1)))) {
            run.kill();
            run.waitForFinished();
        }
        output[size_t(c)] += run.readAll();
        const bool well = run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
        EXPECT_TRUE(well) << "run " << c << ":\n" << output[size_t(c)].toStdString();
        // A run that never called race_result leaves no file, and its text stays empty.
        QFile result(results.filePath(QString::number(c)));
        if (result.open(QIODevice::ReadOnly))
            ended[size_t(c)] = QString::fromUtf8(result.readAll());
    }
    return ended;
}

int race_role() {
    const QByteArray role = qgetenv(kRoleVariable);
    return role.isEmpty() ? -1 : role.toInt();
}

// Standard output is a pipe here and so fully buffered: without the flush the mark would stay in
// this process and both sides would wait. The end of the input ends the wait as well as the
// newline does.
void race_ready() {
    std::printf("\n%s\n", kReadyMark);
    std::fflush(stdout);
    char go = 0;
    // The test writes to both runs once both are ready.
    while (::read(0, &go, 1) == 1 && go != '\n') {
    }
}

void race_result(const QByteArray& what) {
    QFile out(QString::fromLocal8Bit(qgetenv(kResultVariable)));
    if (out.open(QIODevice::WriteOnly)) out.write(what);
}
