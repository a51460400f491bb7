#include "vc/link/commands.h"

#include <cmath>

#include "platform/numbers.h"

namespace {

struct JumpItem {
    const char* item;
    const char* line;
};

constexpr JumpItem kJumpItems[] = {
    {"Scan Mode", "JPM,SCN_MODE"},
    {"Custom Search", "JPM,CTM_MODE,1"},
    {"CloseCall Mode", "JPM,CC_MODE,"},
    {"WX Mode", "JPM,WX_MODE,NORMAL"},
    {"WX Alert Mode", "JPM,WX_MODE,A_ONLY"},
    // The scanner numbers its SAME groups from 1 where the list counts from 0.
    {"WX Mode Same 0", "JPM,WX_MODE,SAME_1"},
    {"WX Mode Same 1", "JPM,WX_MODE,SAME_2"},
    {"WX Mode Same 2", "JPM,WX_MODE,SAME_3"},
    {"WX Mode Same 3", "JPM,WX_MODE,SAME_4"},
    {"WX Mode Same 4", "JPM,WX_MODE,SAME_5"},
    {"WX Mode ALL Fips", "JPM,WX_MODE,ALL_FIPS"},
    {"Fire Tone Out", "JPM,FTO_MODE,"},
};

}  // namespace

QByteArray VcCommand(const QList<QByteArray>& fields) {
    return fields.join(',') + '\r';
}

QByteArray VcModeCommand(const QString& jump_item) {
    for (const JumpItem& j : kJumpItems)
        if (jump_item == QLatin1String(j.item)) return QByteArray(j.line) + '\r';
    return {};
}

const QStringList& vc_jump_items() {
    static const QStringList items = [] {
        QStringList out;
        for (const JumpItem& j : kJumpItems) out << QString::fromLatin1(j.item);
        return out;
    }();
    return items;
}

QByteArray vc_key_command(const QByteArray& code, bool hold) {
    return VcCommand({"KEY", code, hold ? "H" : "P"});
}

QByteArray vc_volume_command(int level) {
    return VcCommand({"VOL", QByteArray::number(level)});
}

QByteArray vc_squelch_command(int level) {
    return VcCommand({"SQL", QByteArray::number(level)});
}

QByteArray vc_quick_search_command(const QString& mhz_text) {
    const double mhz = val(mhz_text);
    const double scaled = mhz * 10000.0;
    // A frequency past any scanner's range is as good as no number: it would not fit the
    // field, and a huge exponent would overflow the whole number.
    if (!std::isfinite(scaled) || scaled >= 1e15) return {};
    const long long units = round_half_even(scaled);
    if (units <= 0) return {};
    return "QSH," + QByteArray::number(units) + ",,,,,,,,,,,,\r";
}

QByteArray vc_wake_command() {
    return "\r";
}
