#pragma once
// A scanner at the far end of a raw pseudo-terminal: it answers each command line (ended by a
// carriage return) from a table of replies written from the documented command and reply
// layouts, answers every key with "KEY,OK" and records every byte it receives. Knobs bend its
// behaviour the way a real link misbehaves: slow, split, lost or garbled replies, silence, and
// the device vanishing and coming back behind the same stable path.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QSocketNotifier;

class ScannerSim : public QObject {
    Q_OBJECT
  public:
    enum class Model { SDS100, SDS200, BCD536HP };

    // link_path, when given, is a symbolic link kept pointing at the current device.
    explicit ScannerSim(Model model, const QString& link_path = {}, QObject* parent = nullptr);
    ~ScannerSim() override;

    bool is_open() const { return master_ >= 0; }
    // The pseudo-terminal's device path ("" while vanished).
    QString device_path() const { return device_path_; }
    // The path a program opens: the link when there is one, else the device.
    QString port_path() const { return link_path_.isEmpty() ? device_path_ : link_path_; }

    Model model() const { return model_; }
    // The reply to a command word ("STS", "GLG", ...); "" answers nothing.
    void set_reply(const QByteArray& word, const QByteArray& reply) { replies_[word] = reply; }
    QByteArray reply(const QByteArray& word) const { return replies_.value(word); }

    // Everything received, and the commands in it (without their carriage returns).
    QByteArray received() const { return received_; }
    QList<QByteArray> commands() const;
    void clear_received() { received_.clear(); }

    // Knobs.
    int reply_delay_ms = 0;  // before each reply
    int chunks = 1;          // each reply written in this many pieces, 5 ms apart
    int drop_next = 0;       // so many replies are not sent at all
    bool silent = false;     // reads everything and answers nothing
    QByteArray garbage;      // written before every reply while not empty

    // Writes bytes to the program now, unasked.
    void write_raw(const QByteArray& bytes);
    // The device goes away (its path disappears); come_back() makes a new one behind the link.
    void vanish();
    bool come_back();

  Q_SIGNALS:
    void command_received(const QByteArray& command);

  private:
    bool open_pty();
    void close_pty();
    void on_readable();
    void answer(const QByteArray& command);
    void write_now(const QByteArray& bytes);
    void flush_outgoing();

    Model model_;
    QString link_path_;
    QString device_path_;
    int master_ = -1;
    int slave_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QSocketNotifier* write_notifier_ = nullptr;
    QByteArray outgoing_;
    QByteArray pending_;
    QByteArray received_;
    QHash<QByteArray, QByteArray> replies_;
    int generation_ = 0;  // replies queued before a vanish are not written after it
};

const char* scanner_sim_model_name(ScannerSim::Model model);

// The display form of an SDS scanner's scan screen: 17 lines, lines 5, 7 and 9 (the system,
// department and channel names) in the big font.
inline constexpr char kSdsScanForm[] = "00001010100000000";
// The soft keys at the foot of the scan screen, 30 characters.
inline constexpr char kSdsSoftKeys[] = " SYSTEM      DEPT     CHANNEL ";
// The nine status values an SDS scanner's status reply carries after its form's last line.
inline constexpr char kSdsStatusTail[] = "0,1,0,0,,,0,OFF,3";
// The status reply of an SDS scanner showing its scan screen: the form, then per line its text
// and its attribute field of the same length (blanks: not inverted), the soft keys in the last
// line, then the status values of kSdsStatusTail. Big-font lines are as wide as the model's
// screen (24 characters on the SDS100, 30 on the SDS200), the others 30.
QByteArray sds_scan_status(ScannerSim::Model model);
