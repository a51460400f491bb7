// The trunked system view filling its trees and data lists from records already in memory
// (5 000 talkgroups in 20 categories, 30 sites of 10 frequencies), next to adding the same
// nodes with fixed texts to a NodeTree and the same rows to a DataList.
#include <benchmark/benchmark.h>

#include "bench_sessions.h"
#include "rr/client/rr_methods.h"
#include "rr/import/import_columns.h"
#include "rr/import/trunk_view.h"
#include "vocabulary/service_types.h"

namespace {

// Times build_trunk_view on records that prepare fills once, before the loop, so making the input
// is not measured. The baseline replays the filling by hand with one constant text, which leaves
// the cost of the trees and lists themselves. Both sides start each round with an empty Lists,
// whose construction is part of the measured time. The constants size both sides and have to stay
// shared for the comparison to hold.
constexpr int kCategories = 20;
constexpr int kPerCategory = 250;
constexpr int kSites = 30;
constexpr int kFreqs = 10;

void prepare(RrRecords& rec) {
    fresh_bench_program();
    fill_service_types();
    // The vector is one entry longer than the count, here and for the categories. Sizing it up
    // front also keeps the references taken in the loops valid.
    rec.rr_sites.assign(kSites + 1, RrSite{});
    rec.rr_site_count = kSites;
    for (int s = 0; s < kSites; ++s) {
        RrSite& site = rec.rr_sites[size_t(s)];
        site.siteDescr = QStringLiteral("Site %1, North").arg(s);
        site.lat = 40.5;
        site.lon = -74.25;
        site.siteFreqCount = kFreqs;
        // Channel numbers run from 1 to 10 and frequencies from 851.0125 to 853.2625.
        for (int f = 0; f < kFreqs; ++f)
            site.siteFreqs.push_back(
                {qint16(f + 1), 851.0125 + f * 0.25, QStringLiteral("d"), QString(), QString(), 0});
    }
    rec.rr_tg_cats.assign(kCategories + 1, RrTalkgroupCategory{});
    rec.rr_tg_cat_count = kCategories;
    for (int c = 0; c < kCategories; ++c) {
        RrTalkgroupCategory& cat = rec.rr_tg_cats[size_t(c)];
        // Distinct per category, and copied into each of its talkgroups below so that the two
        // agree.
        cat.tgCid = 500 + c;
        cat.tgCname = QStringLiteral("Group %1, City").arg(c);
        cat.talkgroupCount = kPerCategory;
        for (int t = 0; t < kPerCategory; ++t) {
            RrTalkgroup tg;
            // Unique across categories: c = 3, t = 7 gives 757, and the range is 0 to 4999.
            tg.tgDec = c * kPerCategory + t;
            tg.tgDescr = QStringLiteral("Talkgroup %1, main").arg(tg.tgDec);
            tg.tgAlpha = QStringLiteral("TG %1").arg(tg.tgDec);
            tg.tgMode = QStringLiteral("D");
            tg.enc = QStringLiteral("0");
            tg.tags = {{2, QString()}, {7, QString()}};
            // Has to equal the number of tags set above, as the count is kept apart from the list.
            tg.tagCount = 2;
            tg.tgCid = cat.tgCid;
            // The remainder keeps the day between 01 and 28, valid in February: t = 30 gives
            // 2024-02-03. Each date lies before the fixed how.today below.
            tg.tgDate = QStringLiteral("2024-02-%1").arg(1 + t % 28, 2, 10, QChar(u'0'));
            cat.talkgroups.push_back(tg);
        }
    }
}

struct Lists {
    NodeTree sites, talkgroups;
    DataList lv1, lv2, lv4, lv5, lv6;
    QStringList list2;
};

void BM_ShowCountyTrsFromMemory(benchmark::State& state) {
    RrRecords rec;
    prepare(rec);
    TrunkViewSettings how;
    how.types.fill(true);
    how.type_name = QStringLiteral("Project 25");
    // A fixed day instead of the current one, so that runs on different days get the same input.
    how.today = QDate(2024, 3, 1);
    for (auto _ : state) {
        Lists l;
        TrunkViewCounts counts;
        // Filled by position, and the DataList pointers are not in numeric order. Swapping two of
        // them would still compile but send rows to the wrong list.
        const TrunkViewTarget to{&l.sites, &l.talkgroups, &l.lv4, &l.lv2,
                                 &l.lv5,   &l.lv1,        &l.lv6, &l.list2};
        build_trunk_view(rec, to, how, counts, [](int) { return true; });
        benchmark::DoNotOptimize(counts.talkgroups);
    }
}
BENCHMARK(BM_ShowCountyTrsFromMemory)->Unit(benchmark::kMillisecond);

// The same nodes under the same parents with the same sort flags, and the same rows, with
// fixed texts.
void BM_SameNodesAndRowsWithFixedTexts(benchmark::State& state) {
    const QString text = QStringLiteral("ID: 12345  [    TG 12345    ]  Talkgroup 12345; main");
    for (auto _ : state) {
        Lists l;
        TreeNode* root = l.sites.add(QString(), QStringLiteral("cc1"), text);
        l.sites.set_sorted(root, true);
        for (int s = 1; s <= kSites; ++s) {
            const QString key = QStringLiteral("cc1s") + QString::number(s);
            // The sort flag is already on when the children arrive, so they are added to a sorted
            // node.
            l.sites.set_sorted(l.sites.add(QStringLiteral("cc1"), key, text), true);
            l.lv4.add(key, text);
            for (int f = 1; f <= kFreqs; ++f) {
                const QString fkey = key + u'd' + QString::number(f);
                l.sites.add(key, fkey, text);
                const int r = l.lv2.add(fkey, text);
                for (int col = 2; col <= 12; ++col) l.lv2.set(r, col, text);
            }
        }
        TreeNode* c2 = l.talkgroups.add(QString(), QStringLiteral("c2"), text);
        l.talkgroups.set_sorted(c2, true);
        for (int c = 1; c <= kCategories; ++c) {
            const QString key = QStringLiteral("c2s") + QString::number(c);
            l.talkgroups.set_sorted(l.talkgroups.add(QStringLiteral("c2"), key, text), true);
            l.lv5.add(key, text);
            for (int t = 0; t < kPerCategory; ++t) {
                // The first key is tgr-c2s1d0: talkgroups count from 0 here, categories from 1.
                const QString tkey = QStringLiteral("tgr-") + key + u'd' + QString::number(t);
                l.talkgroups.add(key, tkey, text);
                const int r = l.lv1.add(tkey, text);
                for (int col = 2; col <= 12; ++col) l.lv1.set(r, col, text);
                const int r6 = l.lv6.add(tkey, text);
                for (int col = 2; col <= 6; ++col) l.lv6.set(r6, col, text);
            }
        }
        // Sorted once, after the last row is in, and within the measured time.
        l.lv1.sort(lv1::kGroup, true);
        l.lv6.sort(lv6::kLastUpdated, true);
        benchmark::DoNotOptimize(l.lv1.count());
    }
}
BENCHMARK(BM_SameNodesAndRowsWithFixedTexts)->Unit(benchmark::kMillisecond);

}  // namespace
