#pragma once
// A store with a session folder, a session of the web-service client and an import run of the
// test's own, and a selection built row by row in the test as the import window would have
// filled it. The county lookup is answered here: no network.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "core/csv_fields.h"
#include "listfiles_ui/program_session.h"
#include "platform/text_file.h"
#include "rr/builder/builder_state.h"
#include "rr/builder/builders.h"
#include "rr/builder/import_command.h"
#include "rr/builder/import_helpers.h"
#include "rr/client/rr_records.h"
#include "rr/import/import_columns.h"
#include "store/channel_files.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/store_state.h"
#include "support/test_env.h"
#include "vocabulary/service_types.h"

class BuilderTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        fresh();
        s.Check12 = {true, true, true, true, true, true};
        s.option1 = 1;
        s.CboSystem = QStringLiteral("Metro Net");
        s.CboCounty = QStringLiteral(">>>  Select  <<<");
        s.selected_sid = 1234;
    }

    // A fresh program, store, client session and run over an empty session folder, answered as
    // SetUp answers it.
    void fresh() {
        start_fresh_program();
        rr = RrSession{};
        run.b = RrBuilderState{};
        QDir(tmp_path("temp")).removeRecursively();
        use_session_folder();
        fill_service_types();
        store().hooks.create_browser_tree = [this](const QString&) { ++rebuilds; };
        store().hooks.load_group_controls = [this](int g) { loaded_groups.push_back(g); };
        rr.county_lookup = [this](qint32 ctid) {
            lookups.push_back(ctid);
            if (county_fails) return RrCallResult{RrCallStatus::TimedOut, QStringLiteral("x")};
            RrCounty& c = rr.records.rr_county;
            c.lat = county_lat;
            c.lon = county_lon;
            c.range = county_range;
            return RrCallResult{};
        };
    }

    // A talkgroup row of ListView1.
    int tg(const QString& id, const QString& desc, const QString& alpha, const QString& category,
           const QString& tag = QString(), const QString& mode = QStringLiteral("D"),
           const QString& gps = QString(), bool checked = true,
           const QString& subfleet = QString()) {
        DataList& l = s.ListView1;
        const int r = l.add(QStringLiteral("tgr-%1").arg(l.count()), QString::number(l.count()));
        l.set(r, lv1::kTalkgroup, id);
        l.set(r, lv1::kDescription, desc);
        l.set(r, lv1::kDisplay, alpha);
        l.set(r, lv1::kGroup, category);
        l.set(r, lv1::kSubfleet, subfleet);
        l.set(r, lv1::kTag, tag);
        l.set(r, lv1::kMode, mode);
        l.set(r, lv1::kGps, gps);
        l.set_checked(r, checked);
        return r;
    }

    // A site: its ListView4 row, its name in List2 and its rr_sites entry.
    int site(const QString& name, const QString& lat = QStringLiteral("40.5"),
             const QString& lon = QStringLiteral("-74.25"),
             const QString& range = QStringLiteral("15"), const QString& county = QString(),
             bool checked = true) {
        DataList& l = s.ListView4;
        const int n = l.count();
        const int r = l.add(QStringLiteral("cc1s%1").arg(n + 1), QString::number(n));
        l.set(r, lv4::kSite, name);
        l.set(r, lv4::kId, QString::number(n));
        l.set(r, lv4::kReband, QStringLiteral("0"));
        l.set(r, lv4::kSplinter, QStringLiteral("0"));
        l.set(r, lv4::kLat, lat);
        l.set(r, lv4::kLon, lon);
        l.set(r, lv4::kRange, range);
        l.set(r, lv4::kCounty, county);
        l.set_checked(r, checked);
        s.List2.insert(std::upper_bound(s.List2.begin(), s.List2.end(), name,
                                        [](const QString& a, const QString& b) {
                                            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
                                        }),
                       name);
        RrRecords& rec = rr.records;
        rec.rr_sites.resize(size_t(n + 1));
        rec.rr_site_count = qint16(n + 1);
        rec.rr_sites[size_t(n)].siteDescr = name;
        return r;
    }

    // A frequency row of ListView2 for the site at position pos (from 0).
    int freq(int pos, const QString& mhz, const QString& lcn = QStringLiteral("1"),
             const QString& use = QString(), bool checked = true, const QString& colour = QString(),
             const QString& ran = QStringLiteral("RAN="), const QString& nac = QString(),
             const QString& ch_id = QStringLiteral("x")) {
        DataList& l = s.ListView2;
        const int r = l.add(QStringLiteral("cc1s%1d%2").arg(pos + 1).arg(l.count()),
                            QString::number(l.count()));
        l.set(r, lv2::kSite, s.ListView4.text(pos, lv4::kSite));
        l.set(r, lv2::kFreq, mhz);
        l.set(r, lv2::kLcn, lcn);
        l.set(r, lv2::kUse, use);
        l.set(r, lv2::kSiteId, QString::number(pos));
        l.set(r, lv2::kColorCode, colour);
        l.set(r, lv2::kChId, ch_id);
        l.set(r, lv2::kRan, ran);
        l.set(r, lv2::kNac, nac);
        l.set_checked(r, checked);
        return r;
    }

    // A conventional frequency row of ListView3.
    int conv(const QString& mhz, const QString& desc, const QString& alpha, const QString& subcat,
             const QString& tone = QString(), const QString& tag = QString(),
             const QString& mode = QString(), const QString& gps = QString(),
             const QString& colour = QString(), bool checked = true) {
        DataList& l = s.ListView3;
        const int r = l.add(QStringLiteral("cvfr-1c1s%1d").arg(l.count() + 1), mhz);
        l.set(r, lv3::kDescription, desc);
        l.set(r, lv3::kDisplay, alpha);
        l.set(r, lv3::kSubtone, tone);
        l.set(r, lv3::kTag, tag);
        l.set(r, lv3::kSubcategory, subcat);
        l.set(r, lv3::kMode, mode);
        l.set(r, lv3::kGps, gps);
        l.set(r, lv3::kColorCode, colour);
        l.set_checked(r, checked);
        return r;
    }

    // The program's values, store and list tables, which the builders build into.
    static ImportTarget target() { return {list_settings(), store(), list_tables()}; }
    static QString node(const QString& key) {
        const TreeNode* n = store().tv_data.find(key);
        return n ? n->text : QStringLiteral("<none>");
    }
    static QStringList file_lines(int system, int group) {
        return read_text_lines(group_file_path(system, group, list_settings().temp_folder))
            .value_or(QStringList{"<none>"});
    }
    static bool has_file(int system, int group) {
        return QFile::exists(group_file_path(system, group, list_settings().temp_folder));
    }
    // Every node key of the store that starts with prefix, in store order.
    static QStringList keys(const QString& prefix) {
        QStringList out;
        store().tv_data.for_each([&](const TreeNode* n) {
            if (n->key.startsWith(prefix)) out << n->key;
        });
        return out;
    }
    static int fields(const QString& line) { return int(line.split(u',').size()); }
    // Checks what the command would: tree marks equal to the rows' marks (sync keeps them).
    void mark_trees() {
        tv1.clear();
        tv2.clear();
        for (const DataList* l : {&s.ListView4, &s.ListView2, &s.ListView3})
            for (int i = 0; i < l->count(); ++i)
                if (TreeNode* n = tv1.add(QString(), l->row(i).key, QString()))
                    tv1.set_checked(n, l->row(i).checked);
        for (int i = 0; i < s.ListView1.count(); ++i)
            if (TreeNode* n = tv2.add(QString(), s.ListView1.row(i).key, QString()))
                tv2.set_checked(n, s.ListView1.row(i).checked);
        s.TV1 = &tv1;
        s.tv2 = &tv2;
    }
    // Runs the import command on the selection, the trees marked as the rows are.
    void run_import() {
        mark_trees();
        Command2_Click(run, s, target());
    }

    RrSession rr;
    ImportRun run{rr, {}};
    ImportSelection s;
    NodeTree tv1, tv2;
    int rebuilds = 0;
    std::vector<int> loaded_groups;
    std::vector<qint32> lookups;
    bool county_fails = false;
    double county_lat = 41.25, county_lon = -73.5, county_range = 0;
};
