// Duplicate searches, the bulk apply and the state file model at the sizes of a large
// session, each beside the plain file work it cannot do without: the searches against one
// reading of the department files, the apply against reading and writing each file once, the
// state file against reading its bytes, splitting the lines and writing them back.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bench_sessions.h"
#include "bulk/state_file.h"
#include "bulk/superedit.h"
#include "core/csv_fields.h"
#include "department_session.h"
#include "find/duplicate_search.h"
#include "listfiles_ui/program_session.h"
#include "platform/text_file.h"
#include "store/channel_files.h"
#include "store/node_keys.h"
#include "store/store_state.h"

namespace {

// The session's files, and the keys of its conventional channels.
struct Session {
    QTemporaryDir dir;
    QStringList conventional_keys;
    Session() {
        // When shared_session() builds this fixture it has just made fresh program sessions, so
        // this call finds them and leaves them alone. It has to come before the next line, which
        // writes into the settings of those sessions.
        hold_bench_sessions();
        list_settings().temp_folder = dir.path() + u'/';
        // The callback runs after each file, and only department 0 adds keys, because department 1
        // holds talkgroups. With 999 systems of 25 lines that gives 24 975 keys, in the order the
        // files are written; system 5 goes into its keys as "005".
        write_session_department_files(dir.path(), [this](int s, int g) {
            if (g != 0) return;
            for (int c = 1; c <= kSessionLinesPerDepartment; ++c)
                conventional_keys << channel_index_key(
                    "FRQ-", QStringLiteral("%1").arg(s, 3, 10, QChar('0')), "000", c);
        });
    }
};

// Call this at the start of a benchmark, before the folder setting is read: big_system() points
// the same setting at its own folder, and each call here points it back.
Session& session() {
    return shared_session<Session>();
}

// The reading that the searches are measured against. It goes through the matching files in name
// order, takes one field from each line and keeps nothing; DoNotOptimize stops the compiler from
// dropping the work. A file that does not open is skipped.
void scan_files(const QString& filter) {
    const QDir dir(list_settings().temp_folder);
    for (const QString& name : dir.entryList({filter}, QDir::Files, QDir::Name)) {
        TextLineReader reader;
        if (!reader.open(dir.filePath(name))) continue;
        QString line;
        while (reader.next(line)) benchmark::DoNotOptimize(csv_field(line, 1));
    }
}

void BM_ScanEveryDepartmentFile(benchmark::State& state) {
    session();
    for (auto _ : state) scan_files(QStringLiteral("*.tmp"));
}
BENCHMARK(BM_ScanEveryDepartmentFile)->Unit(benchmark::kMillisecond);

// Argument 1 runs the search for frequencies with the FRQ- prefix, argument 0 the other search
// with TID-.
void BM_AllSystemsDuplicates(benchmark::State& state) {
    session();
    const bool frequencies = state.range(0) == 1;
    size_t rows = 0;
    for (auto _ : state) {
        // Loading from the folder is inside the loop, so each iteration pays for it as well as for
        // the search; that makes the time comparable with BM_ScanEveryDepartmentFile, which reads
        // the files each time too.
        laad_van_tempie(frequencies ? "FRQ-" : "TID-", 0, store(), list_settings().temp_folder);
        rows = find_dup_channels_tmp(store().TreeView1, store(), frequencies).size();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_AllSystemsDuplicates)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// One system of 20 000 channels: 400 departments of 50.
struct BigSystem {
    QTemporaryDir dir;
    BigSystem() {
        // Integer halving gives neighbouring channels the same frequency, also across a department
        // border: channel 50 of department 0 has 50 / 2 = 25 and channel 1 of department 1 has 51
        // / 2 = 25. Only the first value, 0, and the last, 10 000, occur once.
        for (int g = 0; g < 400; ++g) {
            QStringList lines;
            for (int c = 1; c <= 50; ++c)
                lines << QStringLiteral("%1,%2,Tag,Off,AUTO,All,67.0")
                             .arg(c)
                             .arg(session_frequency((g * 50 + c) / 2));
            write_text_lines(FileKind::Session, QDir(dir.path()).filePath(group_file_name(5, g)),
                             lines);
        }
    }
};

// Keeps the program sessions that exist, unlike the first call of session(), which replaces them.
// The files are written once, but the folder setting is renewed on each call because the two
// fixtures share it.
BigSystem& big_system() {
    hold_bench_sessions();
    static BigSystem* b = new BigSystem;
    list_settings().temp_folder = b->dir.path() + u'/';
    return *b;
}

// The filter relies on the names group_file_name(5, g) gives. If that form changes, nothing
// matches and the loop times little more than a directory listing.
void BM_ScanOneBigSystem(benchmark::State& state) {
    big_system();
    for (auto _ : state) scan_files(QStringLiteral("GRP-999-005-*.tmp"));
}
BENCHMARK(BM_ScanOneBigSystem)->Unit(benchmark::kMillisecond);

// The system is loaded once, ahead of the loop, so only the search is timed here. The 5 must be
// the system number BigSystem writes its files under.
void BM_CurrentSystemDuplicates(benchmark::State& state) {
    big_system();
    laad_van_tempie("FRQ-", 5, store(), list_settings().temp_folder);
    size_t rows = 0;
    for (auto _ : state) rows = find_dup_channels(store().TreeView1, store(), 5, true).size();
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_CurrentSystemDuplicates)->Unit(benchmark::kMillisecond);

void BM_ReadAndWriteEveryDepartmentFile(benchmark::State& state) {
    session();
    for (auto _ : state) read_and_write_department_files(list_settings().temp_folder);
}
BENCHMARK(BM_ReadAndWriteEveryDepartmentFile)->Unit(benchmark::kMillisecond);

// This rewrites the files of the shared session, so a benchmark that runs later on session() finds
// the changed values. The keys are copied into a vector before the loop to keep that copy out of
// the times.
void BM_BulkApplyAllRowsToEveryChannel(benchmark::State& state) {
    Session& s = session();
    const std::vector<QString> keys(s.conventional_keys.begin(), s.conventional_keys.end());
    int round = 0;
    for (auto _ : state) {
        // A value other than the last run's, so that every file changes.
        const QString v = (round++ % 2) ? QStringLiteral("A") : QStringLiteral("B");
        std::map<int, QString> enabled;
        for (const SuperSettingRow& r : kSuperSettingRows) enabled[r.k] = v;
        bulk_apply(false, keys, enabled, list_settings());
    }
}
BENCHMARK(BM_BulkApplyAllRowsToEveryChannel)->Unit(benchmark::kMillisecond);

QByteArray state_file_bytes() {
    QByteArray out = "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n";
    int line = 2;
    for (int s = 0; line < 100000; ++s) {
        out += "Conventional\tCountyId=" + QByteArray::number(s) + "\t\tSystem\tOff\r\n";
        ++line;
        for (int g = 0; g < 10 && line < 100000; ++g) {
            out += "C-Group\tCGroupId=1\t\tGroup\r\n";
            ++line;
            for (int c = 0; c < 40 && line < 100000; ++c, ++line)
                out +=
                    "C-Freq\tCFreqId=1\t\tMain\tOff\t154430000\tFM\t\t3\tOff\t2\t0\tOff\tAuto\t"
                    "Off\tOn\t0\t0\r\n";
        }
    }
    return out;
}

void BM_StateFileBytesLinesBack(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("s_000001.hpd");
    write_file_bytes(FileKind::Kept, path, state_file_bytes());
    for (auto _ : state) {
        const auto bytes = read_file_bytes(path);
        QByteArray out;
        for (QByteArrayView l : split_byte_lines(*bytes)) {
            out += l;
            out += "\r\n";
        }
        write_file_bytes(FileKind::Kept, path, out);
    }
}
BENCHMARK(BM_StateFileBytesLinesBack)->Unit(benchmark::kMillisecond);

// Each iteration opens what the one before it saved, so the saved file must stay readable for the
// loop to go on measuring the same work. One StateFile serves all iterations, and the line count
// is taken from it after the last.
void BM_StateFileOpenAndSave(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("s_000001.hpd");
    write_file_bytes(FileKind::Kept, path, state_file_bytes());
    StateFile f;
    for (auto _ : state) {
        f.open_file(path);
        f.save_file(path);
    }
    state.counters["lines"] = double(f.lines().size());
}
BENCHMARK(BM_StateFileOpenAndSave)->Unit(benchmark::kMillisecond);

}  // namespace
