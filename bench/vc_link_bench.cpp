// The virtual control's status decoding against a plain comma split of the same reply, and
// each window's link, then each whole window (shown, offscreen), running against the scanner
// simulator: the CPU time this process takes per second of wall time (counter "cpu_percent").

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "bench_sessions.h"
#include "platform/settings_backend.h"
#include "platform_serial/serial_control.h"
#include "vc/link/bcd_display.h"
#include "vc/link/link_controller.h"
#include "vc/link/reply_handling.h"
#include "vc/link/sds_display.h"
#include "vc/log_ui/frm_sds100.h"
#include "vc/log_ui/frm_vc536.h"
#include "vocabulary/service_types.h"

namespace {

QByteArray pad(const QByteArray& text, int len) {
    return text.leftJustified(len, ' ', true);
}

// An SDS status reply of 17 lines for an SDS100 (width 24), each padded to its line and holding
// a comma, then the nine status values; each line starts with the word given.
QByteArray sds_reply(const QByteArray& word = "Line") {
    const QByteArray form = "00001010100000000";
    QByteArray out = "STS," + form;
    for (qsizetype n = 0; n < form.size(); ++n) {
        const int len = form[n] == '1' ? 24 : 30;
        out += ',' + pad(word + ' ' + QByteArray::number(n + 1) + ", Site ID: 001-2", len);
        out += ',' + pad(n % 3 == 0 ? "****************" : "", len);
    }
    return out + ",0,1,0,0,,,0,OFF,3\r";
}

// A BCD status reply of 14 lines, each starting with the word given.
QByteArray bcd_reply(const QByteArray& word = "Line") {
    const QByteArray form = "00110110110000";
    QByteArray out = "STS," + form;
    for (qsizetype n = 0; n < form.size(); ++n) {
        out += ',' +
               pad(word + ' ' + QByteArray::number(n + 1) + " \x87\x88 NFM \x0F\x10\x0E\x0B", 24);
        out += ',' + pad("", 24);
    }
    return out + ",0,1,0,0,,,5,,3\r";
}

void BM_SdsDecodeDisplay17Lines(benchmark::State& state) {
    const QByteArray reply = sds_reply();
    StsLineFlags flags;
    flags.fill("0");
    SdsDisplay d;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decode_display(reply, 24, flags, d));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SdsDecodeDisplay17Lines);

// Every line differs from the reply before: nothing decoded earlier can be kept.
void BM_SdsDecodeDisplayEveryLineNew(benchmark::State& state) {
    const QByteArray replies[] = {sds_reply("Line"), sds_reply("Text")};
    StsLineFlags flags;
    flags.fill("0");
    SdsDisplay d;
    std::size_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decode_display(replies[n++ % 2], 24, flags, d));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SdsDecodeDisplayEveryLineNew);

// The whole status reply as the window handles it: the display, the field view, the flags.
void BM_StatusReply(benchmark::State& state) {
    const bool sds = state.range(0) == 0;
    const bool changing = state.range(1) == 1;
    const QByteArray replies[] = {sds ? sds_reply("Line") : bcd_reply("Line"),
                                  sds ? sds_reply("Text") : bcd_reply("Text")};
    VcWindowState window(sds ? VcModel::Sds : VcModel::Bcd);
    window.line_width = 24;
    std::size_t n = 0;
    for (auto _ : state) {
        const QByteArray& reply = replies[changing ? n++ % 2 : 0];
        benchmark::DoNotOptimize(handle_reply(window, 1, reply.chopped(1)));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StatusReply)
    ->ArgNames({"bcd", "new"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1});

void BM_SdsSplitOnCommas(benchmark::State& state) {
    const QByteArray reply = sds_reply();
    for (auto _ : state) benchmark::DoNotOptimize(reply.split(','));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SdsSplitOnCommas);

void BM_BcdDecodeDisplay14Lines(benchmark::State& state) {
    const QByteArray reply = bcd_reply();
    StsLineFlags flags;
    flags.fill("0");
    BcdDisplay d;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decode_bcd_display(reply, flags, d));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BcdDecodeDisplay14Lines);

void BM_BcdDecodeDisplayEveryLineNew(benchmark::State& state) {
    const QByteArray replies[] = {bcd_reply("Line"), bcd_reply("Text")};
    StsLineFlags flags;
    flags.fill("0");
    BcdDisplay d;
    std::size_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decode_bcd_display(replies[n++ % 2], flags, d));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BcdDecodeDisplayEveryLineNew);

void BM_BcdSplitOnCommas(benchmark::State& state) {
    const QByteArray reply = bcd_reply();
    for (auto _ : state) benchmark::DoNotOptimize(reply.split(','));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BcdSplitOnCommas);

