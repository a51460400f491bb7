// The main road on a large list, through the whole program: File > Open, a click on every
// department in the browser (each one stored and the next one shown by the editors), then
// File > Save As; next to a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "list_generator.h"
#include "listfiles_ui/program_session.h"
#include "platform/text_file.h"
#include "shell/shell_state.h"
#include "store/store_state.h"
#include "window_session.h"

namespace {

struct Session : WindowSession {
    // Clicks every department node of the browser, in browser order; returns the count.
    int show_every_department() {
        QStringList keys;
        shell().TreeView2.for_each([&keys](TreeNode* n) {
            if (n->key.startsWith(QStringLiteral("GRP-"))) keys << n->key;
        });
        for (const QString& key : keys) click(key);
        return static_cast<int>(keys.size());
    }
};

void BM_OpenShowEveryDepartmentSave(benchmark::State& state) {
    Session s;
    const QString out = s.dir.filePath("saved.hpd");
    double open_ms = 0, show_ms = 0, save_ms = 0;
    int departments = 0;
    bool saved = true;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        s.open();
        open_ms += t.nsecsElapsed() / 1e6;
        t.restart();
        departments = s.show_every_department();
        show_ms += t.nsecsElapsed() / 1e6;
        t.restart();
        saved = s.save_as(out) && saved;
        save_ms += t.nsecsElapsed() / 1e6;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["open_ms"] = open_ms / n;
    state.counters["show_all_ms"] = show_ms / n;
    state.counters["save_ms"] = save_ms / n;
    state.counters["departments"] = departments;
    state.counters["saved"] = saved;
    state.counters["identical"] = read_file_bytes(out).value_or(QByteArray()) == s.bytes;
    state.counters["messages"] = s.prompter.messages;
    state.SetBytesProcessed(state.iterations() * s.bytes.size());
}
BENCHMARK(BM_OpenShowEveryDepartmentSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// One rebuild of the browser over the opened list, as after every structural change.
void BM_BrowserRebuild(benchmark::State& state) {
    Session s;
    s.open();
    for (auto _ : state) store().hooks.create_browser_tree(QString());
    state.counters["nodes"] = shell().TreeView2.count();
}
BENCHMARK(BM_BrowserRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

// One click on a department node: the editors store what they hold and show the department.
void BM_DepartmentShownFromAClick(benchmark::State& state) {
    Session s;
    s.open();
    QStringList keys;
    shell().TreeView2.for_each([&keys](TreeNode* n) {
        if (n->key.startsWith(QStringLiteral("GRP-"))) keys << n->key;
    });
    qsizetype next = 0;
    for (auto _ : state) {
        Session::click(keys[next]);
        next = (next + 1) % keys.size();
    }
}
BENCHMARK(BM_DepartmentShownFromAClick)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainCopyOfTheSameBytes(benchmark::State& state) {
    QTemporaryDir dir;
    const QString in = dir.filePath("big.hpd");
    const QString out = dir.filePath("copy.hpd");
    const QByteArray bytes = generate_list(ListShape{});
    write_file_bytes(FileKind::Kept, in, bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(write_file_bytes(FileKind::Kept, out, *read_file_bytes(in)));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_PlainCopyOfTheSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
