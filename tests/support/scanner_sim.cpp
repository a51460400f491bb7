/*
 * Plays the scanner's end of a pseudo-terminal from a table of canned replies. The builders at the
 * top turn lists of screen lines into status replies; the constructor loads them into the table
 * and then opens the terminal. From there the event loop drives everything: incoming bytes are cut
 * into commands at carriage returns, each command is looked up by its first word, and the reply
 * goes through one outgoing queue that is drained as the terminal accepts it. Closing the terminal
 * empties both buffers and advances a generation counter, so timers started earlier write nothing
 * into a terminal opened later.
 */
#include "support/scanner_sim.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <initializer_list>

namespace {

// One screen line as two reply fields. The screens below fill it by position, so the order of the
// members matters; a list that stops after two values leaves the flag false.
struct ScreenLine {
    QByteArray text;
    QByteArray attributes;
    bool without_attributes = false;  // the line comes without its attribute field
};

QByteArray blanks(qsizetype n) {
    return QByteArray(n, ' ');
}

// A line whose attribute field is as long as its line; and one whose field is as long as its
// text: both are met in real replies.
ScreenLine line_of(const QByteArray& text, int line_width = 30) {
    // The text is not padded, so the two fields usually differ in length: "Gulf Coast Marine" is
    // 17 characters beside 30 blanks, and "BCSO" with a width of 24 is 4 beside 24.
    return {text, blanks(line_width)};
}
ScreenLine text_long(const QByteArray& text) {
    // The size counts bytes, so a glyph byte such as 0xAC takes one blank like a letter does.
    return {text, blanks(text.size())};
}
const ScreenLine kEmpty = {"", ""};
// Adds one comma to the reply where kEmpty adds two, which shifts the fields after it by one.
const ScreenLine kEmptyWithoutAttributes = {"", "", true};

// The information and list lines of the SDS screens: two columns of 15 characters.
QByteArray columns(const QByteArray& left, const QByteArray& right = {}) {
    // Padding does not cut: "D3:--------" is 11 characters and gets 4 blanks, so "Tag:112" starts
    // at character 16, but a left text over 15 characters would push the right column along.
    return left.leftJustified(15, ' ') + right.leftJustified(15, ' ');
}

// A line with a rule under it: its attribute field is 30 "_" in place of blanks.
ScreenLine ruled(const QByteArray& text) {
    return {text, QByteArray(30, '_')};
}

// Joins the fields with bare commas. A comma inside a text is neither quoted nor escaped, and the
// form is not checked against the number of lines, so the screens can reproduce replies whose
// field count misleads a parser.
QByteArray reply_of(const QByteArray& form, const QList<ScreenLine>& lines,
                    const QByteArray& values) {
    QByteArray out = "STS," + form;
    for (const ScreenLine& l : lines) {
        out += ',' + l.text;
        // The comma goes together with the field. Writing it alone would send an empty attribute
        // field, which is a different case from a missing one.
        if (!l.without_attributes) out += ',' + l.attributes;
    }
    return out + ',' + values + '\r';
}

ScreenLine soft_keys() {
    return {kSdsSoftKeys, kSdsSoftKeyStars};
}

QByteArray sds_scanning() {
    // The form has 17 digits but 18 lines follow, so the number of lines cannot be read off the
    // form here. No text holds a comma, which leaves exactly 36 fields before the status values.
    return reply_of("00001010100000000",
                    {
                        text_long("  SCAN  P25   ATT   09:41 \xAC\xAD"),
                        line_of("F2:0-----5---" + blanks(15)),
                        text_long(columns("S1:2--------", "VOL: 9 SQL: 2")),
                        line_of(columns("D3:--------", "Tag:112")),
                        line_of("Gulf Coast Marine"),
                        text_long("Full Database"),
                        line_of("Statewide VHF Mutual"),
                        kEmpty,
                        line_of("Scanning..."),
                        kEmpty,
                        kEmpty,
                        kEmpty,
                        line_of(columns("Sys ID: 3A7", "Site ID: 014")),
                        line_of(columns("RFSS ID: 002")),
                        line_of(columns("WACN: BEE00", "NOISE: -118")),
                        line_of(columns("UID: 1234567", "RSSI: -87")),
                        line_of(blanks(28) + "WX"),
                        soft_keys(),
                    },
                    kSdsStatusValues);
}

QByteArray sds_holding() {
    // Seventeen lines make 34 fields, and the commas in "Bay County, Fire Rescue" and "Tower 2,
    // North Ramp" raise the count to 36 when split. That equals the 18-line scanning screen, so
    // the count alone does not tell the two apart. The 19 "*" match the length of their text.
    return reply_of("00001010100000000",
                    {
                        text_long("  HOLD  P25   ATT   \xA8"),
                        line_of("F2:0-----5---" + blanks(15) + "\x1A\x1B"),
                        line_of(columns("S1:2--------", "VOL: 9 SQL: 2")),
                        line_of(columns("D3:--------", "Tag:112")),
                        text_long("Bay County, Fire Rescue"),
                        line_of("Conventional"),
                        line_of("Harbor Pilots Dispatch \x06\x07"),
                        text_long("Q-Key 12"),
                        {"Tower 2, North Ramp", QByteArray(19, '*')},
                        line_of("154.4300MHz\x0E\x0F\x0C"),
                        kEmpty,
                        kEmpty,
                        kEmpty,
                        kEmpty,
                        kEmpty,
                        line_of("\x8B\x8C\x8D"),
                        soft_keys(),
                    },
                    kSdsStatusValues);
}

// An SDS200's weather-alert screen: a frequency, an event, the areas and the time it ends;
// the soft keys " to Scan  ", ten 0x01 and "  RESUME  ". blank_line is line 13, in the run of
// blank lines.
QByteArray weather_screen(const QByteArray& frequency, const QByteArray& event,
                          const QByteArray& areas, const QByteArray& until,
                          const ScreenLine& blank_line,
                          const QByteArray& status = "  ALERT PRI        09:41 \xAC\xAD",
                          const QByteArray& second = columns("WX Alert")) {
    // Three screens share this layout, so a change here alters all of them. The form's 17 digits
    // match the 17 lines, and the last text is three runs of 10 characters, filling the 30 of its
    // attribute field.
    return reply_of(
        "00001110000000000",
        {
            text_long(status),
            line_of(second),
            kEmpty,
            kEmpty,
            line_of("NOAA Weather"),
            line_of(frequency),
            line_of(event),
            line_of(QByteArray("\x0E\x0F\x0C\x9C\x9D\x9E\x9F SAME").leftJustified(16) + "012073"),
            kEmpty,
            line_of(areas),
            line_of(until),
            kEmpty,
            blank_line,
            kEmpty,
            kEmpty,
            kEmpty,
            {" to Scan  " + QByteArray(10, '\x01') + "  RESUME  ", blanks(30)},
        },
        "1,1,0,0,,,5,BLUE,3");
}

QByteArray sds_weather_alert() {
    // The 17 complete lines give 34 fields and the comma in the areas makes 35. The weather
    // warning below reaches 35 too, from 33 fields and two commas, so the two need telling apart
    // by content.
    return weather_screen("162.5500MHz", "Tornado Warning", "Areas: Leon, Wakulla",
                          "Until 10:15 PM", kEmpty);
}

// The weather alert as an SDS200 sends it: in the run of blank lines one comes without its
// attribute field, and the areas hold two commas, so 35 fields lie between the form and the
// status values.
QByteArray sds_weather_warning() {
    return weather_screen("162.4000MHz", "Severe Thunderstorm", "Areas: Leon, Wakulla, Gadsden",
                          "Until 11:30 PM", kEmptyWithoutAttributes);
}

// Holding on the weather channel: the clock in the status line, the arrow at the end of line 2.
QByteArray sds_weather_hold() {
    return weather_screen("162.4750MHz", "Flood Watch", "Areas: Bay, Gulf", "Until 06:00 AM",
                          kEmpty, "  HOLD  PRI        09:41 \xAC\xAD",
                          columns("WX Alert").leftJustified(28) + "\x1A\x1B");
}

// The 14-line screen with its rules marked in the attribute fields of lines 2, 5, 8 and 12:
// an SDS100 on a conventional channel (big lines of 24 characters) or an SDS200 set to its
// simple screen on a talkgroup (30).
QByteArray sds_ruled_conventional() {
    return reply_of("00110110110000",
                    {
                        text_long("  SCAN  CONV  ATT   \xA6"),
                        ruled("F0:-1--------"),
                        line_of("Florida Airports", 24),
                        text_long("Conventional"),
                        ruled("S0:-1- VOL: 6 SQL: 3"),
                        line_of("Tallahassee, FL - RCAG", 24),
                        line_of("Q-Key 5", 24),
                        ruled("D0:- Tag:12"),
                        text_long("Jacksonville Center"),
                        line_of("124.7250MHz\x08\x0B\x0C", 24),
                        kEmpty,
                        ruled(""),
                        line_of("\x8B\x8C\x8D"),
                        soft_keys(),
                    },
                    kSdsStatusValues);
}

QByteArray sds_simple_trunked() {
    return reply_of("00110110110000",
                    {
                        text_long("  SCAN  P25   ATT   \xA8"),
                        ruled("F1:-1--------"),
                        line_of("Leon County Simulcast"),
                        text_long("P25 Trunk"),
                        ruled("S2:--3- VOL: 9 SQL: 2"),
                        line_of("Leon County, Fire"),
                        line_of("Q-Key 21"),
                        ruled("D1:-- Tag:3"),
                        line_of("Fire Dispatch 1"),
                        line_of("TGID:1001"),
                        kEmpty,
                        ruled(columns("UID: 7654321", "RSSI: -71")),
                        line_of(blanks(28) + "WX"),
                        soft_keys(),
                    },
                    kSdsStatusValues);
}

QByteArray sds_conventional() {
    return reply_of("00110110110000",
                    {
                        text_long("  SCAN  CONV  ATT   \xA6"),
                        line_of("F0:-1--------"),
                        line_of("Florida Airports", 24),
                        text_long("Conventional"),
                        line_of("S0:-1- VOL: 6 SQL: 3"),
                        line_of("Panama City, FL - ATC", 24),
                        line_of("Q-Key 4", 24),
                        line_of("D0:- Tag:7"),
                        text_long("Approach East"),
                        line_of("125.8500MHz\x08\x0B\x0C", 24),
                        kEmpty,
                        kEmpty,
                        line_of("\x8B\x8C\x8D"),
                        soft_keys(),
                    },
                    kSdsStatusValues);
}

// The SDS100's conventional screen with the clock in the status line's fourth cell (characters
// 20 to 24), the CC icon's glyph after it and the arrow's glyph at the end of line 2.
QByteArray sds_conventional_close_call() {
    return reply_of("00110110110000",
                    {
                        text_long("  SCAN  CONV  ATT  12:42 \x81\x82\xA6"),
                        line_of(QByteArray("F0:-1--------").leftJustified(22) + "\x1A\x1B", 24),
                        line_of("Brevard County", 24),
                        text_long("Conventional"),
                        line_of("S0:-1- VOL: 6 SQL: 3"),
                        line_of("BCSO", 24),
                        line_of("Q-Key 2", 24),
                        line_of("D0:- Tag:3"),
                        text_long("BCSO Brevard 2 East"),
                        line_of("154.8000MHz\x08\x0B\x0C", 24),
                        kEmpty,
                        kEmpty,
                        line_of("\x8B\x8C\x8D"),
                        soft_keys(),
                    },
                    kSdsStatusValues);
}

// A BCD536HP screen of the form "0000100": seven lines of 36 characters, each with an empty
// attribute field.
QByteArray bcd_screen(std::initializer_list<QByteArray> texts, const QByteArray& values) {
    QList<ScreenLine> lines;
    // The empty attribute field leaves two commas in a row after the padded text. Texts over 36
    // characters would pass uncut, and the number of texts is not checked against the form's seven
    // digits.
    for (const QByteArray& text : texts) lines << ScreenLine{text.leftJustified(36, ' '), ""};
    return reply_of("0000100", lines, values);
}

QByteArray bcd_scanning_channel() {
    return bcd_screen({"  \xA6 SCAN", "Scan Mode", "Brevard County", "Sheriff",
                       "BCSO Brevard 2 East", "Law Dispatch\x91\x92", blanks(20) + "Favorites 1"},
                      kBcdStatusValues);
}

QByteArray bcd_id_scanning() {
    return bcd_screen({"  \xA6 SCAN", "Scan Mode", "Brevard County P25", "BCSO Patrol",
                       "ID Scanning...", "Law Tac\x91\x92", blanks(20) + "Favorites 1"},
                      kBcdStatusValues);
}

QByteArray bcd_scanning() {
    QList<ScreenLine> lines;
    // The elements of a braced list in a range-based for must share one type, hence the explicit
    // QByteArray around the literals next to the computed last element.
    for (const QByteArray& text : {QByteArray("  \xA6 SCAN"), QByteArray("Scan Mode"),
                                   QByteArray("Leon County, FL Public Safety"),
                                   QByteArray("Sheriff Dispatch"), QByteArray("Scanning..."),
                                   QByteArray("Law Dispatch\x91\x92"), blanks(20) + "Favorites 1"})
        lines << ScreenLine{text.leftJustified(36, ' '), ""};
    return reply_of("0000100", lines, kBcdStatusValues);
}

QByteArray bcd_holding() {
    // Two texts hold a comma, so the seven lines split into 16 pieces instead of 14, which looks
    // like eight whole lines to a parser that only counts.
    QList<ScreenLine> lines;
    for (const QByteArray& text :
         {QByteArray("  \xA6 HOLD  ATT"), QByteArray("Scan Mode"), QByteArray("Wakulla County"),
          QByteArray("Fire, EMS Dispatch"), QByteArray("Station 3, Crawfordville \x06\x07"),
          QByteArray("Fire Dispatch\x91\x92"), blanks(20) + "Favorites 2"})
        lines << ScreenLine{text.leftJustified(36, ' '), ""};
    return reply_of("0000100", lines, "1,1,0,0,,,3,BLUE,3");
}

// Reads the model from the simulator, so model_ must be set before the call. Tests replace single
// entries afterwards with set_reply().
void set_default_replies(ScannerSim& sim) {
    const bool bcd = sim.model() == ScannerSim::Model::BCD536HP;
    sim.set_reply("MDL", QByteArray("MDL,") + scanner_sim_model_name(sim.model()) + "\r");
    sim.set_reply("GLG", "GLG,,,,,,,,,,,,\r");
    sim.set_reply("FQK", "FQK,00000000\r");
    QByteArray svc = "SVC";
    // Odd positions get 1 and even ones 0, giving 37 values that start and end with 1; the
    // alternation makes a shift by one position show up.
    for (int i = 1; i <= 37; ++i) svc += i % 2 ? ",1" : ",0";
    sim.set_reply("SVC", svc + "\r");
    sim.set_reply("GSI", sim_information_reply(SimDocument::SdsScanning));
    sim.set_reply("STS", sim_status_reply(sim_default_screen(sim.model())));
    // The SDS models get no entry for these words, so answer() finds an empty reply and stays
    // quiet unless a test sets one.
    if (bcd) {
        sim.set_reply("GID", "GID,,,,,,\r");
        sim.set_reply("VOL", "VOL,10\r");
        sim.set_reply("SQL", "SQL,3\r");
        sim.set_reply("PWR", "PWR,0,00000000\r");
        sim.set_reply("WIN", "WIN,0,04600000\r");
    }
}

}  // namespace