double cpu_seconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The windows need widgets, so the link runs under the same application object as they do.
// It is never destroyed: as a static it went after the input devices' list, which a shown
// window fills once the application exists, and its pointing device then crashed at exit.
QApplication& application() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vc_link_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The scanner simulator as a program of its own, so its work is not counted as ours; the
// pseudo-terminal it answers on, "" when it did not start.
QString start_simulator(QProcess& sim, bool sds, bool silent) {
    QStringList args{QStringLiteral("--model"),
                     sds ? QStringLiteral("SDS200") : QStringLiteral("BCD536HP"),
                     QStringLiteral("--quiet")};
    if (silent) args << QStringLiteral("--silent-after") << QStringLiteral("1000");
    sim.start(QStringLiteral(SCANNER_SIM_PROGRAM), args);
    if (!sim.waitForStarted() || !sim.waitForReadyRead(5000)) return {};
    return QString::fromLocal8Bit(sim.readLine()).trimmed();
}

void run_events(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop for ms and returns the CPU share of this process over that time, in %.
// A function of its own, so a profiler can be told to count only its time.
[[gnu::noinline]] double cpu_percent_over(int ms) {
    const double cpu_before = cpu_seconds();
    QElapsedTimer wall;
    wall.start();
    run_events(ms);
    return 100.0 * (cpu_seconds() - cpu_before) / (double(wall.nsecsElapsed()) / 1e9);
}

// The link of one window linked to the simulator for ten seconds, the reply handling on it;
// range(1) 1 makes the simulator silent, so the watchdog resets the link all along.
// The simulator runs as a program of its own, so its work is not counted as the link's.
void BM_LinkCpu(benchmark::State& state) {
    application();
    const bool sds = state.range(0) == 0;
    const bool silent = state.range(1) == 1;
    for (auto _ : state) {
        QProcess sim;
        const QString port = start_simulator(sim, sds, silent);
        if (port.isEmpty()) {
            state.SkipWithError("the scanner simulator did not start");
            return;
        }
        VcLinkController link(sds ? VcLinkPolicy::sds() : VcLinkPolicy::bcd(), settings_store());
        VcWindowState window(sds ? VcModel::Sds : VcModel::Bcd);
        VcReplyHandling handling(window, link);
        link.port().set_extra_ports({port});
        link.set_chosen_port(static_cast<int>(SerialControl::port_table({}).size()) + 1);
        int polls = 0;
        QObject::connect(&link, &VcLinkController::poll_sent, [&polls] { ++polls; });
        link.Command1_Click();
        run_events(1000);
        state.counters["cpu_percent"] = cpu_percent_over(10000);
        state.counters["polls"] = polls;
        link.stop();
        sim.terminate();
        sim.waitForFinished(5000);
    }
}
BENCHMARK(BM_LinkCpu)
    ->ArgNames({"bcd", "silent"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// A whole window, shown, linked to the answering simulator and left alone for ten seconds:
// nothing is received, logged or recorded. Its settings go to a temporary folder.
void BM_WindowIdleCpu(benchmark::State& state) {
    application();
    const bool sds = state.range(0) == 0;
    for (auto _ : state) {
        QProcess sim;
        const QString port = start_simulator(sim, sds, false);
        if (port.isEmpty()) {
            state.SkipWithError("the scanner simulator did not start");
            return;
        }
        QTemporaryDir dir;
        ProgramSessions& s = fresh_bench_program();
        s.list.settings.data_folder = dir.path();
        settings_backend::set_file_path(dir.filePath(QStringLiteral("settings.ini")));
        fill_service_types();
        s.settings.write_registry_value(settings_key_path(QStringLiteral("com")),
                                        QStringLiteral("extra_ports"), port);
        const VcLinkPolicy policy = sds ? VcLinkPolicy::sds() : VcLinkPolicy::bcd();
        s.settings.save_setting(policy.port_setting, port, policy.section);
        const VcWindowSessions given{s.vc_log, s.list.settings, s.shell, s.settings};
        std::unique_ptr<VcWindow> w;
        if (sds)
            w = std::make_unique<frm_sds100>(given);
        else
            w = std::make_unique<frm_vc536>(given);
        w->show();
        w->link().Timer9_Timer();
        int polls = 0;
        QObject::connect(&w->link(), &VcLinkController::poll_sent, [&polls] { ++polls; });
        w->Command1->click();
        // Under a profiler the window takes longer to show and link: VC_BENCH_SETTLE_MS gives
        // it the time, so its first drawing stays out of the measured seconds.
        const int settle = qEnvironmentVariableIntValue("VC_BENCH_SETTLE_MS");
        run_events(settle > 0 ? settle : 1500);
        if (!w->link().linked()) {
            state.SkipWithError("the window did not link");
            return;
        }
        polls = 0;
        state.counters["cpu_percent"] = cpu_percent_over(10000);
        state.counters["polls"] = polls;
        w.reset();
        settings_backend::set_file_path(QString());
        fresh_bench_program();
        sim.terminate();
        sim.waitForFinished(5000);
    }
}
BENCHMARK(BM_WindowIdleCpu)
    ->ArgNames({"bcd"})
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
