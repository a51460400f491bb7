#include "checks/cell_check.h"

#include <cmath>
#include <optional>

#include "checks/frequency_check.h"
#include "checks/text_cleaners.h"
#include "core/program.h"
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

// The text's leading number kept within [lo, hi], written plainly ("007" gives "7").
QString limited_number(const QString& text, double lo, double hi) {
    double v = val(text);
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    QString s = QString::number(v, 'f', 10);
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
    return s == u"-0" ? QStringLiteral("0") : s;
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
    if (header == u"SQ Code") return {clean_hex_text(text)};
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
