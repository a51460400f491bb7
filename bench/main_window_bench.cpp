// File > Open and File > Save of a large list through the real main window (offscreen, shown),
// next to the list reader and writer alone and the floor under both, all in the same run so
// that their ratios hold whatever the machine: the floor reads every line of the list and
// writes each department's lines to a file of its own, the least any reader of the list into
// department files can do.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <vector>

#include "list_generator.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_sink.h"
#include "listfiles/list_file_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/node_tree.h"
#include "platform/text_file.h"
#include "shell/main_sink.h"
#include "shell/shell_state.h"
#include "store/channel_files.h"
#include "store/list_tables.h"
#include "store/node_primitives.h"
#include "store/store_state.h"
#include "window_session.h"

namespace {

// 999 systems with ten departments each: about 10 000 departments and 78 000 lines.
ListShape big_list() {
    ListShape shape;
    shape.channels = 60500;
    shape.groups_per_system = 10;
    return shape;
}

struct Session : WindowSession {
    Session() : WindowSession(big_list(), true) {
        floor_folder = dir.filePath("floor");
        QDir().mkpath(floor_folder);
    }

    // The floor: every line read, each department's lines written to a new file of its own,
    // as the reader writes them into the emptied session folder.
    int floor() const {
        const auto bytes = read_file_bytes(path);
        ByteLineReader lines(*bytes);
        QByteArrayView line;
        QByteArray department;
        int files = 0;
        const auto flush = [&] {
            if (department.isEmpty()) return;
            // The same write the reader makes: the floor is what that least work costs.
            write_file_bytes(FileKind::Session,
                             QDir(floor_folder).filePath(QStringLiteral("%1.tmp").arg(files++)),
                             department);
            department.clear();
        };
        while (lines.next(line)) {
            if (line.startsWith("C-Group") || line.startsWith("T-Group")) flush();
            if (line.startsWith("C-Freq") || line.startsWith("TGID")) {
                department += line;
                department += "\r\n";
            }
        }
        flush();
        return files;
    }

    void empty_floor_folder() const {
        QDir folder(floor_folder);
        for (const QString& name : folder.entryList(QDir::Files)) folder.remove(name);
        settle();
    }
    // Back to an empty store, list table and session folder, as before a first read.
    static void forget_everything(NodeTree& tree) {
        clear_tree(tree);
        store().system_table.clear();
        kill_tempies("all", list_settings().temp_folder);
        for (int n = 0; n < 100; ++n) list_tables().clear_fav(n);
        settle();
    }
    // Removing thousands of files leaves the disk busy for a while; the next part timed
    // starts once it is done.
    static void settle() { ::sync(); }

