#include "support/process_race.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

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
    pid_t children[2] = {-1, -1};
    int answers[2] = {-1, -1};
    for (int c = 0; c < 2; ++c) {
        int answer[2];
        if (::pipe(answer) != 0) {
            ADD_FAILURE() << "no pipe";
            break;
        }
        children[c] = ::fork();
        if (children[c] == 0) {
            ::close(go[1]);
            ::close(answer[0]);
            const auto ready = [&] {
                const char mark = 'r';
                if (::write(answer[1], &mark, 1) != 1) ::_exit(1);
                char ignored = 0;
                // Both wait here until the test closes the pipe's other end.
                if (::read(go[0], &ignored, 1) != 0) ::_exit(1);
            };
            const QByteArray what = work(c, ready);
            const bool sent =
                ::write(answer[1], what.constData(), size_t(what.size())) == what.size();
            ::_exit(sent ? 0 : 1);
        }
        ::close(answer[1]);
        answers[c] = answer[0];
        EXPECT_GE(children[c], 0);
    }
    for (int c = 0; c < 2; ++c) {
        char ready = 0;
        if (answers[c] >= 0) {
            EXPECT_EQ(::read(answers[c], &ready, 1), 1) << "child " << c;
        }
    }
    ::close(go[0]);
    ::close(go[1]);
    for (int c = 0; c < 2; ++c) {
        if (answers[c] < 0 || children[c] < 0) continue;
        ended[size_t(c)] = read_to_end(answers[c]);
        int status = 0;
        ::waitpid(children[c], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child " << c;
    }
    return ended;
}
