// The main road on a large list, through the whole program: File > Open, a click on every
// department in the browser (each one stored and the next one shown by the editors), then
// File > Save As; next to a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <memory>

#include "app/install_program.h"
#include "browser/node_click.h"
#include "core/program.h"
#include "list_generator.h"
#include "listfiles/file_menu.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/paths.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "store/store_state.h"

namespace {

// Answers the file dialogs with the path set before each command; any message box is
// counted, and answered Yes so nothing waits.
class BenchPrompter : public Prompter {
  public:
    MsgAnswer message(const QString&, MsgButtons, MsgIcon, const QString&) override {
        ++messages;
        return MsgAnswer::Yes;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString file_dialog(const FileDialogRequest&) override { return next_file; }
    QString folder_dialog(const FolderDialogRequest&) override { return QString(); }
    void beep() override {}
    QString next_file;
    int messages = 0;
};

// Widgets need an application object; the benchmark's main does not make one.
void ensure_application() {
    static std::unique_ptr<QApplication> app;
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "main_road_bench";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
}

// The program as main builds it, with every folder inside a temporary one.
struct Session {
    Session() {
        ensure_application();
        reset_program();
        set_prompter(&prompter);
        set_folder_roots({dir.filePath("Documents"), dir.filePath("AppData"),
                          dir.filePath("Common"), dir.filePath("Program")});
        install_program();
        window = new mdi_editor_patrol;
        MDIForm_Load(*window, false);
        path = dir.filePath("big.hpd");
        bytes = generate_list(ListShape{});
        write_file_bytes(path, bytes);
    }
    ~Session() {
        delete window;
        set_folder_roots({});
        set_prompter(nullptr);
        reset_program();
    }

    void open() {
        file_close_all();
        prompter.next_file = path;
        file_open_list();
    }
    // Clicks every department node of the browser, in browser order; returns the count.
    int show_every_department() {
        QStringList keys;
        shell().TreeView2.for_each([&keys](TreeNode* n) {
            if (n->key.startsWith(QStringLiteral("GRP-"))) keys << n->key;
        });
        for (const QString& key : keys) click(key);
        return static_cast<int>(keys.size());
    }
    bool save_as(const QString& target) {
        click(QStringLiteral("FAV-001"));
        prompter.next_file = target;
        return file_save_list_as();
    }
    static void click(const QString& key) {
        NodeTree& tv = shell().TreeView2;
        TreeNode* n = tv.find(key);
        tv.set_selected(n);
        TreeView2_NodeClick(n);
    }

    BenchPrompter prompter;
    QTemporaryDir dir;
    mdi_editor_patrol* window = nullptr;
    QString path;
    QByteArray bytes;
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
    write_file_bytes(in, bytes);
    for (auto _ : state) benchmark::DoNotOptimize(write_file_bytes(out, *read_file_bytes(in)));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_PlainCopyOfTheSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
