#pragma once
// The CTCSS tone table, the DCS code table and the tone-code table that turns the scanner's
// numeric tone codes into tone texts. All three are built once and never change.

#include <QString>
#include <QStringList>
#include <optional>

// A tone code of the scanner's protocol.
using ToneCode = int;

// How many tones follow entry 0 ("Search") of the CTCSS table.
inline constexpr int ctcss_count = 50;
inline constexpr int kCtcssEntries = 100;  // entries 0 to 99
inline constexpr int kDcsEntries = 113;    // entries 0 to 112
inline constexpr int kDcsCodeCount = 104;  // entries 1 to 104 hold codes
inline constexpr ToneCode kToneCodeLast = 8100;

// Entry 0 "Search", entries 1 to ctcss_count the tones "67.0" to "254.1", the rest "".
const QStringList& ctcss_tones();
// Entries 1 to kDcsCodeCount the codes "023" to "754"; every other entry "".
const QStringList& dcs_codes();

// The value of a tone code: "" for the codes 0 to 240 that name no tone, the tone or code
// text for 64 to 113 and 128 to 231, nullopt (unset) for 241 to kToneCodeLast. A code outside
// the table (it arrives from the serial line) is unset as well instead of an error.
std::optional<QString> tone_codes(ToneCode code);
// The same read as text: unset gives "".
QString tone_code_text(ToneCode code);

// Each builds its table when it does not exist yet; calling one again changes nothing.
// build_tone_code_table builds the two lists first when they are not there.
void fill_ctcss_list();
void fill_dcs_list();
void build_tone_code_table();
