#pragma once
// The conversions between the values a favorites-list file holds and the values the program
// keeps in its records. Each map is a bijection on the scanner's own value set, so a value
// read and written back is the value the file held; any other value passes unchanged.

#include <QString>
#include <QStringList>
#include <span>

struct ListSettings;

enum class ValueMap {
    Verbatim,
    OnOff,        // "On"/"Off" <-> "1"/"0"
    StatusBit,    // "Yes"/"Ignore" <-> "1"/"0"
    QuickKey,     // "None" and "." are written "Off"
    SystemNac,    // "Srch" <-> "Search"
    EndCode,      // "Analog+Digital" <-> "Analog and Digital"
    MotBand,      // "Custom" <-> "Custom/Rebanded"
    EdacsBand,    // "Wide(standard)" is written "Wide"
    ChannelFreq,  // Hz <-> "146.520000"
    SiteFreq,     // Hz <-> "0851.012500"
    BandEdge,     // Hz <-> MHz, "" stays ""
    BandStep,     // Hz <-> a step text in kHz ("25.0")
    FleetBlock,   // one hex digit <-> "0".."15"
    ServiceType,  // service-type number <-> its name
    AudioType,    // "ALL"/"ANALOG"/"DIGITAL"
    Latitude,     // decimal degrees; a packed position is written in decimal degrees
    Longitude,
};

// A value the file and the program spell differently. A two-way spelling is read and written;
// a one-way one only turns the program's spelling into the file's, so that what a file holds
// reads back as itself.
struct ValueSpelling {
    const char* file;
    const char* program;
    bool two_way;
};
// The spellings of a map of fixed texts; none for a map that computes its values.
std::span<const ValueSpelling> value_spellings(ValueMap map);

QString read_value(ValueMap map, const QString& file_value);
// The file value of a non-empty program value (the callers supply the default for "").
QString write_value(ValueMap map, const QString& value);

// The number the writer gives a channel without a service type: that of the default service
// type of the program's options, "Custom 1" when none is set.
QString default_service_number(const ListSettings& settings);

// The band-plan step texts in kHz, as the site editor offers them and the list files map them.
const QStringList& step_texts();

// True for 1 to max_digits ASCII digits and nothing else.
bool is_digit_run(const QString& text, int max_digits);

// The number tag as the card's list index holds it: a whole number 0 to 999, or "Off" for
// anything else.
QString clean_number_tag(const QString& text);
