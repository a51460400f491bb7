// Reading a Sentinel state file of 100 000 records into the keyed record store, next to the
// least any reader of the file does: its bytes read, decoded and split into lines. The goal is
// the store within three times the plain read, both measured in the same run.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "card/sentinel_db.h"
#include "list_generator.h"
#include "platform/ansi_codec.h"
#include "platform/text_file.h"

namespace {

constexpr int kRecords = 100000;

// A state file of conventional and trunked systems with their groups, channels, sites, band
// plans and site frequencies, made once for the run.
const QString& state_file() {
    static QTemporaryDir dir;
    static const QString path = [] {
        ListShape shape;
        shape.channels = 0;
        const qsizetype frame = generate_list(shape).count('\n');
        shape.channels = kRecords - int(frame);
        const QString p = dir.filePath(QStringLiteral("s_000007.hpd"));
        write_file_bytes(FileKind::Kept, p, generate_list(shape));
        return p;
    }();
    return path;
}

void BM_SentinelOpenFile(benchmark::State& state) {
    const QString& path = state_file();
    SentinelStore store;
    for (auto _ : state) {
        store.open_file(path);
        benchmark::DoNotOptimize(store.records().data());
    }
    state.counters["kept"] = double(store.records().size());
    state.counters["systems"] = double(store.conventional().size() + store.trunked().size());
}
BENCHMARK(BM_SentinelOpenFile)->Unit(benchmark::kMillisecond);

void BM_ReadDecodeSplit(benchmark::State& state) {
    const QString& path = state_file();
    qsizetype lines = 0;
    for (auto _ : state) {
        const std::optional<QByteArray> bytes = read_file_bytes(path);
        const QStringList split = split_text_lines(decode_ansi(*bytes));
        lines = split.size();
        benchmark::DoNotOptimize(split.constData());
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_ReadDecodeSplit)->Unit(benchmark::kMillisecond);

}  // namespace
