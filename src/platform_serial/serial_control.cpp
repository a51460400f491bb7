#include "platform_serial/serial_control.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

namespace {

struct LineSettings {
    qint32 baud = 0;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits data_bits = QSerialPort::Data8;
    QSerialPort::StopBits stop_bits = QSerialPort::OneStop;
};

bool parse_settings(const QString& text, LineSettings& out) {
    const QStringList parts = text.trimmed().split(QLatin1Char(','));
    if (parts.size() != 4) return false;
    bool ok = false;
    const int baud = parts[0].trimmed().toInt(&ok);
    if (!ok || baud <= 0) return false;
    out.baud = baud;
    const QString parity = parts[1].trimmed().toLower();
    if (parity == QLatin1String("n"))
        out.parity = QSerialPort::NoParity;
    else if (parity == QLatin1String("e"))
        out.parity = QSerialPort::EvenParity;
    else if (parity == QLatin1String("o"))
        out.parity = QSerialPort::OddParity;
    else if (parity == QLatin1String("m"))
        out.parity = QSerialPort::MarkParity;
    else if (parity == QLatin1String("s"))
        out.parity = QSerialPort::SpaceParity;
    else
        return false;
    const int bits = parts[2].trimmed().toInt(&ok);
    if (!ok || bits < 5 || bits > 8) return false;
    out.data_bits = static_cast<QSerialPort::DataBits>(bits);
    const QString stop = parts[3].trimmed();
    if (stop == QLatin1String("1"))
        out.stop_bits = QSerialPort::OneStop;
    else if (stop == QLatin1String("1.5"))
        out.stop_bits = QSerialPort::OneAndHalfStop;
    else if (stop == QLatin1String("2"))
        out.stop_bits = QSerialPort::TwoStop;
    else
        return false;
    return true;
}

}  // namespace

SerialControl::SerialControl(QObject* parent) : QObject(parent), port_(new QSerialPort(this)) {
    connect(port_, &QSerialPort::readyRead, this, [this] {
        const qsizetype before = received_.size();
        take_pending();
        if (received_.size() > before) Q_EMIT bytes_arrived();
    });
    connect(port_, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError e) { on_error(static_cast<int>(e)); });
}

SerialControl::~SerialControl() {
    if (port_->isOpen()) port_->close();
}

QStringList SerialControl::port_table(const QStringList& extra_paths) {
    QStringList table;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        table << info.systemLocation();
    std::sort(table.begin(), table.end());
    table.removeDuplicates();
    for (const QString& raw : extra_paths) {
        const QString path = raw.trimmed();
        if (path.isEmpty() || table.contains(path)) continue;
        if (!QFileInfo::exists(path)) continue;
        table << path;
    }
    if (table.size() > kMaxPorts) table.resize(kMaxPorts);
    return table;
}

QString SerialControl::stable_path(const QString& path, const QString& folder) {
    if (path.isEmpty() || folder.isEmpty()) return path;
    const QString device = QFileInfo(path).canonicalFilePath();
    if (device.isEmpty()) return path;
    const QFileInfoList links = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& link : links)
        if (link.isSymLink() && link.canonicalFilePath() == device) return link.absoluteFilePath();
    return path;
}

void SerialControl::set_extra_ports(const QStringList& paths) {
    extra_ports_ = paths;
    ports_read_ = false;
}

QStringList SerialControl::ports() const {
    if (!ports_read_) {
        ports_ = port_table(extra_ports_);
        ports_read_ = true;
    }
    return ports_;
}

QStringList SerialControl::refresh_ports() {
    ports_read_ = false;
    return ports();
}

QString SerialControl::path_of_number(int n) const {
    const QStringList table = ports();
    return n >= 1 && n <= table.size() ? table[n - 1] : QString();
}

void SerialControl::set_port_number(int n) {
    port_number_ = n;
    port_path_ = path_of_number(n);
}

void SerialControl::set_port_path(const QString& path) {
    port_path_ = path;
}

void SerialControl::set_settings(const QString& text) {
    settings_ = text;
}

bool SerialControl::port_open() const {
    return port_->isOpen();
}

void SerialControl::set_port_open(bool open) {
    if (!open) {
        if (port_->isOpen()) port_->close();
        received_.clear();
        return;
    }
    if (port_->isOpen()) return;
    // An unplugged scanner's path is tried again until it is back: whatever device now holds
    // its place in the table may be another scanner, which must not be sent a command.
    const QString path = port_path_;
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        error_number_ = kErrorBase + QSerialPort::DeviceNotFoundError;
        return;
    }
    LineSettings line;
    if (!parse_settings(settings_, line)) {
        error_number_ = kErrorBase + QSerialPort::UnsupportedOperationError;
        return;
    }
    received_.clear();
    port_->setPortName(path);
    port_->clearError();
    if (!port_->open(QIODevice::ReadWrite)) {
        const int e = port_->error();
        error_number_ = kErrorBase + (e == QSerialPort::NoError ? QSerialPort::OpenError : e);
        port_->close();
        return;
    }
    // Flow control off and the modem lines left as they are: a scanner's USB port and a
    // pseudo-terminal have none worth setting.
    const bool ok = port_->setBaudRate(line.baud) && port_->setParity(line.parity) &&
                    port_->setDataBits(line.data_bits) && port_->setStopBits(line.stop_bits) &&
                    port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!ok) {
        error_number_ = kErrorBase + QSerialPort::UnsupportedOperationError;
        port_->close();
        return;
    }
}

void SerialControl::output(const QByteArray& bytes) {
    if (!port_->isOpen()) {
        error_number_ = kErrorBase + QSerialPort::NotOpenError;
        return;
    }
    if (port_->write(bytes) != bytes.size()) {
        error_number_ = kErrorBase + QSerialPort::WriteError;
        return;
    }
    // Handed to the device now rather than from a later turn of the event loop: a command is a
    // few bytes, so this does not block, and it saves a wake-up per poll.
    port_->flush();
}

void SerialControl::take_pending() {
    // The port hands over only what it has buffered, and readAll() sets a whole read buffer
    // aside even when that is nothing: the poll and reply ticks ask several times a poll.
    if (port_->isOpen() && port_->bytesAvailable() > 0) received_ += port_->readAll();
}

QByteArray SerialControl::input() {
    take_pending();
    if (read_length_ == 0 || received_.size() <= read_length_) {
        QByteArray all;
        all.swap(received_);
        return all;
    }
    QByteArray head = received_.left(read_length_);
    received_.remove(0, read_length_);
    return head;
}

int SerialControl::input_count() const {
    return static_cast<int>(received_.size() + (port_->isOpen() ? port_->bytesAvailable() : 0));
}

void SerialControl::set_input_count(int n) {
    if (n != 0) return;
    take_pending();
    received_.clear();
}

void SerialControl::on_error(int error) {
    if (error == QSerialPort::NoError) return;
    error_number_ = kErrorBase + error;
    if (!port_->isOpen()) return;
    if (error == QSerialPort::ResourceError)
        lose_device();
    else
        check_hangup();
}

void SerialControl::lose_device() {
    error_number_ = kErrorBase + QSerialPort::ResourceError;
    port_->close();
    received_.clear();
    Q_EMIT device_lost();
}

// A device that is unplugged (or a pseudo-terminal whose far end closes) is hung up: its reads
// fail with an error that is not QSerialPort's ResourceError, again at every turn of the event
// loop, so a failed read looks for the hang-up. No timer polls for it while all is well.
void SerialControl::check_hangup() {
#ifdef Q_OS_UNIX
    pollfd p{static_cast<int>(port_->handle()), POLLIN, 0};
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) lose_device();
#endif
}
