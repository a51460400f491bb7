// The CSV Mapper's Open path on a generated 50 000-row file (eight fields, quoted names with
// commas, some bytes above 127), next to reading the same bytes and splitting their lines at
// commas. The Open path is to stay within four times the plain split.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <climits>

#include "platform/flex_grid.h"
#include "platform/text_file.h"
#include "transfer/csv_mapper.h"

namespace {

QByteArray make_csv(int rows) {
    QByteArray out = "Frequency,Name,Mode,Tone,Delay,Lockout,Priority,Comment\r\n";
    out.reserve(rows * 80);
    for (int i = 0; i < rows; ++i) {
        out += QByteArray::number(140 + (i % 700) / 7.0, 'f', 4);
        out += ",\"Unit " + QByteArray::number(i) + ", North\",fm,";
        out += QByteArray::number(67 + i % 180) + ".0,2,OFF,";
        out += (i % 5 == 0) ? "ON" : "OFF";
        out += (i % 3 == 0) ? ",Caf\xe9 \x80 note\r\n" : ",plain note\r\n";
    }
    return out;
}

struct CsvFile {
    QTemporaryDir dir;
    QString path;
    explicit CsvFile(int rows) : path(dir.filePath("bench.csv")) {
        write_file_bytes(FileKind::Kept, path, make_csv(rows));
    }
};

void BM_MapperOpen(benchmark::State& state) {
    const CsvFile file(static_cast<int>(state.range(0)));
    // The window's grid lives on from one Open to the next.
    FlexGrid grid;
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    for (auto _ : state) {
        const std::optional<QByteArray> bytes = read_file_bytes(file.path);
        const MapperRead read = read_mapper_lines(*bytes, INT_MAX);
        benchmark::DoNotOptimize(fill_mapper_grid(grid, read.lines, MapperFilters{}));
    }
}
BENCHMARK(BM_MapperOpen)->Arg(50000)->MinTime(3)->Unit(benchmark::kMillisecond);

void BM_ReadAndSplitAtCommas(benchmark::State& state) {
    const CsvFile file(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::optional<QByteArray> bytes = read_file_bytes(file.path);
        qsizetype cells = 0;
        for (QByteArrayView line : split_byte_lines(*bytes))
            cells += QString::fromLatin1(line).split(u',').size();
        benchmark::DoNotOptimize(cells);
    }
}
BENCHMARK(BM_ReadAndSplitAtCommas)->Arg(50000)->MinTime(3)->Unit(benchmark::kMillisecond);

}  // namespace
