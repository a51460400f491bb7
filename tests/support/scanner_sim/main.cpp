// The scanner simulator as a program, for trying the virtual control by hand: it prints the
// device path to choose in the port list, then every command it receives.
//   scanner_sim --model SDS100|SDS200|BCD536HP [--link PATH] [--quiet] [--silent-after MS]

#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <csignal>

#include "support/scanner_sim.h"

namespace {

// Carries a signal into the event loop: the handler writes a byte to one end and a socket notifier
// watches the other.
int quit_pipe[2] = {-1, -1};

// A signal handler may call only async-signal-safe functions. write() is one of them,
// QCoreApplication::quit() is not, hence the detour through the pipe.
void on_signal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(quit_pipe[1], &byte, 1);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A scanner at the end of a pseudo-terminal."));
    parser.addHelpOption();
    const QCommandLineOption model_option(QStringLiteral("model"),
                                          QStringLiteral("SDS100, SDS200 or BCD536HP."),
                                          QStringLiteral("model"), QStringLiteral("SDS200"));
    const QCommandLineOption link_option(
        QStringLiteral("link"), QStringLiteral("A stable path kept pointing at the device."),
        QStringLiteral("path"));
    const QCommandLineOption quiet_option(QStringLiteral("quiet"),
                                          QStringLiteral("Print the device path only."));
    const QCommandLineOption silent_option(
        QStringLiteral("silent-after"),
        QStringLiteral("Stop answering after this many milliseconds, as an unplugged scanner."),
        QStringLiteral("ms"));
    parser.addOption(model_option);
    parser.addOption(link_option);
    parser.addOption(quiet_option);
    parser.addOption(silent_option);
    // Prints the help or an error about an unknown option and ends the program itself, so the code
    // below sees parsed options only.
    parser.process(app);

    // Upper-casing lets "sds100" pass as well. An unknown name ends with status 2 before a
    // terminal or link exists; a terminal that cannot be opened ends with 1.
    const QString name = parser.value(model_option).toUpper();
    ScannerSim::Model model = ScannerSim::Model::SDS200;
    if (name == QLatin1String("SDS100")) {
        model = ScannerSim::Model::SDS100;
    } else if (name == QLatin1String("BCD536HP")) {
        model = ScannerSim::Model::BCD536HP;
    } else if (name != QLatin1String("SDS200")) {
        QTextStream(stderr) << "unknown model " << name << "\n";
        return 2;
    }

    // Declared after app, so it is destroyed first, while the application object its notifiers
    // depend on still exists.
    ScannerSim sim(model, parser.value(link_option));
    QTextStream out(stdout);
    if (!sim.is_open()) {
        QTextStream(stderr) << "no pseudo-terminal could be opened\n";
        return 1;
    }
    // Qt::endl flushes, so a script reading this output through a pipe gets the path at once.
    out << sim.port_path() << Qt::endl;
    if (!parser.isSet(quiet_option)) {
        QObject::connect(
            &sim, &ScannerSim::command_received, &app,
            [&out](const QByteArray& command) { out << QString::fromLatin1(command) << Qt::endl; });
    }
    // Only the answers stop: commands are still read and printed. Text that is not a number
    // converts to 0, which silences the simulator as soon as the event loop runs.
    if (parser.isSet(silent_option))
        QTimer::singleShot(parser.value(silent_option).toInt(), &sim,
                           [&sim] { sim.silent = true; });
    // Ctrl+C ends the event loop, so the link is removed on the way out.
    if (pipe(quit_pipe) == 0) {
        auto* notifier = new QSocketNotifier(quit_pipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        std::signal(SIGINT, on_signal);
        std::signal(SIGTERM, on_signal);
    }
    // Returning from here lets the destructor of sim run, which a signal's default action would
    // skip.
    return app.exec();
}
