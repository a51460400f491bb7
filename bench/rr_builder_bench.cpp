// A generated trunked import (400 categories of 10 talkgroups, 300 sites of 20 frequencies,
// all checked) through the import command, next to adding the same nodes to a NodeTree and
// appending the same lines with append_text_line. The goal: within 3 times the second.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bench_sessions.h"
#include "listfiles_ui/program_session.h"
#include "platform/text_file.h"
#include "rr/builder/builder_state.h"
#include "rr/builder/import_command.h"
#include "rr/import/import_columns.h"
#include "store/channel_files.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/store_state.h"
#include "vocabulary/service_types.h"

namespace {

// Times the import command on synthetic input against a baseline that puts a comparable set of
// nodes and lines straight into the store. Both loops call fresh_session with the clock stopped,
// because both write to the program-wide store and temp folder and would otherwise build on the
// previous round. The import side also gets newly generated input each round. The four constants
// size both sides, so a change to one keeps them comparable.
constexpr int kCategories = 400;
constexpr int kPerCategory = 10;
constexpr int kSites = 300;
constexpr int kFreqs = 20;

// After generate has run, s points at tv1 and tv2 of the same object. Fill it in place and do not
// copy or move it afterwards: a copy's pointers would still lead to the first object's trees.
struct Generated {
    RrSession rr;
    ImportSelection s;
    NodeTree tv1, tv2;
};

void generate(Generated& g) {
    ImportSelection& s = g.s;
    s.Label2[0] = QStringLiteral("Project 25");
    s.Label2[16] = QStringLiteral("1");
    s.CboSystem = QStringLiteral("Generated System / Project 25");
    s.Check12.fill(true);
    s.check8[3] = true;
    RrRecords& rec = g.rr.records;
    // One entry more than the count. The entries stay default, since the site texts go into the
    // list views and trees below.
    rec.rr_sites.assign(kSites + 1, RrSite{});
    rec.rr_site_count = kSites;
    for (int n = 0; n < kSites; ++n) {
        // Keys count from 1 while the row text and kSiteId count from 0: n = 0 gives key cc1s1 and
        // id 0.
        const QString key = QStringLiteral("cc1s%1").arg(n + 1);
        // Padded to three digits, so n = 7 gives Site 007. List2 and the kSite cells of the
        // frequency rows take this same text, so they match exactly.
        const QString name = QStringLiteral("Site %1").arg(n, 3, 10, QChar(u'0'));
        const int r = s.ListView4.add(key, QString::number(n));
        s.ListView4.set(r, lv4::kSite, name);
        s.ListView4.set(r, lv4::kLat, QStringLiteral("40.5"));
        s.ListView4.set(r, lv4::kLon, QStringLiteral("-74.25"));
        s.ListView4.set(r, lv4::kRange, QStringLiteral("15"));
        s.List2 << name;
        g.tv1.set_checked(g.tv1.add(QString(), key, name), true);
        for (int f = 0; f < kFreqs; ++f) {
            const QString fkey = key + u'd' + QString::number(f + 1);
            const int fr = s.ListView2.add(fkey, QString::number(s.ListView2.count()));
            s.ListView2.set(fr, lv2::kSite, name);
            s.ListView2.set(fr, lv2::kFreq, QString::number(851.0125 + f * 0.25, 'f', 4));
            s.ListView2.set(fr, lv2::kLcn, QString::number(f + 1));
            s.ListView2.set(fr, lv2::kUse, f == 0 ? QStringLiteral("d") : QString());
            s.ListView2.set(fr, lv2::kSiteId, QString::number(n));
            s.ListView2.set(fr, lv2::kRan, QStringLiteral("RAN="));
            s.ListView2.set(fr, lv2::kNac, QStringLiteral("293"));
            g.tv1.set_checked(g.tv1.add(key, fkey, name), true);
        }
    }
    for (int c = 0; c < kCategories; ++c)
        for (int t = 0; t < kPerCategory; ++t) {
            const QString key = QStringLiteral("tgr-%1-%2").arg(c).arg(t);
            const int r = s.ListView1.add(key, QString::number(s.ListView1.count()));
            // Unique over all categories: c = 2, t = 3 gives 24, and the last is 4000.
            s.ListView1.set(r, lv1::kTalkgroup, QString::number(c * kPerCategory + t + 1));
            s.ListView1.set(r, lv1::kDescription, QStringLiteral("Talkgroup %1 main").arg(t));
            s.ListView1.set(r, lv1::kGroup,
                            QStringLiteral("Category %1").arg(c, 3, 10, QChar(u'0')));
            s.ListView1.set(r, lv1::kTag, QStringLiteral("2"));
            s.ListView1.set(r, lv1::kMode, QStringLiteral("D"));
            g.tv2.set_checked(g.tv2.add(QString(), key, QString()), true);
        }
    s.TV1 = &g.tv1;
    s.tv2 = &g.tv2;
}

void fresh_session(QTemporaryDir& dir) {
    fresh_bench_program();
    fill_service_types();
    // removeRecursively deletes the folder itself too, hence the mkpath. Emptying it keeps
    // append_text_line from adding to the previous round's files.
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    list_settings().temp_folder = dir.path() + u'/';
}

void BM_TrunkedImport(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        fresh_session(dir);
        Generated g;
        generate(g);
        // A stub that answers with a default result, so this hook starts no request while the
        // clock runs.
        g.rr.county_lookup = [](qint32) { return RrCallResult{}; };
        ImportRun run{g.rr, {}};
        state.ResumeTiming();
        Command2_Click(run, g.s, {list_settings(), store(), list_tables()});
        benchmark::DoNotOptimize(store().tv_data.count());
    }
}
BENCHMARK(BM_TrunkedImport)->Unit(benchmark::kMillisecond);

// The same nodes and lines, with fixed texts.
void BM_SameNodesAndLines(benchmark::State& state) {
    QTemporaryDir dir;
    const QString text = QStringLiteral("SIF,Site,SiteId=1,TrunkId=0,Site 001,Off,40.5,-74.25");
    const QString line = QStringLiteral("1,1,Talkgroup 1 main,Off,Digital,Law Dispatch,2,0,Off");
    for (auto _ : state) {
        state.PauseTiming();
        fresh_session(dir);
        state.ResumeTiming();
        NodeTree& t = store().tv_data;
        // Parents go in before their children. The whole round adds 1 + 1 + 400 + 300 + 6000 =
        // 6702 nodes.
        t.add(QString(), sys_key(1), text);
        t.add(sys_key(1), uid_list_key(1), text);
        for (int c = 0; c < kCategories; ++c) {
            t.add(sys_key(1), group_key(1, c), text);
            // Ten separate calls for each category's path, 4000 in all, so the cost of each append
            // call counts.
            for (int k = 0; k < kPerCategory; ++k)
                append_text_line(group_file_path(1, c, list_settings().temp_folder), line);
        }
        for (int n = 1; n <= kSites; ++n) {
            t.add(sys_key(1), site_key(1, n), text);
            for (int f = 1; f <= kFreqs; ++f) t.add(site_key(1, n), site_freq_key(1, n, f), text);
        }
        benchmark::DoNotOptimize(t.count());
    }
}
BENCHMARK(BM_SameNodesAndLines)->Unit(benchmark::kMillisecond);

}  // namespace
