#include "vc/link/reply_document.h"

#include <QColor>
#include <array>
#include <initializer_list>

#include "core/lookup_helpers.h"
#include "platform/ansi_codec.h"
#include "vc/link/reply_handlers.h"

QByteArray xml_attribute(QString& xml, const char* element, const char* key, int decode) {
    return encode_ansi(
        get_xml_attribute(xml, QString::fromLatin1(element), QString::fromLatin1(key), decode));
}

namespace {

// Frequency: the value without the blank the scanner puts before a frequency of three digits
// (" 852.312500MHz"), so it names a recording and fills a cell as the number it is.
enum class Write { Value, TalkgroupOrNone, Frequency };

struct InformationRow {
    const char* element;
    const char* key;
    std::array<const char*, 3> skip{};  // "" is the empty value
    QByteArray HitFields<QByteArray>::*target;
    QByteArray HitFields<QByteArray>::*second_target = nullptr;
    Write write = Write::Value;
};

const char* const kEmpty = "";
const char* const kNone = "---";
// The system column of a reception on a weather channel, which belongs to no system.
const char* const kWeatherSystem = "Weather";

// A unit ID's number: its text without the "UID:" it is sent with.
QByteArrayView unit_number(QByteArrayView text) {
    text = text.trimmed();
    if (text.startsWith("UID:")) text = text.sliced(4).trimmed();
    return text;
}

// Whether a document's value is a reading: its text begins with a number, as "-71" or "-999"
// do; "---" (no such value) and an empty value are none.
bool is_reading(QByteArrayView text) {
    text = text.trimmed();
    if (text.startsWith('-') || text.startsWith('+')) text = text.sliced(1);
    if (text.startsWith('.')) text = text.sliced(1);
    return !text.isEmpty() && text.front() >= '0' && text.front() <= '9';
}

void read_rows(VcWindowState& s, QString& doc, std::initializer_list<InformationRow> rows) {
    for (const InformationRow& r : rows) {
        QByteArray v = xml_attribute(doc, r.element, r.key, 0);
        if (r.write == Write::Frequency) v = v.trimmed();
        s.looked_up_value = v;
        bool skipped = false;
        for (const char* k : r.skip) skipped = skipped || (k && v == k);
        if (skipped) continue;
        QByteArray value = v;
        if (r.write == Write::TalkgroupOrNone && (v == "TGID None" || v == "TGID: ---"))
            value.clear();
        s.ldat.*r.target = value;
        if (r.second_target) s.ldat.*r.second_target = value;
    }
}

// The rows every document has: the scanner's mode and screen, the system, the department,
// the monitor list, the quick keys and the unit.
void read_scanner_rows(VcWindowState& s, QString& doc) {
    using H = HitFields<QByteArray>;
    read_rows(s, doc,
              {
                  {"ScannerInfo", "Mode=", {kEmpty}, &H::mode},
                  {"ScannerInfo", "V_Screen=", {kEmpty}, &H::screen},
                  {"System", "Name", {kEmpty}, &H::system_name},
                  {"Department", "Name", {kEmpty}, &H::department_name},
                  {"Property", "Rssi=", {kNone}, &H::rssi},
                  {"System", "SystemType=", {kEmpty}, &H::system_type},
                  {"ScannerInfo", "Mode=", {kEmpty}, &H::scan_mode},
                  {"ScannerInfo", "V_Screen=", {kEmpty}, &H::scan_screen},
                  {"MonitorList", "Name=", {kEmpty}, &H::list_name},
                  {"MonitorList", "ListType=", {kEmpty}, &H::list_type},
                  {"MonitorList", "Q_Key=", {kEmpty}, &H::list_quick_key},
                  {"System", "Q_Key=", {kEmpty}, &H::system_quick_key},
                  {"Department", "Q_Key=", {kEmpty}, &H::department_quick_key},
                  {"Site", "Q_Key=", {kEmpty}, &H::site_quick_key},
                  {"UnitID", "Name=", {kEmpty}, &H::unit_name},
                  {"UnitID", "U_Id=", {kEmpty}, &H::extra_unit_id},
              });
}

// The rows of the channel, talkgroup, unit or site frequency the scanner is on, those the
// document has.
void read_channel_rows(VcWindowState& s, QString& doc) {
    using H = HitFields<QByteArray>;
    const auto tv = Write::TalkgroupOrNone;
    const auto freq = Write::Frequency;
    // A talkgroup has no modulation of its own: the site it is heard on carries it. A channel's
    // own, read below, wins. The blank keeps a site frequency's tag out of the lookup.
    read_rows(s, doc, {{"Site ", "Mod=", {kNone, kEmpty}, &H::modulation}});
    if (doc.contains(QLatin1String("<<SrchFrequency")))
        read_rows(s, doc,
                  {
                      {"SrchFrequency", "Freq=", {kNone}, &H::frequency, nullptr, freq},
                      {"SrchFrequency", "Mod=", {kNone}, &H::modulation},
                      {"SrchFrequency", "TGID", {}, &H::talkgroup_id, nullptr, tv},
                      {"SrchFrequency", "SAS=", {kNone}, &H::squelch_tone},
                      {"SrchFrequency", "SAD=", {kNone}, &H::detected_tone},
                      {"SrchFrequency", "RecSlot=", {kNone}, &H::rec_slot, &H::extra_rec_slot},
                      {"SrchFrequency", "U_Id", {"UID None", kNone}, &H::unit_id},
                  });
    if (doc.contains(QLatin1String("<<ConvFrequency")))
        read_rows(s, doc,
                  {
                      {"ConvFrequency", "U_Id", {"UID None", kNone}, &H::unit_id},
                      {"ConvFrequency", "Name", {kNone}, &H::channel_name},
                      {"ConvFrequency", "Freq=", {kNone}, &H::frequency, nullptr, freq},
                      {"ConvFrequency", "TGID", {}, &H::talkgroup_id, nullptr, tv},
                      {"ConvFrequency", "Index", {kNone}, &H::channel_index},
                      {"ConvFrequency", "Mod=", {kNone}, &H::modulation},
                      {"ConvFrequency", "SAS=", {kNone}, &H::squelch_tone},
                      {"ConvFrequency", "SAD=", {kNone}, &H::detected_tone},
                      {"ConvFrequency", "RecSlot=", {kNone}, &H::rec_slot, &H::extra_rec_slot},
                      {"ConvFrequency", "N_Tag", {kEmpty}, &H::name_tag},
                      {"ConvFrequency", "SvcType=", {kNone}, &H::service_type},
                  });
    if (doc.contains(QLatin1String("<<TGID")))
        read_rows(s, doc,
                  {
                      {"TGID", "N_Tag", {kEmpty}, &H::name_tag},
                      {"TGID", "TGID=", {"TGID None", "TGID: ---", kNone}, &H::talkgroup_id},
                      {"TGID", "Name=", {}, &H::channel_name},
                      {"TGID", "Index=", {kNone}, &H::channel_index},
                      {"TGID", "RecSlot=", {kNone}, &H::rec_slot, &H::extra_rec_slot},
                      {"TGID", "SetSlot", {kEmpty}, &H::set_slot},
                  });
    if (doc.contains(QLatin1String("<<UnitID Name"))) {
        read_rows(s, doc, {{"UnitID", "U_Id=", {"UID None", kNone}, &H::unit_id}});
        // A unit without a name of its own is named by its number: the talkgroup's name stays.
        if (!unit_named_by_number(xml_attribute(doc, "UnitID", "Name=", 0),
                                  xml_attribute(doc, "UnitID", "U_Id=", 0)))
            read_rows(s, doc, {{"UnitID", "Name=", {kEmpty, kNone, "UID: ---"}, &H::channel_name}});
    }
    if (doc.contains(QLatin1String("<<SiteFrequency ")))
        read_rows(s, doc,
                  {
                      {"SiteFrequency", "SAD", {kNone}, &H::detected_tone},
                      {"SiteFrequency", "Freq=", {kNone}, &H::frequency, nullptr, freq},
                  });
}

// A weather channel the scanner is held on. Its document names no system, department or
// channel, only the weather channel: the reception is filed under "Weather" with that channel's
// name and frequency, so it makes a hit of its own and its recording is named by it, not by
// the "---" of the elements the document lacks.
void read_weather_rows(VcWindowState& s, QString& doc) {
    if (!doc.contains(QLatin1String("<<WxChannel"))) return;
    for (const char* channel : {"<<SrchFrequency", "<<ConvFrequency", "<<TGID", "<<SiteFrequency "})
        if (doc.contains(QLatin1String(channel))) return;
    using H = HitFields<QByteArray>;
    s.ldat.system_name = kWeatherSystem;
    s.ldat.department_name.clear();
    // The hit is the weather channel's own, whatever the reception before it left.
    s.ldat.talkgroup_id.clear();
    s.ldat.channel_index.clear();
    s.ldat.channel_name = weather_channel_name(xml_attribute(doc, "WxChannel", "Name=", 0),
                                               xml_attribute(doc, "WxChannel", "CH_No=", 0));
    read_rows(s, doc,
              {
                  {"WxChannel", "Freq=", {kNone}, &H::frequency, nullptr, Write::Frequency},
                  {"WxChannel", "Mod=", {kNone, kEmpty}, &H::modulation},
              });
}

// The colour of the scanner's alert light.
void read_led(VcWindowState& s, QString& doc) {
    const QByteArray led = xml_attribute(doc, "Property", "A_Led=", 0);
    s.looked_up_value = led;
    struct Led {
        const char* name;
        QColor colour;
    };
    const Led leds[] = {
        {"White", QColor(255, 255, 255)}, {"Red", QColor(255, 0, 0)},
        {"Blue", QColor(0, 0, 255)},      {"Magenta", QColor(255, 0, 255)},
        {"Green", QColor(0, 255, 0)},     {"Yellow", QColor(255, 255, 0)},
        {"Cyan", QColor(0, 255, 255)},    {"Off", QColor(0, 0, 0)},
    };
    for (const Led& l : leds)
        if (led == l.name) s.led_colour = l.colour;
}

}  // namespace

