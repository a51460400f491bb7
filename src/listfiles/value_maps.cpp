#include "listfiles/value_maps.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/frequency.h"
#include "core/list_settings.h"
#include "core/number_text.h"
#include "core/value_text.h"
#include "platform/numbers.h"
#include "vocabulary/service_types.h"

namespace {

bool all_digits(const QString& t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}

bool is_decimal(const QString& t) {
    static const QRegularExpression re(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return re.match(t).hasMatch();
}

constexpr ValueSpelling kOnOff[] = {{"On", "1", true}, {"Off", "0", true}};
constexpr ValueSpelling kStatusBit[] = {{"Yes", "1", true}, {"Ignore", "0", true}};
constexpr ValueSpelling kQuickKey[] = {{"Off", "None", false}, {"Off", ".", false}};
constexpr ValueSpelling kSystemNac[] = {{"Srch", "Search", true}};
constexpr ValueSpelling kEndCode[] = {{"Analog+Digital", "Analog and Digital", true}};
constexpr ValueSpelling kMotBand[] = {{"Custom", "Custom/Rebanded", true}};
constexpr ValueSpelling kEdacsBand[] = {{"Wide", "Wide(standard)", false}};

constexpr const char* kAudioTypes[] = {"ALL", "ANALOG", "DIGITAL"};

// The string of a text of the tables above, made once: a string of each for every value was
// much of what a list's read and write made. By the text's address in those tables.
QString fixed_text(const char* text) {
    static const std::unordered_map<const char*, QString> texts = [] {
        std::unordered_map<const char*, QString> made;
        for (const ValueMap map :
             {ValueMap::OnOff, ValueMap::StatusBit, ValueMap::QuickKey, ValueMap::SystemNac,
              ValueMap::EndCode, ValueMap::MotBand, ValueMap::EdacsBand})
            for (const ValueSpelling& s : value_spellings(map)) {
                made.emplace(s.file, QString::fromLatin1(s.file));
                made.emplace(s.program, QString::fromLatin1(s.program));
            }
        for (const char* t : kAudioTypes) made.emplace(t, QString::fromLatin1(t));
        return made;
    }();
    const auto it = texts.find(text);
    return it != texts.end() ? it->second : QString::fromLatin1(text);
}

// A value of a map of fixed texts in the other form; everything else passes unchanged.
QString read_spelled(ValueMap map, const QString& v) {
    for (const ValueSpelling& s : value_spellings(map))
        if (s.two_way && v == QLatin1String(s.file)) return fixed_text(s.program);
    return v;
}

QString write_spelled(ValueMap map, const QString& v) {
    for (const ValueSpelling& s : value_spellings(map))
        if (v == QLatin1String(s.program)) return fixed_text(s.file);
    return v;
}

QString khz_to_hz(const QString& khz) {
    return QString::number(std::llround(val(khz) * 1000.0));
}

QString read_step(const QString& hz) {
    if (!all_digits(hz)) return hz;
    const long long v = hz.toLongLong();
    for (const QString& s : step_texts())
        if (khz_to_hz(s).toLongLong() == v) return s;
    QString text = QString::number(v / 1000);
    QString fraction = pad_number(v % 1000, 3);
    while (fraction.endsWith(u'0')) fraction.chop(1);
    if (!fraction.isEmpty()) text += u'.' + fraction;
    return text;
}

// Whole hertz in one of the MHz layouts; any other text, a number beyond 64 bits, hertz
// written with leading zeros ("001", which the writer would give back as "1") and hertz the
// layout cannot hold to the hertz (from 10000 MHz its 11 characters cut decimals) as it
// stands, so that it is written back as read.
QString read_frequency(const QString& hz, QString (Frequency::*layout)() const) {
    if (!all_digits(hz)) return hz;
    const std::optional<Frequency> f = Frequency::from_hz_text(hz);
    if (!f || f->hz_text() != hz) return hz;
    const QString mhz = (*f.*layout)();
    return Frequency::from_mhz_text(mhz) == f ? mhz : hz;
}

// A MHz text in whole hertz; a text without "." (already hertz, or no frequency) and one that
// reads as no frequency as it stands.
QString write_frequency(const QString& mhz) {
    if (!mhz.contains(u'.')) return mhz;
    const std::optional<Frequency> f = Frequency::from_mhz_text(mhz);
    return f ? f->hz_text() : mhz;
}

QString read_service(const QString& number) {
    if (!all_digits(number)) return number;
    const QString name = service_types().value(number.toInt());
    if (name.isEmpty() || write_value(ValueMap::ServiceType, name) != number) return number;
    return name;
}

// The named service types in number order, each with its number as the file writes it: most
// numbers have no name, and every record a list is read or written with asks for its service
// type's number.
const std::vector<std::pair<QString, QString>>& named_service_types() {
    static const std::vector<std::pair<QString, QString>> named = [] {
        std::vector<std::pair<QString, QString>> n;
        const QStringList& t = service_types();
        for (int i = 1; i <= kServiceTypeLast && i < t.size(); ++i)
            if (!t[i].isEmpty()) n.emplace_back(QString::number(i), t[i]);
        return n;
    }();
    return named;
}

QString write_service(const QString& name) {
    if (all_digits(name)) return name;
    // Texts of different lengths never compare equal without regard to case: a character and
    // its other case take as many code units.
    for (const auto& [number, type] : named_service_types())
        if (type.size() == name.size() && type.compare(name, Qt::CaseInsensitive) == 0)
            return number;
    return name;
}

// Whether text is one hex digit, as "^[0-9A-Fa-f]$" finds (which lets a line end follow it):
// a fleet map's blocks are single characters, told without a match.
bool is_hex_digit_text(const QString& text) {
    if (text.size() == 1) {
        const char16_t c = text[0].unicode();
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    }
    if (text.size() < 2 || text.size() > 3) return false;
    static const QRegularExpression re(QStringLiteral("^[0-9A-Fa-f]$"));
    return re.match(text).hasMatch();
}

QString read_fleet_block(const QString& digit) {
    if (!is_hex_digit_text(digit)) return digit;
    const HexNumber h = hex_to_number(digit);
    return h.kind == HexNumber::Kind::Number ? QString::number(static_cast<int>(h.value)) : digit;
}

QString write_fleet_block(const QString& number) {
    if (!all_digits(number) || (number.size() > 1 && number.startsWith(u'0'))) return number;
    const int v = number.toInt();
    return v <= 15 ? QString::number(v, 16).toUpper() : number;
}

QString write_audio_type(const QString& v) {
    for (const char* t : kAudioTypes)
        if (v.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) return fixed_text(t);
    return v;
}

}  // namespace

std::span<const ValueSpelling> value_spellings(ValueMap map) {
    switch (map) {
        case ValueMap::OnOff:
            return kOnOff;
        case ValueMap::StatusBit:
            return kStatusBit;
        case ValueMap::QuickKey:
            return kQuickKey;
        case ValueMap::SystemNac:
            return kSystemNac;
        case ValueMap::EndCode:
            return kEndCode;
        case ValueMap::MotBand:
            return kMotBand;
        case ValueMap::EdacsBand:
            return kEdacsBand;
        default:
            return {};
    }
}

// The step texts the site editor offers, in kHz.
const QStringList& step_texts() {
    static const QStringList steps{"5.0",   "6.25",  "10.0",  "12.5",  "15.0",  "18.75", "20.0",
                                   "25.0",  "30.0",  "31.25", "35.0",  "37.50", "40.0",  "43.75",
                                   "45.0",  "50.0",  "55.0",  "56.25", "60.0",  "62.50", "65.0",
                                   "68.75", "70.0",  "75.0",  "80.0",  "81.25", "85.0",  "87.50",
                                   "90.0",  "93.75", "95.0",  "100.0"};
    return steps;
}

QString default_service_number(const ListSettings& settings) {
    QString name = settings.options.value(Option::DefaultServiceType);
    if (name.isEmpty()) name = QStringLiteral("Custom 1");
    const QString number = write_service(name);
    return all_digits(number) ? number : QStringLiteral("208");
}

QString read_value(ValueMap map, const QString& v) {
    switch (map) {
        case ValueMap::Verbatim:
            return v;
        case ValueMap::OnOff:
        case ValueMap::StatusBit:
        case ValueMap::QuickKey:
        case ValueMap::SystemNac:
        case ValueMap::EndCode:
        case ValueMap::MotBand:
        case ValueMap::EdacsBand:
            return read_spelled(map, v);
        case ValueMap::ChannelFreq:
        case ValueMap::BandEdge:
            return read_frequency(v, &Frequency::channel_text);
        case ValueMap::SiteFreq:
            return read_frequency(v, &Frequency::site_text);
        case ValueMap::BandStep:
            return read_step(v);
        case ValueMap::FleetBlock:
            return read_fleet_block(v);
        case ValueMap::ServiceType:
            return read_service(v);
        case ValueMap::AudioType:
        case ValueMap::Latitude:
        case ValueMap::Longitude:
            return v;
    }
    return v;
}

QString write_value(ValueMap map, const QString& v) {
    switch (map) {
        case ValueMap::Verbatim:
            return v;
        case ValueMap::OnOff:
        case ValueMap::StatusBit:
        case ValueMap::QuickKey:
        case ValueMap::SystemNac:
        case ValueMap::EndCode:
        case ValueMap::MotBand:
        case ValueMap::EdacsBand:
            return write_spelled(map, v);
        case ValueMap::ChannelFreq:
        case ValueMap::SiteFreq:
        case ValueMap::BandEdge:
            return write_frequency(v);
        case ValueMap::BandStep:
            return is_decimal(v) ? khz_to_hz(v) : v;
        case ValueMap::FleetBlock:
            return write_fleet_block(v);
        case ValueMap::ServiceType:
            return write_service(v);
        case ValueMap::AudioType:
            return write_audio_type(v);
        case ValueMap::Latitude:
            return is_packed_position(v, 0) ? dms_to_decimal(v, 0) : v;
        case ValueMap::Longitude:
            return is_packed_position(v, 1) ? dms_to_decimal(v, 1) : v;
    }
    return v;
}

bool is_digit_run(const QString& text, int max_digits) {
    return !text.isEmpty() && text.size() <= max_digits &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString clean_number_tag(const QString& text) {
    const QString t = text.trimmed();
    if (!is_digit_run(t, 3)) return QStringLiteral("Off");
    return QString::number(t.toInt());
}
