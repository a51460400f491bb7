// Stands where the installed program stands (copied beside it by the install test) and prints,
// one per line, the files the program would open there: the county list, each alert sound as
// the system editor's Play button plays it, and the manual as Help ▸ Manual opens it.

#include <QCoreApplication>
#include <cstdio>

#include "core/desktop_utils.h"
#include "support/recording_desktop.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    RecordingSoundPlayer sounds;
    RecordingUrlOpener opener;
    QStringList lines{program_file_path(QStringLiteral("editor.dll"))};
    for (int n = 1; n <= 9; ++n) play_alert_sound(n);
    lines << sounds.played;
    open_manual();
    for (const QUrl& url : opener.opened) lines << url.toLocalFile();
    for (const QString& line : lines) std::printf("%s\n", qPrintable(line));
    return 0;
}