QByteArray weather_channel_name(QByteArrayView name, QByteArrayView channel_number) {
    // A weather channel the document gives no name is named by its number, as the scanner's
    // screen numbers it: "WX 1" rather than an empty channel or one left from before.
    if (name != kNone && !name.trimmed().isEmpty()) return name.toByteArray();
    const QByteArrayView number = channel_number.trimmed();
    if (number == kNone || number.isEmpty()) return {};
    return "WX " + number.toByteArray();
}

void read_meter(VcWindowState& s, QString& doc) {
    // The scanner sends its signal also while it scans: the needle shows it then as well. A
    // document without one leaves the meter as it stands, rather than throwing the needle to
    // its end.
    const QByteArray rssi = xml_attribute(doc, "Property", "Rssi=", 0);
    if (!is_reading(rssi)) return;
    s.meter_tool_tip = "Rssi=" + rssi;
    const VcMeterLevel m = vc_meter_level(rssi);
    s.signal_text = QByteArray::number(m.shown);
    s.meter_level = m.needle;
}

bool unit_named_by_number(QByteArrayView name, QByteArrayView unit_id) {
    const QByteArrayView number = unit_number(unit_id);
    return name.trimmed().startsWith("UID:") && !number.isEmpty() && unit_number(name) == number;
}

void read_document(VcWindowState& s, QString& doc) {
    read_scanner_rows(s, doc);
    read_channel_rows(s, doc);
    read_weather_rows(s, doc);
    read_led(s, doc);
}
