// A squelch code typed or pasted under a row's squelch mode (the first byte picks the mode,
// the rest is the text): whatever the text, it is refused with a reason, or it enters as a code
// its kind takes; its copy text reads back as the same code under the same mode and under no
// mode; and the list file holds it in a form that reads back as the same code, under the mode
// its entry gives the row, except a dPMR code, which the file has no form for.

#include "core/squelch_code.h"
#include "fuzz_support.h"
#include "listfiles/squelch_codes.h"
#include "vocabulary/squelch_entry.h"
#include "vocabulary/squelch_modes.h"
#include "vocabulary/value_tables.h"

namespace {

const char* const kModes[] = {"", "All", "CTCSS", "DCS", "P25", "DMR", "RAN", "IDAS", "dPMR"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    build_value_tables();
    if (size == 0) return 0;
    const QString mode = QString::fromLatin1(kModes[data[0] % std::size(kModes)]);
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data + 1),
                                             static_cast<qsizetype>(size - 1));
    // A code of any kind, its text as another file or an import left it, comes back from the
    // text this program's own file holds for it. (A search's text is "Search" alone.)
    const SquelchKind any_kind = SquelchKind(data[0] / std::size(kModes) % 10);
    const QString trimmed = text.trimmed();
    if (any_kind != SquelchKind::None && any_kind != SquelchKind::Search && !trimmed.isEmpty() &&
        trimmed == text) {
        const SquelchCode any{any_kind, text};
        FUZZ_CHECK(squelch_code_as_written(squelch_code_text(any, mode), mode) == any);
    }
    const SquelchEntry entry = squelch_code_entered(text, mode);
    if (!entry.code) {
        FUZZ_CHECK(!entry.refusal.isEmpty());
        return 0;
    }
    const SquelchCode& code = *entry.code;
    FUZZ_CHECK(code.text.isEmpty() == (code.kind == SquelchKind::None));
    FUZZ_CHECK(squelch_kind_takes(code.kind, code.text));
    for (const QString& under : {mode, QString()}) {
        const SquelchEntry again = squelch_code_entered(squelch_code_text(code, under), under);
        FUZZ_CHECK(again.code && *again.code == code);
    }
    if (code.kind == SquelchKind::Raw || code.kind == SquelchKind::Search) return 0;
    const QString row_mode = squelch_mode_fitted(squelch_mode_spelling(mode), code.kind);
    const std::optional<QString> form = audio_option_form({row_mode, code});
    FUZZ_CHECK(form.has_value() == (code.kind != SquelchKind::Dpmr));
    if (form && !form->isEmpty()) {
        FUZZ_CHECK(read_audio_option(*form).code == code);
    }
    return 0;
}
