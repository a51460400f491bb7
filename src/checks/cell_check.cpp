#include "checks/cell_check.h"

#include <cmath>
#include <optional>

#include "checks/frequency_check.h"
#include "checks/number_rules.h"
#include "checks/text_cleaners.h"
#include "core/program.h"
#include "core/text_shaping.h"
#include "core/value_text.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "vocabulary/grid_layouts.h"

namespace {

bool is_one_of(const QString& header, std::initializer_list<const char*> texts) {
    for (const char* t : texts)
        if (header == QLatin1String(t)) return true;
    return false;
}

struct Outcome {
    std::optional<QString> value;  // nullopt: the cell stays as it is
    bool known = true;
};

Outcome outcome_for(const QString& header, const QString& text) {
    if (is_one_of(header, {"Frequency", "Start Frequency", "Stop Frequency", "Base:", "Upper:"})) {
        QString entry = text;
        return {check_frequency(entry)};
    }
    if (header == u"Offset Frequency") {
        QString entry = text;
        return {check_offset(entry)};
    }
    if (is_one_of(header, {"Step:", "Spacing:"})) {
        QString entry = text;
        return {check_step(entry)};
    }
    if (header == u"Talkgroup") return {clean_tgid(text)};
    if (header == u"SQ Code") {
        // "Search" is a value of the squelch-code list, not hexadecimal digits to keep.
        if (trim_blanks(text).compare(u"Search", Qt::CaseInsensitive) == 0)
            return {QStringLiteral("Search")};
        return {clean_hex_text(text)};
    }
    if ((!header.isEmpty() && header == grid_headers().tag_column) || header == u"Name")
        return {clean_name(text).left(program().tag_width)};

    struct NumberRule {
        const char* header;
        double lo;
        double hi;
    };
    static const NumberRule kNumbers[] = {{"LCN", 0, 4094},       {"NumberTag", 0, 999},
                                          {"Lo Chan:", 0, 65535}, {"Hi Chan:", 0, 65535},
                                          {"Offset:", 0, 65535},  {"ColorCode", 0, 15}};
    for (const NumberRule& r : kNumbers)
        if (header == QLatin1String(r.header)) {
            if (text.isEmpty()) return {std::nullopt};
            return {limited_number(text, r.lo, r.hi)};
        }
    if (header == u"Unit ID") {
        if (text.isEmpty()) return {std::nullopt};
        const long long id =
            std::clamp(val_int(text, -99999999999LL, 99999999999LL), 1LL, 99999999LL);
        return {QString::number(id)};
    }
    return {std::nullopt, false};
}

}  // namespace

std::optional<QString> check_cell_value(const QString& header, const QString& text) {
    const Outcome out = outcome_for(header, text);
    if (!out.known || !out.value) return text;
    if (out.value->isEmpty() && !trim_blanks(text).isEmpty()) return std::nullopt;
    return out.value;
}

void g_check_cell(FlexGrid& grid, QString& text) {
    const QString header = grid.TextMatrix(0, grid.Col());
    const Outcome out = outcome_for(header, text);
    if (!out.known) {
        msg_box(QStringLiteral("define table cgrid"));
        return;
    }
    if (out.value) {
        text = *out.value;
        grid.setText(text);
    }
    program().unsaved_changes = 1;
}