    QString floor_folder;
};

double ms_since(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// The processor time of this thread: the work a part did, without its waits for the disk.
double cpu_ms() {
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

long status_kb(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ')[0].toLong();
    return -1;
}

// The peak resident size counts from here.
void reset_peak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// Memory of the window before and after File > Open, in a program that has done nothing else.
// Registered first, so it runs first.
void BM_WindowMemoryAfterOpen(benchmark::State& state) {
    Session s;
    s.bytes.clear();
    for (auto _ : state) {
        QCoreApplication::processEvents();
        malloc_trim(0);
        const long idle = status_kb("VmRSS:");
        reset_peak();
        s.prompter.next_file = s.path;
        file_open_list(document());
        QCoreApplication::processEvents();
        state.counters["idle_MB"] = double(idle) / 1024;
        state.counters["open_MB"] = double(status_kb("VmRSS:")) / 1024;
        state.counters["peak_MB"] = double(status_kb("VmHWM:")) / 1024;
        state.counters["above_idle_MB"] = double(status_kb("VmRSS:") - idle) / 1024;
        // What the heap holds in use, against what the process keeps of it.
        state.counters["heap_in_use_MB"] = double(mallinfo2().uordblks) / (1 << 20);
        malloc_trim(0);
        state.counters["trimmed_MB"] = double(status_kb("VmRSS:")) / 1024;
    }
    state.counters["nodes"] = store().tv_data.count();
    state.counters["browser_nodes"] = shell().TreeView2.count();
}
BENCHMARK(BM_WindowMemoryAfterOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

// File > Open of a small list one of whose records carries a name of 20 MB, far beyond any
// name the scanner takes: how long the window is held and how much memory it takes at most.
// Argument 0: the name is the system's; 1: a channel's.
void BM_OpenAListWithAHugeName(benchmark::State& state) {
    ListShape small;
    small.systems = 3;
    small.channels = 30;
    Session s;
    QByteArray list = generate_list(small);
    const QByteArray huge(20 * 1000 * 1000, 'x');
    const QByteArray tag = state.range(0) == 0 ? "\nConventional\t\t\t" : "\nC-Freq\t\t\t";
    const qsizetype at = list.indexOf(tag) + tag.size();
    list.replace(at, list.indexOf('\t', at) - at, huge);
    write_file_bytes(FileKind::Kept, s.path, list);
    for (auto _ : state) {
        file_close_all(document());
        QCoreApplication::processEvents();
        malloc_trim(0);
        const long idle = status_kb("VmRSS:");
        reset_peak();
        s.prompter.next_file = s.path;
        QElapsedTimer t;
        t.start();
        file_open_list(document());
        QCoreApplication::processEvents();
        state.counters["open_ms"] = ms_since(t);
        state.counters["peak_above_idle_MB"] = double(status_kb("VmHWM:") - idle) / 1024;
    }
    state.counters["messages"] = s.prompter.messages;
    state.counters["systems"] = double(store().tv_data.roots().size());
}
BENCHMARK(BM_OpenAListWithAHugeName)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// Each iteration times, back to back: the floor, the reader alone, the writer alone, then
// File > Open and File > Save As in the window, each until the window has painted again.
void BM_OpenAndSaveAgainstTheFloor(benchmark::State& state) {
    Session s;
    const QString alone = s.dir.filePath("alone.hpd");
    const QString saved = s.dir.filePath("saved.hpd");
    std::vector<double> floor_ms, read_ms, write_ms, open_ms, save_ms, write_cpu, save_cpu;
    bool identical = true;
    int departments = 0;
    for (auto _ : state) {
        s.empty_floor_folder();
        QElapsedTimer t;
        t.start();
        departments = s.floor();
        floor_ms.push_back(ms_since(t));

        // Alone: nothing shown, no events let through.
        list_files().sink = nullptr;
        NodeTree tree;
        Session::forget_everything(store().tv_data);
        t.restart();
        read_hpd_file(document(), s.path, tree, 0, 1);
        read_ms.push_back(ms_since(t));
        // Each write starts on a disk done with the read's files, whose flush a sync would
        // otherwise wait for.
        Session::settle();
        t.restart();
        double cpu = cpu_ms();
        write_hpd_file(document(), alone, tree, {.list_no = 1});
        write_cpu.push_back(cpu_ms() - cpu);
        write_ms.push_back(ms_since(t));
        identical = identical && read_file_bytes(alone) == s.bytes;
        Session::forget_everything(tree);
        install_main_sink(shell_sessions(*s.sessions));

        file_close_all(document());
        QCoreApplication::processEvents();
        Session::settle();
        s.prompter.next_file = s.path;
        t.restart();
        file_open_list(document());
        QCoreApplication::processEvents();
        open_ms.push_back(ms_since(t));
        Session::click(QStringLiteral("FAV-001"));
        s.prompter.next_file = saved;
        QCoreApplication::processEvents();
        Session::settle();
        t.restart();
        cpu = cpu_ms();
        file_save_list_as(document());
        QCoreApplication::processEvents();
        save_cpu.push_back(cpu_ms() - cpu);
        save_ms.push_back(ms_since(t));
        identical = identical && read_file_bytes(saved) == s.bytes;
    }
    const double floor = median(floor_ms), read = median(read_ms), write = median(write_ms);
    const double open = median(open_ms), save = median(save_ms);
    state.counters["floor_ms"] = floor;
    state.counters["read_ms"] = read;
    state.counters["write_ms"] = write;
    state.counters["open_ms"] = open;
    state.counters["save_ms"] = save;
    state.counters["read/floor"] = read / floor;
    state.counters["write/floor"] = write / floor;
    state.counters["open/read"] = open / read;
    state.counters["save/write"] = save / write;
    // The same without the disk's share, which varies from run to run far more than the rest.
    state.counters["save/write_cpu"] = median(save_cpu) / median(write_cpu);
    state.counters["identical"] = identical;
    state.counters["departments"] = departments;
    state.counters["lines"] = double(s.bytes.count('\n'));
    state.counters["MB"] = double(s.bytes.size()) / 1e6;
    state.counters["messages"] = s.prompter.messages;
}
BENCHMARK(BM_OpenAndSaveAgainstTheFloor)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(9);

// The reader and the writer alone, each on its own, for profiling.
void BM_ReaderAlone(benchmark::State& state) {
    Session s;
    list_files().sink = nullptr;
    NodeTree tree;
    for (auto _ : state) {
        state.PauseTiming();
        Session::forget_everything(tree);
        state.ResumeTiming();
        read_hpd_file(document(), s.path, tree, 0, 1);
    }
    state.counters["nodes"] = tree.count();
    Session::forget_everything(tree);
    install_main_sink(shell_sessions(*s.sessions));
}
BENCHMARK(BM_ReaderAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriterAlone(benchmark::State& state) {
    Session s;
    list_files().sink = nullptr;
    NodeTree tree;
    Session::forget_everything(tree);
    read_hpd_file(document(), s.path, tree, 0, 1);
    const QString out = s.dir.filePath("alone.hpd");
    for (auto _ : state) write_hpd_file(document(), out, tree, {.list_no = 1});
    state.counters["identical"] = read_file_bytes(out) == s.bytes;
    Session::forget_everything(tree);
    install_main_sink(shell_sessions(*s.sessions));
}
BENCHMARK(BM_WriterAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

// One rebuild of the browser over the opened list, as after every structural change.
void BM_BrowserRebuildOfTheLargeList(benchmark::State& state) {
    Session s;
    s.open();
    for (auto _ : state) store().hooks.create_browser_tree(QString());
    state.counters["nodes"] = shell().TreeView2.count();
}
BENCHMARK(BM_BrowserRebuildOfTheLargeList)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
