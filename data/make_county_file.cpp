// Build step: stores the county-centre list (one "name,name,latitude,longitude" line each)
// scrambled line by line as the program reads it.
//   make_county_file <list.csv> <editor.dll>

#include <QCoreApplication>
#include <cstdio>

#include "core/scrambler.h"
#include "platform/text_file.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_county_file <list.csv> <out>\n");
        return 2;
    }
    const std::optional<QStringList> lines = read_text_lines(QString::fromLocal8Bit(argv[1]));
    if (!lines) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QStringList kept;
    for (const QString& line : *lines)
        if (!line.trimmed().isEmpty()) kept << line;
    if (!write_scrambled_lines(QString::fromLocal8Bit(argv[2]), kept)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
