// The store at its size limit: allocating numbers, looking up keys, laying out the department
// files' paths and building the channel index over every department file of a large session.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bench_sessions.h"
#include "listfiles_ui/program_session.h"
#include "platform/text_file.h"
#include "store/channel_files.h"
#include "store/free_numbers.h"
#include "store/node_keys.h"
#include "store/store_state.h"

namespace {

// 999 systems with sites, site frequencies and departments: about 30000 nodes.
void fill_store(NodeTree& t) {
    for (int s = 1; s <= 999; ++s) {
        t.add(QString(), sys_key(s), QStringLiteral("SIN,Motorola,,,System %1").arg(s));
        t.add(sys_key(s), site_key(s, 1), QStringLiteral("SIF,Site"));
        for (int f = 1; f <= 12; ++f) t.add(site_key(s, 1), site_freq_key(s, 1, f), "TFQ,851.0125");
        for (int g = 0; g < 16; ++g) t.add(sys_key(s), group_key(s, g), "GIN,T-Group");
    }
}

void BM_FreeNumbersAtTheLimit(benchmark::State& state) {
    fresh_bench_program();
    NodeTree& t = store().tv_data;
    fill_store(t);
    t.remove(sys_key(998));  // the lowest free system lies near the end
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_n_i("system", t, 0, list_settings(), store().system_table));
        benchmark::DoNotOptimize(
            g_n_i("group", t, 500 % 999, list_settings(), store().system_table));
        benchmark::DoNotOptimize(g_n_i("site", t, 7, list_settings(), store().system_table));
    }
    state.counters["nodes"] = t.count();
}
BENCHMARK(BM_FreeNumbersAtTheLimit);

void BM_KeyLookup(benchmark::State& state) {
    fresh_bench_program();
    NodeTree& t = store().tv_data;
    fill_store(t);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(t.find(group_key(1 + (i++ % 999), 7)));
}
BENCHMARK(BM_KeyLookup);

void BM_ChannelIndexBuild(benchmark::State& state) {
    fresh_bench_program();
    QTemporaryDir dir;
    list_settings().temp_folder = dir.path() + u'/';
    // 600 departments of 50 channels: 30000 lines, the index's limit.
    for (int s = 1; s <= 30; ++s)
        for (int g = 0; g < 20; ++g) {
            QStringList lines;
            for (int c = 1; c <= 50; ++c)
                lines << QStringLiteral("%1,154.%2,Tag %1,Off,AUTO").arg(c).arg(100000 + c);
            write_text_lines(FileKind::Session, QDir(dir.path()).filePath(group_file_name(s, g)),
                             lines);
        }
    for (auto _ : state) {
        laad_van_tempie("FRQ-", 0, store(), list_settings().temp_folder);
        benchmark::DoNotOptimize(store().TreeView1.count());
    }
}
BENCHMARK(BM_ChannelIndexBuild)->Unit(benchmark::kMillisecond);

// The department files' paths a large list's read or save asks for: ten thousand in one
// folder.
void BM_GroupFilePaths(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    for (auto _ : state)
        for (int s = 1; s <= 100; ++s)
            for (int g = 0; g < 100; ++g) benchmark::DoNotOptimize(group_file_path(s, g, folder));
}
BENCHMARK(BM_GroupFilePaths)->Unit(benchmark::kMicrosecond);

}  // namespace
