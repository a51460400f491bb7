/*
 * Holds the tone and DCS code texts and lays them out as lookup tables. Each table is a
 * function-local static, built on the first call of its accessor and shared from then on. The
 * tone-code table is filled through ctcss_tones() and dcs_codes(), so asking for it first still
 * builds those two in time. Readers get texts by entry number from the lists, or by tone code
 * through tone_codes.
 */
#include "vocabulary/tone_tables.h"

#include <array>

namespace {

// The order is part of the data: position i becomes list entry i + 1 and tone code 64 + i, so
// inserting a tone shifts the codes of those after it.
constexpr const char* kTones[ctcss_count] = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1",
};

constexpr const char* kDcs[kDcsCodeCount] = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071",
    "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145",
    "152", "155", "156", "162", "165", "172", "174", "205", "212", "223", "225", "226", "243",
    "244", "245", "246", "251", "252", "255", "261", "263", "265", "266", "271", "274", "306",
    "311", "315", "325", "331", "332", "343", "346", "351", "356", "364", "365", "371", "411",
    "412", "413", "423", "431", "432", "445", "446", "452", "454", "455", "462", "464", "465",
    "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624", "627",
    "631", "632", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754",
};

// Codes 0 to 240 hold a text (possibly ""); the codes above are unset.
constexpr int kLastSetCode = 240;
constexpr int kFirstCtcssCode = 64;  // tone code of CTCSS entry 1
constexpr int kFirstDcsCode = 128;   // tone code of DCS entry 1

QStringList build_ctcss() {
    QStringList t(kCtcssEntries, QString());
    t[0] = QStringLiteral("Search");
    for (int i = 0; i < ctcss_count; ++i) t[i + 1] = QString::fromLatin1(kTones[i]);
    return t;
}

QStringList build_dcs() {
    QStringList t(kDcsEntries, QString());
    for (int i = 0; i < kDcsCodeCount; ++i) t[i + 1] = QString::fromLatin1(kDcs[i]);
    return t;
}

using SetToneCodes = std::array<QString, kLastSetCode + 1>;

SetToneCodes build_tone_codes() {
    SetToneCodes t{};
    // Entry 1 lands on the first code of its range: tone entry 7, "82.5", is code 70, and DCS
    // entry 3, "026", is code 130. Slots that neither loop reaches stay "".
    for (int i = 1; i <= ctcss_count; ++i) t[kFirstCtcssCode - 1 + i] = ctcss_tones()[i];
    for (int i = 1; i <= kDcsCodeCount; ++i) t[kFirstDcsCode - 1 + i] = dcs_codes()[i];
    return t;
}

const SetToneCodes& set_tone_codes() {
    static const SetToneCodes table = build_tone_codes();
    return table;
}

}  // namespace

const QStringList& ctcss_tones() {
    static const QStringList table = build_ctcss();
    return table;
}

const QStringList& dcs_codes() {
    static const QStringList table = build_dcs();
    return table;
}

std::optional<QString> tone_codes(ToneCode code) {
    // The array's operator[] does not check its index, so this test has to come before the lookup.
    if (code < 0 || code > kLastSetCode) return std::nullopt;
    return set_tone_codes()[code];
}

QString tone_code_text(ToneCode code) {
    return tone_codes(code).value_or(QString());
}

// The result is dropped; the call matters only because it builds the static table.
void fill_ctcss_list() {
    ctcss_tones();
}
void fill_dcs_list() {
    dcs_codes();
}
void build_tone_code_table() {
    set_tone_codes();
}