QByteArray sim_status_reply(const QByteArray& form, const QList<QByteArray>& texts,
                            const QList<QByteArray>& attributes, const QByteArray& values) {
    QByteArray out = "STS," + form;
    const qsizetype lines = qMax(form.size(), texts.size());
    for (qsizetype n = 0; n < lines; ++n) {
        const QByteArray text = texts.value(n);
        // An attribute given as "" is sent empty; blanks stand in only for positions past the end
        // of the list. value() likewise yields an empty text past the end of the texts.
        out += ',' + text + ',' + (n < attributes.size() ? attributes[n] : blanks(text.size()));
    }
    return out + ',' + values + '\r';
}

QByteArray sim_status_reply(SimScreen screen) {
    // There is a case for each enumerator and no default, so a compiler that checks switches can
    // point out a screen added to the enum but not here. The empty result after the switch is for
    // values outside the enum.
    switch (screen) {
        case SimScreen::SdsScanning:
            return sds_scanning();
        case SimScreen::SdsHolding:
            return sds_holding();
        case SimScreen::SdsWeatherAlert:
            return sds_weather_alert();
        case SimScreen::SdsConventional:
            return sds_conventional();
        case SimScreen::SdsWeatherWarning:
            return sds_weather_warning();
        case SimScreen::SdsRuledConventional:
            return sds_ruled_conventional();
        case SimScreen::SdsSimpleTrunked:
            return sds_simple_trunked();
        case SimScreen::BcdScanning:
            return bcd_scanning();
        case SimScreen::BcdHolding:
            return bcd_holding();
        case SimScreen::BcdScanningChannel:
            return bcd_scanning_channel();
        case SimScreen::BcdIdScanning:
            return bcd_id_scanning();
        case SimScreen::SdsConventionalCloseCall:
            return sds_conventional_close_call();
        case SimScreen::SdsWeatherHold:
            return sds_weather_hold();
    }
    return {};
}

