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

// The screens the simulator shows, each sent in the shape of a real scanner's status reply:
// the form, then a text and an attribute field per line of the screen, then the nine status
// values. Texts are as long as they are (not padded to their line), may hold a comma and the
// scanner's glyph bytes; attribute fields are blanks, "*" or "_", as long as the text or the
// line, or empty, and now and then missing. The information and list lines are written in the
// scanner's two columns of 15 characters.
enum class SimScreen {
    // SDS200 scanning: the 17-digit form "00001010100000000" and 18 lines, the site's identity
    // lines among them, "WX" at the right of the next to last, the soft keys in the last.
    SdsScanning,
    // SDS200 on a channel: 17 lines, commas in the system and channel names, a marquee and an
    // arrow, the signal glyph.
    SdsHolding,
    // SDS200 weather alert: "00001110000000000", a comma in a text (so the reply's fields make
    // no whole number of lines), the soft keys with a run of 0x01 between them.
    SdsWeatherAlert,
    // SDS100 on a conventional channel: "00110110110000", big lines of 24 characters, a comma in
    // the department.
    SdsConventional,
    // SDS200 weather alert as it comes: a blank line without its attribute field, two commas in
    // a text, the soft keys " to Scan  ", ten 0x01 and "  RESUME  ".
    SdsWeatherWarning,
    // SDS100 on a conventional channel as it comes: "00110110110000" with the rules of its
    // screen marked by 30 "_" in the attribute fields of lines 2, 5, 8 and 12.
    SdsRuledConventional,
    // SDS200 set to its simple screen on a talkgroup: the same form and rules, big lines of 30,
    // the unit's "UID:" line in the list line.
    SdsSimpleTrunked,
    // BCD536HP: "0000100", seven lines of 36 characters each with an empty attribute field, a
    // comma in the system name.
    BcdScanning,
    // BCD536HP holding on a channel: the same form, commas in the department and channel, a
    // marquee at the channel's end, the backlight blue.
    BcdHolding,
    // BCD536HP scanning a conventional system with no hit: the same form, the channel it
    // passes in line 5, the service type with the PRI mark (0x91 0x92) in line 6.
    BcdScanningChannel,
    // BCD536HP scanning a trunked system with no hit: line 5 "ID Scanning...".
    BcdIdScanning,
    // SDS100 on a conventional channel as most come: the clock "12:42" in the status line's
    // fourth cell, the CC icon's glyph after it, the arrow's in line 2.
    SdsConventionalCloseCall,
    // SDS200 holding on a weather channel: the weather screen with "HOLD", its clock and the
    // arrow's glyph in line 2.
    SdsWeatherHold,
};
QByteArray sim_status_reply(SimScreen screen);
// The screen a model shows when the simulator starts: SdsScanning (SDS200), SdsConventional
// (SDS100), BcdScanning (BCD536HP).
SimScreen sim_default_screen(ScannerSim::Model model);

// The scanner-information documents the simulator answers "GSI" with, each in the shape the
// scanner sends: the reply word and "<XML>", the XML declaration, the ScannerInfo element and
// its children indented by two blanks, each line ended by CR.
enum class SimDocument {
    // Scanning with nothing received: the scan mode and the levels (the reply at start).
    SdsScanning,
    // An SDS200 held on a weather channel: the mode says weather hold; a WxMode element and a
    // WxChannel element with a closing tag of its own (Index "0", CH_No "1", no Name, Freq
    // " 162.550000MHz" with its leading blank, Mod "FM"), the screen's ViewDescription and the
    // levels, and no System, Department or channel element.
    SdsWeatherHold,
    // An SDS200 on a P25 talkgroup: the System, the Department, the Site that carries the
    // modulation (Mod "NFM"; the TGID element has none), the TGID 2201 "Ops 2" and the levels.
    SdsTrunkedTalkgroup,
    // An SDS200 on a P25 talkgroup heard on a site frequency: the SiteFrequency's Freq
    // " 852.312500MHz" with its leading blank, the TGID "TGID:625" "LCSO Dispatch", Rssi -94.
    SdsTalkgroupOnSiteFrequency,
};
QByteArray sim_information_reply(SimDocument document);

// The nine status values the simulator's replies end in.
inline constexpr char kSdsStatusValues[] = "0,1,0,0,,,2,OFF,3";
inline constexpr char kBcdStatusValues[] = "1,1,0,0,,,5,OFF,3";

// A status reply in the scanner's shape: the form, then per line its text and attribute field
// (blanks as long as the text where none is given), one line per form digit or per text
// given, whichever are more, then the status values.
QByteArray sim_status_reply(const QByteArray& form, const QList<QByteArray>& texts,
                            const QList<QByteArray>& attributes = {},
                            const QByteArray& values = kSdsStatusValues);

// The soft keys at the foot of an SDS screen, 30 characters, and their attribute field.
inline constexpr char kSdsSoftKeys[] = " SYSTEM      DEPT     CHANNEL ";
inline constexpr char kSdsSoftKeyStars[] = "********* ********** *********";
