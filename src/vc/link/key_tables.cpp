#include "vc/link/key_tables.h"

#include <QTimer>

#include "core/lookup_helpers.h"
#include "platform_serial/serial_control.h"
#include "vc/link/commands.h"
#include "vc/link/link_controller.h"

namespace {

struct KeyRow {
    const char* names[3];
    const char* line;
    bool via_send_com;
};

// Rows shared by both mappings, in table order after the mode, level and toggle rows.
constexpr KeyRow kSharedKeyRows[] = {
    {{"."}, "KEY,.,P", false},       {{"SYSTEM"}, "KEY,A,P", false}, {{"DEPT"}, "KEY,B,P", false},
    {{"CHANNEL"}, "KEY,C,P", false}, {{"E"}, "KEY,E,P", false},      {{"FUNC"}, "KEY,F,H", false},
    {{"AVOID"}, "KEY,L,P", false},   {{"MENU"}, "KEY,M,P", false},   {{"ZIP"}, "KEY,Z,P", false},
    {{"REPLAY"}, "KEY,Y,P", false},
};

bool row_has(const KeyRow& row, const QString& name) {
    for (const char* n : row.names)
        if (n && name == QLatin1String(n)) return true;
    return false;
}

bool is_digit_name(const QString& name) {
    return name.size() == 1 && name[0] >= QLatin1Char('0') && name[0] <= QLatin1Char('9');
}

QByteArray knob_line(bool up, int swap_knob_keys) {
    const bool reversed = swap_knob_keys == 1;
    return (up != reversed) ? "KEY,>,P" : "KEY,<,P";
}

VcKeyCommand sds_mapping(const QString& name, int swap) {
    VcKeyCommand c;
    if (name == QLatin1String("SCAN") || name == QLatin1String("Scan") ||
        name == QLatin1String("to Scan")) {
        c.line = "JPM,SCN_MODE";
    } else if (name == QLatin1String("Search")) {
        c.line = "JPM,CTM_MODE,1";
    } else if (name == QLatin1String("SQL")) {
        c = {"KEY,Q,P", {}, true};
    } else if (name == QLatin1String("VOL")) {
        c = {"KEY,V,P", {}, true};
    } else if (name == QLatin1String("MONI") || name == QLatin1String("Moni")) {
        c = {{}, {}, true, VcLevelToggle::Monitor};
    } else if (name == QLatin1String("M") || name == QLatin1String("MUTE") ||
               name == QLatin1String("Mute")) {
        c = {{}, {}, true, VcLevelToggle::Mute};
    } else if (is_digit_name(name)) {
        c.line = "KEY," + name.toLatin1() + ",P";
    } else if (name == QLatin1String("SERV")) {
        c.line = "KEY,F,P";
        c.after_pause = "KEY,Z,P";
    } else if (name == QLatin1String("t") || name == QLatin1String("u")) {
        c.line = knob_line(name == QLatin1String("t"), swap);
    } else if (name == QLatin1String("F")) {
        c.line = "KEY,F,P";
    } else if (name == QLatin1String("vfo")) {
        c.line = "KEY,^,P";
    } else {
        for (const KeyRow& row : kSharedKeyRows)
            if (row_has(row, name)) return {row.line, {}, row.via_send_com};
        c.line = "KEY,C,P";
    }
    return c;
}

VcKeyCommand bcd_mapping(const QString& name, int swap) {
    VcKeyCommand c;
    if (name == QLatin1String("SCAN")) {
        c.line = "JPM,SCN_MODE";
    } else if (name == QLatin1String("Search")) {
        c.line = "JPM,CTM_MODE,1";
    } else if (name == QLatin1String("SQL")) {
        c = {"KEY,Q,P", {}, true};
    } else if (name == QLatin1String("VOL")) {
        c = {"KEY,V,P", {}, true};
    } else if (name == QLatin1String("MONI") || name == QLatin1String("Moni")) {
        c = {"SQL,0", {}, true};
    } else if (name == QLatin1String("M") || name == QLatin1String("MUTE") ||
               name == QLatin1String("Mute")) {
        c = {"VOL,0", {}, true};
    } else if (is_digit_name(name)) {
        c.line = "KEY," + name.toLatin1() + ",P";
    } else if (name == QLatin1String("SERV")) {
        c.line = "KEY,T,P";
    } else if (name == QLatin1String("RANG")) {
        c.line = "KEY,R,P";
    } else if (name == QLatin1String("t") || name == QLatin1String("u")) {
        c.line = knob_line(name == QLatin1String("t"), swap);
    } else if (name == QLatin1String("vfo") || name == QLatin1String("F")) {
        c.line = "KEY,^,P";
    } else {
        for (const KeyRow& row : kSharedKeyRows)
            if (row_has(row, name)) return {row.line, {}, row.via_send_com};
    }
    return c;
}

constexpr JumpComboItem kJumpCombo[] = {
    {"", 999},
    {"Scan Mode", 0},
    {"Custom Search", 13},
    {"CloseCall Mode", 14},
    {"WX Mode", 20},
    {"WX Alert Mode", 21},
    {"WX Mode Same 0", 22},
    {"WX Mode Same 1", 23},
    {"WX Mode Same 2", 24},
    {"WX Mode Same 3", 25},
    {"WX Mode Same 4", 26},
    {"WX Mode ALL Fips", 27},
    {"Fire Tone Out", 30},
};

struct Shortcut {
    int key_code;
    const char* name;
    bool sds_only;
};

constexpr Shortcut kShortcuts[] = {
    {32, "t", false}, {38, "t", false}, {39, "t", false},    {104, "t", true},
    {109, "t", true}, {40, "u", false}, {37, "u", false},    {98, "u", true},
    {107, "u", true}, {13, "E", false}, {27, "MENU", false}, {77, "MENU", true},
};

}  // namespace

