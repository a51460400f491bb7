#pragma once
// The serial-port control of the virtual-control windows over QSerialPort. Port number n is the
// n-th device path of one table: the ports the system lists, then the extra paths the caller
// gives (a simulator's pseudo-terminal, a udev link). Nothing here waits: received bytes are
// gathered by the event loop and handed out by input(); a device that goes away closes the port.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QSerialPort;

class SerialControl : public QObject {
    Q_OBJECT
  public:
    // Error numbers are this base plus QSerialPort::SerialPortError (8001: no such device,
    // 8002: permission denied); 0 when the last operation went well.
    static constexpr int kErrorBase = 8000;
    static constexpr int kMaxPorts = 99;

    explicit SerialControl(QObject* parent = nullptr);
    ~SerialControl() override;

    // The device paths the system lists (sorted), then each existing path of extra_paths that
    // is not already listed; at most kMaxPorts.
    static QStringList port_table(const QStringList& extra_paths);

    // The name of path's device in folder (a link there that leads to the same device), which
    // stays with the device when it is plugged in again; path itself when there is none.
    static QString stable_path(const QString& path, const QString& folder);

    // Paths added after the system's own ports; the port table is read again at the next use.
    void set_extra_ports(const QStringList& paths);
    QStringList extra_ports() const { return extra_ports_; }

    // The table the port numbers refer to: read at first use and kept, so that a number keeps
    // naming the path the user was shown when other devices come and go. Listing the ports
    // for the user reads it again.
    QStringList ports() const;
    QStringList refresh_ports();
    // The path the table holds for port number n; "" past its end.
    QString path_of_number(int n) const;

    // Chooses the device to open: the n-th path of the table as it stands now ("" past its
    // end), or a path itself. The choice stays on that path: a device that goes away is
    // waited for, never replaced by the one that takes its place in the table.
    void set_port_number(int n);
    void set_port_path(const QString& path);
    int port_number() const { return port_number_; }
    // The chosen device path; "" when the number chose none.
    QString port_description() const { return port_path_; }

    // "baud,parity,data bits,stop bits" as "115200,n,8,1". A text that does not read so is
    // kept, and opening then fails.
    void set_settings(const QString& text);
    QString settings() const { return settings_; }

    // 0 reads everything received; n > 0 reads at most n bytes per call of input().
    void set_read_length(int n) { read_length_ = n < 0 ? 0 : n; }
    int read_length() const { return read_length_; }

    bool port_open() const;
    // Opening sets error_number() on failure; closing drops what was received.
    void set_port_open(bool open);

    // Sends the bytes unchanged; nothing when the port is closed (and error_number() is set).
    void output(const QByteArray& bytes);
    // The bytes received since the previous read, removed from the control.
    QByteArray input();
    int input_count() const;
    // Only 0 means anything: the received bytes are thrown away.
    void set_input_count(int n);

    int error_number() const { return error_number_; }
    void clear_error() { error_number_ = 0; }

  Q_SIGNALS:
    // Bytes came in from the device (not raised by input() itself).
    void bytes_arrived();
    // The device went away while open; the port is closed already.
    void device_lost();

  private:
    void take_pending();
    void on_error(int error);
    void lose_device();
    void check_hangup();

    QSerialPort* port_ = nullptr;
    QStringList extra_ports_;
    mutable QStringList ports_;
    mutable bool ports_read_ = false;
    QString settings_ = QStringLiteral("9600,n,8,1");
    int port_number_ = 1;
    QString port_path_;
    int read_length_ = 0;
    int error_number_ = 0;
    QByteArray received_;
};
