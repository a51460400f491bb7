// Reading and writing the program's 8-bit CR LF text files, next to a plain byte copy.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/csv_fields.h"
#include "platform/text_file.h"

namespace {

QStringList make_lines(int n) {
    QStringList lines;
    lines.reserve(n);
    for (int i = 0; i < n; ++i)
        lines << QStringLiteral(
                     "%1,154.430000,Fire Dispatch %1,Off,AUTO,CTCSS,100.0,Off,2,0,Off,Off,,,,,")
                     .arg(i);
    return lines;
}

void BM_WriteLines(benchmark::State& state) {
    QTemporaryDir dir;
    const QStringList lines = make_lines(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(write_text_lines(FileKind::Kept, dir.filePath("w.txt"), lines));
}
BENCHMARK(BM_WriteLines)->Arg(50000);

void BM_ReadLinesAndFields(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.txt");
    write_text_lines(FileKind::Kept, path, make_lines(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        TextLineReader r;
        r.open(path);
        QString line;
        qsizetype total = 0;
        while (r.next(line)) total += get_csv_field(line, 2).size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadLinesAndFields)->Arg(50000);

void BM_PlainCopy(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("c.txt");
    write_text_lines(FileKind::Kept, path, make_lines(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // QFile::copy does not overwrite and fails if the target exists, so the former copy goes
        // first. The removal is part of the measured time.
        QFile::remove(dir.filePath("copy.txt"));
        benchmark::DoNotOptimize(QFile::copy(path, dir.filePath("copy.txt")));
    }
}
BENCHMARK(BM_PlainCopy)->Arg(50000);

}  // namespace