VcKeyCommand vc_key_mapping(VcModel model, const QString& key_name, int swap_knob_keys) {
    if (model == VcModel::Sds) return sds_mapping(key_name.trimmed(), swap_knob_keys);
    return bcd_mapping(key_name, swap_knob_keys);
}

QByteArray vc_toggle_line(VcLevelToggle toggle, const QString& last_gsi, int list_index,
                          QString* read_value) {
    if (toggle == VcLevelToggle::None) return {};
    const bool monitor = toggle == VcLevelToggle::Monitor;
    QString xml = last_gsi;
    const QString level =
        get_xml_attribute(xml, QStringLiteral("Property"),
                          monitor ? QStringLiteral("SQL=") : QStringLiteral("VOL="), 0);
    if (read_value) *read_value = level;
    const QByteArray word = monitor ? "SQL," : "VOL,";
    if (level == QLatin1String("0")) return word + QByteArray::number(qMax(0, list_index));
    return word + '0';
}

const QStringList& keybie_names() {
    static const QStringList names = {"0",    "1",    "2", "3",    "4",   "5",    "6",
                                      "7",    "8",    "9", "E",    ".",   "ZIP",  "SERV",
                                      "RANG", "MENU", "F", "Mute", "SQL", "Moni", "VOL"};
    return names;
}

QString marker_key_name(VcModel model, int index) {
    static const char* const names[] = {"AVOID", "REPLAY", "SYSTEM", "DEPT",  "CHANNEL",
                                        "t",     "u",      "SCAN",   "Search"};
    if (index < 0 || index > 8) return {};
    if (index == 7 && model == VcModel::Sds) return QStringLiteral("Scan");
    return QString::fromLatin1(names[index]);
}

QString key_caption(const QString& key_name) {
    if (key_name == QLatin1String("t")) return QStringLiteral("\u25B2");
    if (key_name == QLatin1String("u")) return QStringLiteral("\u25BC");
    if (key_name == QLatin1String("r")) return QStringLiteral("\u2715");
    return key_name;
}

std::optional<QString> shortcut_key_name(VcModel model, int key_code) {
    for (const Shortcut& s : kShortcuts) {
        if (s.key_code != key_code) continue;
        if (s.sds_only && model != VcModel::Sds) return std::nullopt;
        return QString::fromLatin1(s.name);
    }
    return std::nullopt;
}

std::span<const JumpComboItem> jump_combo_items() {
    return kJumpCombo;
}

QByteArray jump_command(int code) {
    for (const JumpComboItem& item : kJumpCombo) {
        if (item.code != code) continue;
        QByteArray line = VcModeCommand(QString::fromLatin1(item.text));
        line.chop(1);  // its CR: the callers write whole lines
        return line;
    }
    return {};
}

QString clean_key_box(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && c.category() != QChar::Other_Control)
            out += c;
    return out;
}

QByteArray key_box_command(const QString& text) {
    const QString cleaned = clean_key_box(text);
    if (cleaned.isEmpty()) return {};
    return "KEY," + cleaned.toLatin1() + ",P";
}

VcKeyPad::VcKeyPad(VcModel model, VcLinkController& link, Sources sources, QObject* parent)
    : QObject(parent), model_(model), link_(link), sources_(std::move(sources)) {
    dokeytimer_ = new QTimer(this);
    dokeytimer_->setSingleShot(true);
    dokeytimer_->setInterval(kLockOutMs);
    connect(dokeytimer_, &QTimer::timeout, this, &VcKeyPad::dokeytimer_Timer);
    serv_pause_ = new QTimer(this);
    serv_pause_->setSingleShot(true);
    serv_pause_->setInterval(kServPauseMs);
}

bool VcKeyPad::locked_out() const {
    return dokeytimer_->isActive();
}

void VcKeyPad::dokeytimer_Timer() {
    dokeytimer_->stop();
}

void VcKeyPad::write(const QByteArray& line, bool via_send_com) {
    if (line.isEmpty()) return;
    if (via_send_com)
        link_.send_com(line);
    else
        link_.write(line + '\r');
}

void VcKeyPad::dokey1(QString& key_name) {
    const int swap = sources_.swap_knob_keys ? sources_.swap_knob_keys() : 0;
    if (model_ == VcModel::Bcd) {
        const VcKeyCommand c = vc_key_mapping(model_, key_name, swap);
        write(c.line, c.via_send_com);
        return;
    }
    key_name = key_name.trimmed();
    if (locked_out()) return;
    VcKeyCommand c = vc_key_mapping(model_, key_name, swap);
    if (c.toggle != VcLevelToggle::None) {
        const bool monitor = c.toggle == VcLevelToggle::Monitor;
        const int index = monitor ? (sources_.squelch_index ? sources_.squelch_index() : 0)
                                  : (sources_.volume_index ? sources_.volume_index() : 0);
        QString level;
        c.line = vc_toggle_line(c.toggle, sources_.last_gsi ? sources_.last_gsi() : QString(),
                                index, &level);
        if (sources_.show_level) sources_.show_level(level);
    }
    write(c.line, c.via_send_com);
    if (!c.after_pause.isEmpty()) {
        // The second half follows on its own; keys pressed meanwhile are handled, and the
        // lock-out begins only with it.
        const QByteArray second = c.after_pause;
        serv_pause_->disconnect();
        connect(serv_pause_, &QTimer::timeout, this, [this, second] {
            write(second, false);
            if (!dokeytimer_->isActive()) dokeytimer_->start();
        });
        serv_pause_->start();
        return;
    }
    if (!dokeytimer_->isActive()) dokeytimer_->start();
}