SimScreen sim_default_screen(ScannerSim::Model model) {
    switch (model) {
        case ScannerSim::Model::SDS100:
            return SimScreen::SdsConventional;
        case ScannerSim::Model::SDS200:
            return SimScreen::SdsScanning;
        case ScannerSim::Model::BCD536HP:
            return SimScreen::BcdScanning;
    }
    return SimScreen::SdsScanning;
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
    // An empty string rather than a null pointer, because set_default_replies() appends the result
    // to a QByteArray.
    return "";
}

ScannerSim::ScannerSim(Model model, const QString& link_path, QObject* parent)
    : QObject(parent), model_(model), link_path_(link_path) {
    // Opening the terminal can fail without the constructor reporting it, so callers check
    // is_open() before using the port.
    set_default_replies(*this);
    open_pty();
}

ScannerSim::~ScannerSim() {
    // Delayed replies need no cancelling here: their timers use this object as context, and Qt
    // drops them when it is destroyed.
    close_pty();
    if (!link_path_.isEmpty()) QFile::remove(link_path_);
}

bool ScannerSim::open_pty() {
    char name[256] = {};
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        // Both descriptors go back to -1, the value that is_open(), write_now() and close_pty()
        // take to mean closed.
        master_ = slave_ = -1;
        return false;
    }
    // Raw both ways, so no byte is changed or held back on either side. The slave stays open
    // here as well: without any open slave the master would report a hang-up between the
    // program's closing and reopening of the port.
    termios t{};
    // Echo matters most here: with it on, replies written to the master would come back from the
    // terminal and be read as commands.
    if (::tcgetattr(slave_, &t) == 0) {
        ::cfmakeraw(&t);
        ::tcsetattr(slave_, TCSANOW, &t);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    device_path_ = QString::fromLocal8Bit(name);
    if (!link_path_.isEmpty()) {
        // QFile::link() does not replace an existing file, so a link left over from an earlier
        // device has to go first.
        QFile::remove(link_path_);
        QFile::link(device_path_, link_path_);
    }
    notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ScannerSim::on_readable);
    write_notifier_ = new QSocketNotifier(master_, QSocketNotifier::Write, this);
    // A terminal with room counts as writable all the time, so this notifier is switched on by
    // flush_outgoing() only while bytes are waiting.
    write_notifier_->setEnabled(false);
    connect(write_notifier_, &QSocketNotifier::activated, this, &ScannerSim::flush_outgoing);
    return true;
}

