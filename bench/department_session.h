#pragma once
// The department files of a large session, shared by the benchmarks that work on them: 999
// systems, each with a conventional department (0) and a talkgroup department (1) of 25
// lines, 49 950 lines in 1 998 files, every value in two or three departments.

#include <QDir>
#include <QStringList>

#include "bench_sessions.h"
#include "listfiles_ui/program_session.h"
#include "platform/text_file.h"
#include "store/node_keys.h"

constexpr int kSessionSystems = 999;
constexpr int kSessionDepartments = 2;
constexpr int kSessionLinesPerDepartment = 25;

inline QString session_frequency(int v) {
    return QStringLiteral("%1.%2").arg(150 + v / 10000).arg(v % 10000, 4, 10, QChar('0'));
}

// Writes the files into folder, calling on_file(system, department) after each.
template <typename OnFile>
void write_session_department_files(const QString& folder, OnFile on_file) {
    int line = 0;
    for (int s = 1; s <= kSessionSystems; ++s)
        for (int g = 0; g < kSessionDepartments; ++g) {
            QStringList lines;
            for (int c = 1; c <= kSessionLinesPerDepartment; ++c, ++line) {
                const int v = line * 2 / 5;
                lines << (g == 0 ? QStringLiteral("%1,%2,Tag %1,Off,AUTO,All,67.0,Aircraft,"
                                                  "On,1,0,Off,Auto,Magenta,On,0,Off")
                                       .arg(c)
                                       .arg(session_frequency(v))
                                 : QStringLiteral("%1,%2,Tag %1,Off,All,Aircraft,1,0,Off,"
                                                  "Auto,Magenta,On,0,Off,x")
                                       .arg(c)
                                       .arg(v));
            }
            write_text_lines(FileKind::Session, QDir(folder).filePath(group_file_name(s, g)),
                             lines);
            on_file(s, g);
        }
}

// Reads every department file of the folder and writes it back as it was.
inline void read_and_write_department_files(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.tmp")}, QDir::Files, QDir::Name)) {
        const auto lines = read_text_lines(dir.filePath(name));
        if (lines) write_text_lines(FileKind::Session, dir.filePath(name), *lines);
    }
}

// The one session of type S (with its folder in dir) of a benchmark program, made on first use
// in a fresh program; every call makes its folder the session folder again.
template <typename S>
S& shared_session() {
    static S* s = [] {
        fresh_bench_program();
        return new S;
    }();
    list_settings().temp_folder = s->dir.path() + u'/';
    return *s;
}
