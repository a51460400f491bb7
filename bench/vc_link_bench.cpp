// The virtual control's status decoding against a plain comma split of the same reply, and
// each window's link running against the scanner simulator in the same process: the CPU
// time it takes per second of wall time (counter "cpu_percent").

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "platform_serial/serial_control.h"
#include "vc/link/bcd_display.h"
#include "vc/link/link_controller.h"
#include "vc/link/reply_handling.h"
#include "vc/link/sds_display.h"

namespace {

QByteArray pad(const QByteArray& text, int len) {
    return text.leftJustified(len, ' ', true);
}

// An SDS status reply of 17 fixed-column lines for an SDS100 (width 24).
QByteArray sds_reply() {
    const QByteArray form = "00001010100000000";
    QByteArray out = "STS," + form;
    for (qsizetype n = 0; n < form.size(); ++n) {
        const int len = form[n] == '1' ? 24 : 30;
        out += ',' + pad("Line " + QByteArray::number(n + 1) + ", Site ID: 001-2", len);
        out += ',' + pad(n % 3 == 0 ? "****************" : "", len);
    }
    return out + ",0,0\r";
}

// A BCD status reply of 14 lines.
QByteArray bcd_reply() {
    const QByteArray form = "00110110110000";
    QByteArray out = "STS," + form;
    for (qsizetype n = 0; n < form.size(); ++n) {
        out +=
            ',' + pad("Line " + QByteArray::number(n + 1) + " \x87\x88 NFM \x0F\x10\x0E\x0B", 24);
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

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "vc_link_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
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
        QStringList args{QStringLiteral("--model"),
                         sds ? QStringLiteral("SDS200") : QStringLiteral("BCD536HP"),
                         QStringLiteral("--quiet")};
        if (silent) args << QStringLiteral("--silent-after") << QStringLiteral("1000");
        sim.start(QStringLiteral(SCANNER_SIM_PROGRAM), args);
        if (!sim.waitForStarted() || !sim.waitForReadyRead(5000)) {
            state.SkipWithError("the scanner simulator did not start");
            return;
        }
        const QString port = QString::fromLocal8Bit(sim.readLine()).trimmed();
        VcLinkController link(sds ? VcLinkPolicy::sds() : VcLinkPolicy::bcd());
        VcWindowState window(sds ? VcModel::Sds : VcModel::Bcd);
        VcReplyHandling handling(window, link);
        link.port().set_extra_ports({port});
        link.set_chosen_port(static_cast<int>(SerialControl::port_table({}).size()) + 1);
        int polls = 0;
        QObject::connect(&link, &VcLinkController::poll_sent, [&polls] { ++polls; });
        link.Command1_Click();
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpu_before = cpu_seconds();
        QElapsedTimer wall;
        wall.start();
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        state.counters["cpu_percent"] =
            100.0 * (cpu_seconds() - cpu_before) / (double(wall.nsecsElapsed()) / 1e9);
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

}  // namespace