void ScannerSim::close_pty() {
    // Timers started by answer() hold the old number and find that it no longer matches.
    ++generation_;
    // The notifiers go before the descriptors are closed, since they must not watch a number that
    // is closed or already reused for something else.
    delete notifier_;
    notifier_ = nullptr;
    delete write_notifier_;
    write_notifier_ = nullptr;
    outgoing_.clear();
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
    master_ = slave_ = -1;
    device_path_.clear();
    // Half a command from before the closing must not join the first bytes after reopening. The
    // record in received_ and the reply table are kept.
    pending_.clear();
}

void ScannerSim::vanish() {
    // link_path_ itself stays set, so open_pty() can put the link back at the same path even if
    // the new device has another name.
    close_pty();
    if (!link_path_.isEmpty()) QFile::remove(link_path_);
}

bool ScannerSim::come_back() {
    if (is_open()) return true;
    return open_pty();
}

QList<QByteArray> ScannerSim::commands() const {
    QList<QByteArray> out = received_.split('\r');
    // A closing carriage return leaves an empty last piece: "STS\rGLG\r" splits into three and two
    // remain. An unfinished command at the end is kept, so "STS\rGL" gives "STS" and "GL".
    if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
}

void ScannerSim::on_readable() {
    char buf[4096];
    // The master is non-blocking, so the loop drains what has arrived and leaves when read() has
    // nothing more, reports the end or fails. An interrupted read is tried again.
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
    // Commands may arrive in parts or several at once: "ST" stays in pending_ until "S\r"
    // completes it. Each command is removed before it is announced and answered, so pending_ then
    // holds just the bytes still to be handled.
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
    // Key presses bypass the table, so a "KEY" entry has no effect on them. Other commands are
    // looked up by the word before the first comma: "VOL,5" gets the same reply as "VOL".
    if (command.startsWith("KEY,"))
        reply = "KEY,OK\r";
    else if (command.isEmpty())
        return;
    else
        reply = replies_.value(command.split(',').first());
    // Tested before drop_next, so a command that has no reply does not use up one of the drops.
    if (reply.isEmpty()) return;
    if (drop_next > 0) {
        --drop_next;
        return;
    }
    reply = garbage + reply;
    // The garbage is part of the size and is split along with the reply. The bounds turn a chunks
    // value of 0 into 1 and limit it to one piece per byte.
    const int pieces = qBound(1, chunks, static_cast<int>(reply.size()));
    const int gen = generation_;
    // Rounded up so the pieces cover the whole reply: 10 bytes in 4 pieces give a step of 3 and
    // pieces of 3, 3, 3 and 1. Rounding can also yield fewer pieces than asked: 5 bytes in 4 give
    // 2, 2 and 1.
    const qsizetype step = (reply.size() + pieces - 1) / pieces;
    int k = 0;
    for (qsizetype at = 0; at < reply.size(); at += step, ++k) {
        const QByteArray piece = reply.mid(at, step);
        const int delay = reply_delay_ms + 5 * k;
        // Without a delay the first piece is written before answer() returns, and later pieces
        // follow from timers at 5 ms, 10 ms and so on.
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
    // Skips silent, drop_next, garbage and chunks, which act in answer() alone.
    write_now(bytes);
}

void ScannerSim::write_now(const QByteArray& bytes) {
    if (master_ < 0) return;
    // Queued even when the terminal has room, so new bytes cannot overtake older ones still
    // waiting. While the device is gone they are discarded instead.
    outgoing_ += bytes;
    flush_outgoing();
}

void ScannerSim::flush_outgoing() {
    while (master_ >= 0 && !outgoing_.isEmpty()) {
        const ssize_t n = ::write(master_, outgoing_.constData(), outgoing_.size());
        if (n > 0) {
            // write() may take just part of the queue; the remainder stays at the front for the
            // next pass.
            outgoing_.remove(0, n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;  // the terminal is full: the rest goes when the program has read
        }
    }
    // Left on with an empty queue, the notifier would wake the event loop again and again.
    if (write_notifier_) write_notifier_->setEnabled(!outgoing_.isEmpty());
}
