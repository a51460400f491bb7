#include "support/scanner_sim.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>

namespace {

// Line n of the scan screen drawn by sds_scan_status; "" for a blank line.
QByteArray scan_screen_line(int n) {
    switch (n) {
        case 1:
            return "  SCAN  NORM  ATT   GPS";
        case 2:
            return "Scan Mode";
        case 3:
            return "Favorites List";
        case 4:
            return "Full Database";
        case 5:
            return "Metro County";
        case 6:
            return "P25 Trunk";
        case 7:
            return "Police Dispatch";
        case 8:
            return "Q-Key 12";
        case 9:
            return "Patrol North";
        case 10:
            return "TGID: 1234";
        default:
            // The form's last line holds the soft keys.
            return n == int(sizeof kSdsScanForm) - 1 ? kSdsSoftKeys : QByteArray();
    }
}

void set_default_replies(ScannerSim& sim) {
    const bool bcd = sim.model() == ScannerSim::Model::BCD536HP;
    sim.set_reply("MDL", QByteArray("MDL,") + scanner_sim_model_name(sim.model()) + "\r");
    sim.set_reply("GLG", "GLG,,,,,,,,,,,,\r");
    sim.set_reply("FQK", "FQK,00000000\r");
    QByteArray svc = "SVC";
    for (int i = 1; i <= 37; ++i) svc += i % 2 ? ",1" : ",0";
    sim.set_reply("SVC", svc + "\r");
    sim.set_reply("GSI",
                  "GSI,<XML>,\r<?xml version=\"1.0\" encoding=\"utf-8\"?>\r"
                  "<ScannerInfo Mode=\"Scan Mode\" V_Screen=\"conventional_scan\">\r"
                  "  <Property VOL=\"10\" SQL=\"3\" Mute=\"Mute\" A_Led=\"Off\" "
                  "Rssi=\"-999\" />\r</ScannerInfo>\r");
    if (bcd) {
        sim.set_reply("STS",
                      "STS,011000,        ,,Scan Mode       ,,    SYSTEM      ,,"
                      "    DEPT        ,,                ,,                ,,"
                      "                ,,0,1,0,0,,,5,,3\r");
        sim.set_reply("GID", "GID,,,,,,\r");
        sim.set_reply("VOL", "VOL,10\r");
        sim.set_reply("SQL", "SQL,3\r");
        sim.set_reply("PWR", "PWR,0,00000000\r");
        sim.set_reply("WIN", "WIN,0,04600000\r");
    } else {
        sim.set_reply("STS", sds_scan_status(sim.model()));
    }
}

}  // namespace

QByteArray sds_scan_status(ScannerSim::Model model) {
    const int wide = model == ScannerSim::Model::SDS100 ? 24 : 30;
    const QByteArray form = kSdsScanForm;
    QByteArray reply = "STS," + form;
    for (int n = 1; n <= form.size(); ++n) {
        const int len = form[n - 1] == '1' ? wide : 30;
        reply += ',' + scan_screen_line(n).leftJustified(len, ' ', true);
        reply += ',' + QByteArray(len, ' ');
    }
    return reply + ',' + kSdsStatusTail + '\r';
}

const char* scanner_sim_model_name(ScannerSim::Model model) {
    switch (model) {
        case ScannerSim::Model::SDS100:
            return "SDS100";
        case ScannerSim::Model::SDS200:
            return "SDS200";
        case ScannerSim::Model::BCD536HP:
            return "BCD536HP";
    }
    return "";
}

ScannerSim::ScannerSim(Model model, const QString& link_path, QObject* parent)
    : QObject(parent), model_(model), link_path_(link_path) {
    set_default_replies(*this);
    open_pty();
}

ScannerSim::~ScannerSim() {
    close_pty();
    if (!link_path_.isEmpty()) QFile::remove(link_path_);
}

bool ScannerSim::open_pty() {
    char name[256] = {};
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        master_ = slave_ = -1;
        return false;
    }
    // Raw both ways, so no byte is changed or held back on either side. The slave stays open
    // here as well: without any open slave the master would report a hang-up between the
    // program's closing and reopening of the port.
    termios t{};
    if (::tcgetattr(slave_, &t) == 0) {
        ::cfmakeraw(&t);
        ::tcsetattr(slave_, TCSANOW, &t);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    device_path_ = QString::fromLocal8Bit(name);
    if (!link_path_.isEmpty()) {
        QFile::remove(link_path_);
        QFile::link(device_path_, link_path_);
    }
    notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ScannerSim::on_readable);
    write_notifier_ = new QSocketNotifier(master_, QSocketNotifier::Write, this);
    write_notifier_->setEnabled(false);
    connect(write_notifier_, &QSocketNotifier::activated, this, &ScannerSim::flush_outgoing);
    return true;
}

void ScannerSim::close_pty() {
    ++generation_;
    delete notifier_;
    notifier_ = nullptr;
    delete write_notifier_;
    write_notifier_ = nullptr;
    outgoing_.clear();
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
    master_ = slave_ = -1;
    device_path_.clear();
    pending_.clear();
}

void ScannerSim::vanish() {
    close_pty();
    if (!link_path_.isEmpty()) QFile::remove(link_path_);
}

bool ScannerSim::come_back() {
    if (is_open()) return true;
    return open_pty();
}

QList<QByteArray> ScannerSim::commands() const {
    QList<QByteArray> out = received_.split('\r');
    if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
}

void ScannerSim::on_readable() {
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) {
            received_.append(buf, n);
            pending_.append(buf, n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    for (qsizetype cr = pending_.indexOf('\r'); cr >= 0; cr = pending_.indexOf('\r')) {
        const QByteArray command = pending_.left(cr);
        pending_.remove(0, cr + 1);
        Q_EMIT command_received(command);
        answer(command);
    }
}

void ScannerSim::answer(const QByteArray& command) {
    if (silent) return;
    QByteArray reply;
    if (command.startsWith("KEY,"))
        reply = "KEY,OK\r";
    else if (command.isEmpty())
        return;
    else
        reply = replies_.value(command.split(',').first());
    if (reply.isEmpty()) return;
    if (drop_next > 0) {
        --drop_next;
        return;
    }
    reply = garbage + reply;
    const int pieces = qBound(1, chunks, static_cast<int>(reply.size()));
    const int gen = generation_;
    const qsizetype step = (reply.size() + pieces - 1) / pieces;
    int k = 0;
    for (qsizetype at = 0; at < reply.size(); at += step, ++k) {
        const QByteArray piece = reply.mid(at, step);
        const int delay = reply_delay_ms + 5 * k;
        if (delay == 0) {
            write_now(piece);
        } else {
            QTimer::singleShot(delay, this, [this, piece, gen] {
                if (gen == generation_) write_now(piece);
            });
        }
    }
}

void ScannerSim::write_raw(const QByteArray& bytes) {
    write_now(bytes);
}

void ScannerSim::write_now(const QByteArray& bytes) {
    if (master_ < 0) return;
    outgoing_ += bytes;
    flush_outgoing();
}

void ScannerSim::flush_outgoing() {
    while (master_ >= 0 && !outgoing_.isEmpty()) {
        const ssize_t n = ::write(master_, outgoing_.constData(), outgoing_.size());
        if (n > 0) {
            outgoing_.remove(0, n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;  // the terminal is full: the rest goes when the program has read
        }
    }
    if (write_notifier_) write_notifier_->setEnabled(!outgoing_.isEmpty());
}
