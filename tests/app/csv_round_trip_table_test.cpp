// File > Export > To CSV of each whole system, then the CSV Mapper's rows into a new system
// of the system's kind, through the running window: each channel and talkgroup comes back
// with every field, each department under its name, and what the file has no place for is
// named by the export's report; and the channels of the lists under tests/, of real shapes
// and of a generated list, each into another list. The tables are printed.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <cstdio>

#include "editors/department_files.h"
#include "listfiles/record_codec.h"
#include "round_trip_fixture.h"
#include "shell/shell_state.h"
#include "store/node_keys.h"
#include "transfer_ui/frm_csvimport.h"

namespace {

// The records of a list split at each system, the records before the first left out.
QList<Records> by_system(const Records& records) {
    QList<Records> out;
    for (const QStringList& r : records) {
        const QString& tag = r.value(0);
        if (tag == u"Conventional" || tag == u"Trunk") out << Records{};
        if (!out.isEmpty()) out.back() << r;
    }
    return out;
}

// The line of a report that holds text, or "".
QString report_line(const QString& report, const QString& text) {
    for (const QString& line : report.split(u'\n'))
        if (line.contains(text)) return line;
    return {};
}

// The channels and talkgroups of a system's records, each with the tokens the program models.
Records rows_of(const Records& system) {
    Records out;
    const std::vector<bool> modelled = modelled_in_place(system);
    for (qsizetype i = 0; i < system.size(); ++i) {
        const QString& tag = system[i].value(0);
        if (modelled[size_t(i)] && (tag == u"C-Freq" || tag == u"TGID"))
            out << system[i].first(std::min<qsizetype>(system[i].size(), modelled_tokens(tag)));
    }
    return out;
}

// A field that failed, for the test's message.
QString failed_field(const QString& kind, qsizetype record, qsizetype field, const QString& was,
                     const QString& is) {
    return QStringLiteral("%1 %2 field %3: \"%4\" -> \"%5\"")
        .arg(kind)
        .arg(record)
        .arg(field)
        .arg(was, is);
}

// The fields of a system's channels (or talkgroups) before and after the trip, row by row,
// counted into t and their failures into failed: a field that differs is named when the
// import's report has a line for its row (as many fields as it has lines), and a code's mark
// the import writes in the format's own letter case ("Tone=C67.0" comes back "TONE=C67.0")
// fails by the writer's rules of the format, which are counted: the count. The file's header
// line is the mapper's row 2, its channels the rows after it.
int tally_rows(Tally& t, const Records& was, const Records& is, const QString& imported,
               QStringList& failed) {
    constexpr int kFirstRow = 3;
    int by_rules = 0;
    for (qsizetype i = 0; i < was.size(); ++i) {
        ++t.records;
        int lines = int(imported.count(QStringLiteral("Row %1, ").arg(kFirstRow + i)));
        const QStringList& a = was[i];
        const QStringList b = is.value(i);
        for (qsizetype f = 0; f < std::max(a.size(), b.size()); ++f) {
            if (a.value(f) == b.value(f)) {
                ++t.kept;
            } else if (a.value(f).compare(b.value(f), Qt::CaseInsensitive) == 0) {
                ++t.failed;
                ++by_rules;
            } else if (lines > 0) {
                --lines;
                ++t.named;
            } else {
                ++t.failed;
                failed << failed_field(a.value(0), i, f, a.value(f), b.value(f));
            }
        }
    }
    return by_rules;
}

// One system's trip counted into table, its failures into failed: a record kept as read
// (which the file has no place for) is named when the export's report lists its tag, the
// tokens past those the program models when the report names their kind, a field of any
// other record than a channel or talkgroup when the report names its kind of record; the
// channels and talkgroups by tally_rows. The fields the writer's rules account for: the count.
int tally_system(FieldTable& table, const Records& before, const Records& after,
                 const QString& exported, const QString& imported, QStringList& failed) {
    const QString kept_line = report_line(exported, QStringLiteral("kept as read:"));
    const QString tail_line = report_line(exported, QStringLiteral("the program knows of:"));
    QStringList kinds_lines;
    for (const QString& line : exported.split(u'\n'))
        if (line != kept_line && line != tail_line) kinds_lines << line;
    const QStringList kept_tags = kept_line.section(QStringLiteral(": "), 1).split(", ");
    const std::vector<bool> modelled = modelled_in_place(before);
    QMap<QString, Records> was, is;
    for (qsizetype i = 0; i < before.size(); ++i) {
        QStringList r = before[i];
        const QString tag = r.value(0);
        Tally& t = table[tag];
        if (!modelled[size_t(i)]) {
            ++t.records;
            (kept_tags.contains(tag) ? t.named : t.failed) += int(r.size());
            if (!kept_tags.contains(tag)) failed << tag + " kept as read: " + r.join(u'|');
            continue;
        }
        const int n = modelled_tokens(tag);
        if (r.size() > n) {
            const bool named = tail_line.contains(kind_word(tag));
            (named ? t.named : t.failed) += int(r.size() - n);
            if (!named) failed << tag + " tail: " + r.mid(n).join(u'|');
            r = r.first(n);
        }
        if (tag != u"C-Freq" && tag != u"TGID") was[tag] << r;
    }
    for (const QStringList& r : after)
        is[r.value(0)] << r.first(std::min<qsizetype>(r.size(), modelled_tokens(r.value(0))));
    for (auto kind = was.cbegin(); kind != was.cend(); ++kind) {
        const bool named = kinds_lines.join(u'\n').contains(kind_word(kind.key()));
        Tally& t = table[kind.key()];
        for (qsizetype i = 0; i < kind->size(); ++i) {
            ++t.records;
            const QStringList& a = kind->at(i);
            const QStringList b = is.value(kind.key()).value(i);
            for (qsizetype f = 0; f < std::max(a.size(), b.size()); ++f) {
                if (a.value(f) == b.value(f)) {
                    ++t.kept;
                    continue;
                }
                ++(named ? t.named : t.failed);
                if (!named) failed << failed_field(kind.key(), i, f, a.value(f), b.value(f));
            }
        }
    }
    const Records rows = rows_of(before);
    if (rows.isEmpty()) return 0;
    return tally_rows(table[rows.front().value(0)], rows, rows_of(after), imported, failed);
}

// The names of a system's departments that have a channel or talkgroup, in their order.
QStringList named_departments(const Records& system) {
    QStringList out;
    QString last;
    for (const QStringList& r : system) {
        const QString& tag = r.value(0);
        if (tag == u"C-Group" || tag == u"T-Group") last = r.value(list_token::kName);
        if ((tag == u"C-Freq" || tag == u"TGID") && !last.isNull()) {
            out << last;
            last = QString();
        }
    }
    return out;
}

class CsvRoundTripTest : public RoundTripTest {
  protected:
    // Each system of the list open, up to last, written by To CSV: what the export said, and
    // whether the system is conventional, one each.
    void export_systems(int last, QStringList& exported, std::vector<bool>& conventional) {
        for (int s = 1; s <= last; ++s) {
            exported << export_system(s, csv_of(s)).join(u'\n');
            conventional.push_back(is_conventional_system(store(), s));
        }
    }
    // The files of export_systems, each imported into a new system of its kind in the first
    // list open: what the import said, one each.
    QStringList import_systems(const std::vector<bool>& conventional) {
        QStringList imported;
        for (size_t s = 0; s < conventional.size(); ++s) {
            const QString csv = csv_of(int(s) + 1);
            const int made = new_system(conventional[s]);
            // A system without a channel gives a file without a line: nothing to import.
            imported << (read_bytes(csv).isEmpty() ? QString()
                                                   : import_into(made, csv).join(u'\n'));
        }
        return imported;
    }
    QString csv_of(int system) {
        const QString csv = tmp_path(QStringLiteral("csv/system %1.csv").arg(system));
        QDir().mkpath(QFileInfo(csv).absolutePath());
        return csv;
    }
    // File > Export > To CSV of the system selected, saved at path: what the program said.
    QStringList export_system(int system, const QString& path) {
        click(sys_key(system));
        prompts.clear();
        prompts.answer_file(path);
        trigger("mnu_exp", QStringLiteral("To CSV"));
        return prompts.messages();
    }
    // A new system, conventional or trunked, added to the first list by the browser's Add
    // menu: its number.
    int new_system(bool conventional) {
        int last = 0;
        while (store().tv_data.contains(sys_key(last + 1))) ++last;
        click(fav_key(1));
        trigger("mnu_add1", conventional ? QStringLiteral("New Conventional System")
                                         : QStringLiteral("New P25 Trunk System"));
        EXPECT_TRUE(store().tv_data.contains(sys_key(last + 1)));
        return last + 1;
    }
    // Import > Import CSV File of path with system selected, each field taken from the column
    // the file's header line names for it, and the rows imported: what the program said.
    QStringList import_into(int system, const QString& path) {
        click(sys_key(system));
        prompts.clear();
        trigger("mnu_ex_csv", QStringLiteral("Import CSV File"));
        frm_csvimport* mapper = sessions->csv_mapper.window;
        if (!mapper) return {"no mapper"};
        prompts.answer_file(path);
        EXPECT_TRUE(mapper->run_menu("Open"));
        const FlexGrid& g = mapper->grid();
        int header = 0;
        for (int r = 1; r < g.Rows() && header == 0; ++r)
            if (g.TextMatrix(r, 1) == u"Department") header = r;
        EXPECT_GT(header, 0) << "no header line in " << path.toStdString();
        for (QComboBox* box : mapper->findChildren<QComboBox*>()) {
            const QString name = box->objectName();
            if (!name.startsWith(u"import_") || name == u"import_code_mode") continue;
            const QString field = name.sliced(7);
            for (int c = 1; c < g.Cols(); ++c)
                if (g.TextMatrix(header, c) == field) box->setCurrentIndex(box->findData(c));
            EXPECT_GT(box->currentData().toInt(), 0) << "no column for " << field.toStdString();
        }
        EXPECT_TRUE(mapper->run_menu("Import Into Department"));
        return prompts.messages();
    }
};

// Every system of every_record.hpd written by To CSV and read back by the mapper into a new
// system: the channels' and talkgroups' fields are kept, the departments' names too, and every
// other field that comes back otherwise is one the export's report names.
TEST_F(CsvRoundTripTest, ToCsvThenTheMapperKeepsEveryChannelAndNamesWhatItLeavesOut) {
    const QString list = tmp_path("lists/every_record.hpd");
    write_bytes(list, fixture_bytes("transfer/every_record.hpd"));
    open_list(list);
    ASSERT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    int systems = 0;
    while (store().tv_data.contains(sys_key(systems + 1))) ++systems;
    ASSERT_GT(systems, 1);

    QStringList exported;
    std::vector<bool> conventional;
    export_systems(systems, exported, conventional);
    const QStringList imported = import_systems(conventional);
    const QList<Records> after = by_system(list_records(save_as("back.hpd")));
    const QList<Records> before = by_system(as_written(list_records(read_bytes(list))));
    ASSERT_EQ(after.size(), 2 * systems);
    FieldTable table;
    QStringList failed;
    int by_rules = 0;
    for (int s = 0; s < systems; ++s)
        by_rules +=
            tally_system(table, before[s], after[systems + s], exported[s], imported[s], failed);
    print_table(
        "Export > To CSV of each system, then the CSV Mapper into a new system: "
        "every_record.hpd",
        table);
    print_writer_rules(by_rules);
    for (int s = 0; s < systems; ++s)
        std::printf("  system %d: %s\n    %s\n", s + 1,
                    qPrintable(QString(exported[s]).replace('\n', "; ")),
                    qPrintable(QString(imported[s]).replace('\n', "; ")));
    std::fflush(stdout);
    EXPECT_TRUE(failed.isEmpty()) << failed.join('\n').toStdString();
    EXPECT_EQ(table_total(table).failed, by_rules);
    // The trunked system's report: each kind once, the fields that hold something by name, the
    // department without a talkgroup's name among them.
    EXPECT_EQ(exported.value(1),
              "Not written to the CSV file:\n"
              "1 system: name, type, avoid, quick key, number tag, hold time, ID search, alert "
              "tone, alert level, status bit, NAC, priority scan, end code, analog AGC, digital "
              "AGC, system ID, parent ID, last changed\n"
              "2 departments: name, avoid, latitude, longitude, range, location type, quick key, "
              "department ID, agency ID\n"
              "2 sites\n5 site frequencies\n1 band plan\n2 unit IDs\n1 fleet map\n"
              "5 records kept as read: DQKs_Status, Rectangle, BandPlan_P25, AvoidTgids\n"
              "the fields past those the program knows of: 1 system, 1 unit ID, 1 site, 1 site "
              "frequency, 1 department, 1 talkgroup");
}

// The lists under tests/, a list of real shapes and a generated list of 999 systems (its first
// systems: the walk of the others is the same): every channel and talkgroup of each system
// comes back from To CSV and the mapper with every field, in its order, or the import names
// the value it did not keep.
TEST_F(CsvRoundTripTest, EveryListsChannelsComeBackFromToCsvAndTheMapper) {
    QStringList lists = lists_under_tests(QStringLiteral("lists"));
    lists << real_shaped_copy(QStringLiteral("lists"));
    lists << generated_copy(QStringLiteral("lists"));
    constexpr int kGeneratedSystems = 12;

    std::printf(
        "Export > To CSV, then the CSV Mapper: the channels and talkgroups of each list\n"
        "  %-28s %7s %7s %7s %7s %7s %7s\n",
        "list", "systems", "rows", "kept", "named", "failed", "by rule");
    for (const QString& path : lists) {
        SCOPED_TRACE(path.toStdString());
        close_all();
        open_list(path);
        int systems = 0;
        while (store().tv_data.contains(sys_key(systems + 1))) ++systems;
        if (path.endsWith(u"generated.hpd")) systems = std::min(systems, kGeneratedSystems);
        const QList<Records> before = by_system(list_records(save_as("before.hpd")));
        QStringList exported;
        std::vector<bool> conventional;
        export_systems(systems, exported, conventional);
        // The rows go into new systems of another list.
        close_all();
        open_list(copy_fixture("card/list_a.hpd", tmp_path("target")));
        const qsizetype first = by_system(list_records(save_as("target.hpd"))).size();
        const QStringList imported = import_systems(conventional);
        const QList<Records> after = by_system(list_records(save_as("back.hpd")));
        ASSERT_EQ(after.size(), first + systems);
        Tally t;
        int by_rules = 0;
        QStringList failed;
        for (int s = 0; s < systems; ++s) {
            by_rules +=
                tally_rows(t, rows_of(before[s]), rows_of(after[first + s]), imported[s], failed);
            // Each department with a row comes back under its name.
            EXPECT_EQ(named_departments(after[first + s]), named_departments(before[s]))
                << "system " << s + 1;
        }
        std::printf("  %-28s %7d %7d %7d %7d %7d %7d\n", qPrintable(QDir(path).dirName()), systems,
                    t.records, t.kept, t.named, t.failed, by_rules);
        EXPECT_TRUE(failed.isEmpty()) << failed.mid(0, 10).join('\n').toStdString();
        EXPECT_EQ(t.failed, by_rules);
    }
    std::fflush(stdout);
}

}  // namespace
