/*
 * Rewrites cells of one grid column in bulk, from row 1 down because row 0 holds the headers. Each
 * tool finds its column, passes every new text through put, gathers the answers in one flag and
 * hands that to finish, so a run that alters nothing leaves the system unmarked. Column numbers of
 * 0 or less count as not found throughout. A tool that switches redrawing off has to switch it on
 * again before it returns.
 */
#include "grid/alpha_tools.h"

#include <algorithm>

#include "core/text_shaping.h"
#include "grid/grid_columns.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "listfiles_ui/program_session.h"
#include "platform/ansi_codec.h"
#include "platform/flex_grid.h"
#include "vocabulary/grid_layouts.h"

namespace {

const QString kUidPrefix = QStringLiteral("UID:");

// Gives -1 when no tag header is set, which callers treat like a column the grid lacks.
int tag_col(const GridSessions& s, FlexGrid* grid) {
    const QString& header = s.grid_headers.tag_column;
    return header.isEmpty() ? -1 : g_get_colnum(s.shell, grid, header);
}

QString in_case(const QString& text, int mode) {
    switch (mode) {
        case kCaseUpper:
            return upper_in_code_page(text);
        case kCaseLower:
            return lower_in_code_page(text);
        case kCaseProper:
            return proper_case(text);
        case kCaseAlternate: {
            QString t = text;
            return alternate_case(t);
        }
        // Any other mode, 3 included, returns the text as it was, so put sees no difference.
        default:
            return text;
    }
}

// Writes a cell, telling whether its text changed.
bool put(FlexGrid& grid, int row, int col, const QString& text) {
    if (grid.TextMatrix(row, col) == text) return false;
    grid.setTextMatrix(row, col, text);
    return true;
}

void finish(const GridSessions& s, bool changed) {
    if (changed) mark_current_system_changed(s.list);
}

// Both prefix tools run through here; routine is the public name reported when there is no grid.
void rewrite_uid_prefix(const GridSessions& s, FlexGrid* grid, bool add, const char* routine) {
    if (!grid) {
        grid_trace_missing(s.shell, routine, false);
        return;
    }
    const int tag = tag_col(s, grid);
    if (tag <= 0) return;
    const int uid = g_get_colnum(s.shell, grid, QStringLiteral("Unit ID"));
    if (uid <= 0) {
        grid->setRedraw(true);
        return;
    }
    grid->setRedraw(false);
    bool changed = false;
    for (int r = 1; r < grid->Rows(); ++r) {
        if (grid->TextMatrix(r, uid).isEmpty()) continue;
        const QString t = grid->TextMatrix(r, tag);
        // The match heeds case: adding turns "uid:7" into "UID:uid:7" but leaves "UID:7" alone.
        // Removing takes off one prefix per run, so "UID:UID:7" becomes "UID:7".
        const bool has = t.startsWith(kUidPrefix);
        if (add && !has) changed |= put(*grid, r, tag, kUidPrefix + t);
        if (!add && has) changed |= put(*grid, r, tag, t.mid(kUidPrefix.size()));
    }
    grid->setRedraw(true);
    finish(s, changed);
}

}  // namespace

void g_copy_alpha(const GridSessions& s, FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing(s.shell, "g_copy_alpha", false);
        return;
    }
    const int tag = tag_col(s, grid);
    if (tag <= 0) return;
    struct Rule {
        int col;
        QString prefix, suffix;
    };
    // The order of the rules is their rank, lowest first, since a later match overwrites an
    // earlier one below.
    const Rule rules[] = {
        {g_get_colnum(s.shell, grid, QStringLiteral("Frequency")), QString(),
         QStringLiteral(" MHz")},
        {g_get_colnum(s.shell, grid, QStringLiteral("Talkgroup")), QStringLiteral("ID:"),
         QString()},
        {g_get_colnum(s.shell, grid, QStringLiteral("Unit ID")), kUidPrefix, QString()},
    };
    if (std::none_of(std::begin(rules), std::end(rules), [](const Rule& r) { return r.col > 0; })) {
        grid->setRedraw(true);
        return;
    }
    grid->setRedraw(false);
    bool changed = false;
    for (int r = 1; r < grid->Rows(); ++r) {
        // A tag that already has text is kept, so a second run does not touch the tags filled by
        // the first.
        if (!grid->TextMatrix(r, tag).isEmpty()) continue;
        QString text;
        // With Frequency "851.0125" and Talkgroup "1201" the text is first "851.0125 MHz", then
        // "ID:1201", which stays if Unit ID is empty.
        for (const Rule& rule : rules)
            if (rule.col > 0 && !grid->TextMatrix(r, rule.col).isEmpty())
                text = rule.prefix + grid->TextMatrix(r, rule.col) + rule.suffix;
        if (!text.isEmpty()) changed |= put(*grid, r, tag, text);
    }
    grid->setRedraw(true);
    finish(s, changed);
}

void g_add_uid_prefix(const GridSessions& s, FlexGrid* grid) {
    rewrite_uid_prefix(s, grid, true, "g_add_uid_prefix");
}

void g_remove_uid_prefix(const GridSessions& s, FlexGrid* grid) {
    rewrite_uid_prefix(s, grid, false, "g_remove_uid_prefix");
}

void g_align_text(const GridSessions& s, FlexGrid* grid, const QString& header, int mode) {
    if (!grid) {
        grid_trace_missing(s.shell, "g_align_text", false);
        return;
    }
    const int col = g_get_colnum(s.shell, grid, header);
    grid->setRedraw(false);
    bool changed = false;
    // An unknown mode or a missing column skips the loop but still reaches the redraw and finish
    // calls below.
    if (col > 0 && mode >= kAlignTrim && mode <= kAlignRight)
        for (int r = 1; r < grid->Rows(); ++r) {
            QString text = grid->TextMatrix(r, col);
            // The compound assignment does not short-circuit, so put runs for each row even after
            // changed has become true.
            changed |=
                put(*grid, r, col, justify_text(text, mode, justify_field_width(s.list.settings)));
        }
    grid->setRedraw(true);
    finish(s, changed);
}

void g_case_alpha(const GridSessions& s, FlexGrid* grid, int mode) {
    if (!grid) return;
    const int tag = tag_col(s, grid);
    if (tag <= 0) return;
    bool changed = false;
    for (int r = 1; r < grid->Rows(); ++r)
        changed |= put(*grid, r, tag, in_case(grid->TextMatrix(r, tag), mode));
    finish(s, changed);
}

void g_case_alpha_selection(const GridSessions& s, FlexGrid* grid, int mode) {
    if (!grid) return;
    const int tag = tag_col(s, grid);
    // A selection spanning several columns, or lying in another one, is left alone. One dragged
    // upwards has RowSel below Row in number, so the loop does not run: from row 8 to row 5
    // nothing changes.
    if (grid->ColSel() != grid->Col() || grid->Col() != tag || tag <= 0) return;
    bool changed = false;
    for (int r = grid->Row(); r <= grid->RowSel(); ++r)
        changed |= put(*grid, r, tag, in_case(grid->TextMatrix(r, tag), mode));
    grid->setRedraw(true);
    finish(s, changed);
}
