// The search over the whole database at a real card's size: the index built from the
// generated database (67 state files, 12 748 systems, about 487 000 lines), taken back from its
// kept file, and 1 000 mixed queries of the four kinds. The goals: the build within 1 s, a
// query within 50 ms, the index within 150 MB more resident memory. Besides the benchmark's
// own times, the build reports the resident memory before and after it, and the queries the
// median and the 99th percentile of the single queries' times.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

#include "dbfind/database_search.h"
#include "support/database_generator.h"

namespace {

constexpr int kQueries = 1000;
constexpr int kLimit = 5000;

struct Database {
    QTemporaryDir dir;
    GeneratedDatabase generated = write_generated_database(dir.filePath("db"), DatabaseShape{});
    QString folder() const { return dir.filePath("db"); }
    QString index_path() const { return dir.filePath("kept/index.idx"); }
};

Database& database() {
    static Database db;
    return db;
}

// The process's resident memory now, in MB, as the kernel tells it.
double resident_mb() {
    // Memory freed since is given back first, so that what is counted is what is held.
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

const DatabaseIndex& built_index() {
    static const DatabaseIndex index = *open_database_index(database().folder(), {}, {});
    return index;
}

// The queries as typed, a quarter of each kind, the same on every run.
std::vector<QueryRead> mixed_queries() {
    static const char* const kNames[] = {"fire",         "dispatch", "Lincoln", "tac",   "county",
                                         "Public Works", "mutual",   "cañon",   "EMS 1", "sheriff"};
    std::vector<QueryRead> queries;
    quint32 n = 536;
    const auto next = [&] { return n = n * 1103515245u + 12345u, (n >> 8) & 0xFFFFFF; };
    for (int i = 0; i < kQueries; ++i) {
        QString typed;
        DatabaseQuery::Kind kind = DatabaseQuery::Kind(i % 4);
        switch (kind) {
            case DatabaseQuery::Kind::Frequency:
                typed = QString::number(150.8 + (next() % 2239) * 0.005, 'f', 4);
                break;
            case DatabaseQuery::Kind::Talkgroup:
                typed = QString::number(1 + next() % 65535);
                break;
            case DatabaseQuery::Kind::Name:
                typed = QString::fromUtf8(kNames[next() % std::size(kNames)]);
                break;
            case DatabaseQuery::Kind::Place:
                if (i % 8 == 3)
                    typed = QStringLiteral("%1, %2, 25")
                                .arg(25 + (next() % 2400) / 100.0)
                                .arg(-124 + (next() % 5700) / 100.0);
                else
                    typed = QStringLiteral("State %1").arg(1 + next() % 67);
                break;
        }
        queries.push_back(read_database_query(kind, typed, {}));
    }
    return queries;
}

void BM_MixedDatabaseQueries(benchmark::State& state) {
    database();
    const double before = resident_mb();
    const DatabaseIndex& index = built_index();
    const double with_index = resident_mb();
    const std::vector<QueryRead> queries = mixed_queries();
    std::vector<double> times;
    qint64 hits = 0;
    for (auto _ : state) {
        times.clear();
        for (const QueryRead& q : queries) {
            QElapsedTimer t;
            t.start();
            hits += qint64(index.search(*q.query, kLimit).size());
            times.push_back(double(t.nsecsElapsed()) / 1e6);
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["queries"] = double(queries.size());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["max_ms"] = times.back();
    state.counters["hits_per_query"] = double(hits) / double(state.iterations() * queries.size());
    state.counters["index_MB"] = with_index - before;
}
BENCHMARK(BM_MixedDatabaseQueries)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BuildDatabaseIndex(benchmark::State& state) {
    database();
    const double before = resident_mb();
    double after = 0;
    int entries = 0;
    for (auto _ : state) {
        std::optional<DatabaseIndex> index = open_database_index(database().folder(), {}, {});
        after = std::max(after, resident_mb());
        entries = index->entries();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["lines"] = double(database().generated.lines);
    state.counters["systems"] = double(database().generated.systems);
    state.counters["entries"] = entries;
    state.counters["rss_before_MB"] = before;
    state.counters["rss_with_index_MB"] = after;
}
BENCHMARK(BM_BuildDatabaseIndex)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenKeptDatabaseIndex(benchmark::State& state) {
    open_database_index(database().folder(), database().index_path(), {});
    bool kept = false;
    for (auto _ : state) {
        std::optional<DatabaseIndex> index =
            open_database_index(database().folder(), database().index_path(), {});
        kept = index->from_kept_file();
        benchmark::DoNotOptimize(kept);
    }
    state.counters["from_kept_file"] = kept ? 1 : 0;
    state.counters["file_MB"] = double(QFile(database().index_path()).size()) / (1024 * 1024);
}
BENCHMARK(BM_OpenKeptDatabaseIndex)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
