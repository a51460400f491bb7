// Reading a large favorites list into the store and writing it back, next to a plain copy
// of the same bytes.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bench_sessions.h"
#include "list_generator.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/list_document.h"
#include "listfiles/list_parser.h"
#include "listfiles_ui/program_session.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "store/channel_files.h"
#include "store/list_tables.h"
#include "store/node_primitives.h"
#include "store/store_state.h"

namespace {

// No dialog may open during a measurement; any message is counted instead.
class SilentPrompter : public Prompter {
  public:
    MsgAnswer message(const QString&, MsgButtons, MsgIcon, const QString&) override {
        ++messages;
        return MsgAnswer::Ok;
    }
    // The three dialogs answer with no value or an empty string, so a caller gets no text, file or
    // folder to work with.
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString file_dialog(const FileDialogRequest&) override { return QString(); }
    QString folder_dialog(const FolderDialogRequest&) override { return QString(); }
    void beep() override {}
    int messages = 0;
};

// The prompter is installed before any other step so that a message raised during setup is counted
// too. The destructor takes it out again while the member still exists, since the program would
// otherwise keep a pointer to a destroyed object.
struct Session {
    Session() {
        set_prompter(&prompter);
        QDir().mkpath(dir.filePath("temp"));
        hold_bench_sessions();
        list_settings().temp_folder = dir.filePath("temp") + u'/';
        path = dir.filePath("big.hpd");
        bytes = generate_list(ListShape{});
        write_file_bytes(FileKind::Kept, path, bytes);
    }
    ~Session() { set_prompter(nullptr); }

    // The program sessions outlive a Session, so the store can still hold what an earlier
    // benchmark read. Tree, system table, department files and the tables of lists 0 to 99 are
    // emptied together, so that none refers to something the others have lost.
    void empty_store() {
        clear_tree(store().tv_data);
        store().system_table.clear();
        kill_tempies("all", list_settings().temp_folder);
        for (int n = 0; n < 100; ++n) list_tables().clear_fav(n);
    }

    SilentPrompter prompter;
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
};

void BM_ReadIntoStore(benchmark::State& state) {
    Session s;
    for (auto _ : state) {
        // Emptying is needed before each read, or the lists would pile up in the store, but it is
        // no part of reading and is kept out of the time.
        state.PauseTiming();
        s.empty_store();
        state.ResumeTiming();
        const ReadResult r = read_hpd_file(document(), s.path, store().tv_data, 0, 1);
        benchmark::DoNotOptimize(r.systems);
    }
    state.counters["nodes"] = store().tv_data.count();
    state.counters["messages"] = s.prompter.messages;
    state.SetBytesProcessed(state.iterations() * s.bytes.size());
}
BENCHMARK(BM_ReadIntoStore)->Unit(benchmark::kMillisecond);

// The parse alone: bytes to systems and records, nothing stored.
void BM_ParseOnly(benchmark::State& state) {
    // The list is generated once before the loop and never written to disk, so neither the
    // generator nor file access counts.
    const QByteArray bytes = generate_list(ListShape{});
    for (auto _ : state) benchmark::DoNotOptimize(parse_list(bytes).systems.size());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

void BM_WriteBack(benchmark::State& state) {
    Session s;
    s.empty_store();
    read_hpd_file(document(), s.path, store().tv_data, 0, 1);
    const QString out = s.dir.filePath("out.hpd");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            write_hpd_file(document(), out, store().tv_data, {.list_no = 1}).ok);
    // Shows 1 only when reading and writing gave back the generated bytes exactly. The generator
    // must therefore produce records in the very form the writer uses.
    state.counters["identical"] = *read_file_bytes(out) == s.bytes;
    state.SetBytesProcessed(state.iterations() * s.bytes.size());
}
BENCHMARK(BM_WriteBack)->Unit(benchmark::kMillisecond);

// Reads the source anew in each iteration, so that the copy pays for both directions as a read and
// a write of the list would.
void BM_PlainCopy(benchmark::State& state) {
    Session s;
    const QString out = s.dir.filePath("copy.hpd");
    for (auto _ : state) {
        const auto bytes = read_file_bytes(s.path);
        benchmark::DoNotOptimize(write_file_bytes(FileKind::Kept, out, *bytes));
    }
    state.SetBytesProcessed(state.iterations() * s.bytes.size());
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

}  // namespace
