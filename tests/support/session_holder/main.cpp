// A session of the program begun as the program begins one (its folders made under the roots
// named by the one argument), then left running until it is killed or its standard input
// closes: the other session that a test of the start-up's tidying needs. It prints its
// session folder once that folder exists.

#include <unistd.h>

#include <QCoreApplication>
#include <QTime>
#include <cstdio>

#include "app/program_sessions.h"
#include "shell/paths.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    ProgramSessions sessions;
    const QString root = QString::fromLocal8Bit(argv[1]);
    set_folder_roots(sessions.folder_roots,
                     {root + QStringLiteral("/Documents"), root + QStringLiteral("/AppData"),
                      root + QStringLiteral("/Common"), root + QStringLiteral("/Program")});
    compute_folders(shell_sessions(sessions), QTime::currentTime().msecsSinceStartOfDay() / 100);
    create_folders(shell_sessions(sessions));
    std::printf("%s\n", sessions.list.settings.temp_folder.toLocal8Bit().constData());
    std::fflush(stdout);
    char c = 0;
    while (::read(0, &c, 1) > 0) {
    }
    return 0;
}
