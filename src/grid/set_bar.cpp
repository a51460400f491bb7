/*
 * Prepares what can be entered in a column and writes the chosen value into the grid.
 * fill_cell_choices loads the option combo for the header, sets the popup commands, and builds
 * from the combo a SetBarState that the editor window shows. The number of combo entries decides
 * the form of the bar: none gives an entry box, a few give buttons, more give a list. A value from
 * the bar comes back through g_setbar_write, which commits it to the selected cells and reports a
 * refusal.
 */
#include "grid/set_bar.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>

#include "checks/row_commit.h"
#include "grid/cell_editors.h"
#include "grid/cell_keys.h"
#include "grid/grid_columns.h"
#include "grid/grid_host.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "listfiles/list_session.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "vocabulary/grid_layouts.h"
#include "vocabulary/grid_setup.h"
#include "vocabulary/squelch_modes.h"
#include "vocabulary_ui/option_combos.h"

namespace {

// The limit is inclusive: 8 entries still become buttons, 9 go to the list panel.
constexpr int kMaxButtons = 8;
constexpr int kButtonsLeft = 760;  // twips
constexpr int kButtonWidth = 1000;
constexpr int kGpsButtonWidth = 1300;
constexpr int kListPanelWidth = 2500;
constexpr int kAlertToneListWidth = 4000;
constexpr int kEntryWidth = 1935;
constexpr int kEntryMaxLength = 20;
constexpr int kTagEntryWidth = 6200;
constexpr int kTagEntryMaxLength = 64;
constexpr int kEntryPadding = 16;  // pixels: the entry box's frame and margins

// The tag's entry box shows a whole tag, as long as the scanner keeps, while it is edited:
// the grid's tag column takes only some of it.
int tag_entry_width(const GridSessions& s) {
    const QString widest = widest_value(s.grid_headers.tag_column, s.list.settings.tag_width);
    const int text = QFontMetrics(QGuiApplication::font()).horizontalAdvance(widest);
    // The measured text is in pixels and is converted before the comparison, since kTagEntryWidth
    // is in twips. That constant is the minimum; the box grows only when the widest tag in the
    // application font needs more.
    return std::max(kTagEntryWidth, pixels_to_twips(text + kEntryPadding));
}

// A grid popup item the column decides on, by its caption.
int popup_item(const char* caption) {
    // The index is looked up on each use, so the menu can be reordered freely, but the captions
    // passed in must match those of grid_popup_menu().
    return menu_index(grid_popup_menu().name, QString::fromLatin1(caption));
}

void set_popup_commands(const GridSessions& s, const QString& header) {
    GridMainHost* main = main_form_host(s.shell, s.main_host);
    if (!main) return;
    const int kPopupLowerCase = popup_item("Lower Case");
    const int kPopupUpperCase = popup_item("Upper Case");
    const int kPopupSpecialCase = popup_item("Special Case (Sample Text)");
    const int kPopupConvertDecimal = popup_item("Convert Decimal");
    const int kPopupConvertAfs = popup_item("Convert AFS");
    const int kPopupSplitComments = popup_item("Split Comments");
    const bool on_tag = header == s.grid_headers.tag_column;
    // The case commands stay visible and are only greyed outside the tag column, whereas the
    // column commands below are hidden.
    for (int item : {kPopupLowerCase, kPopupUpperCase, kPopupSpecialCase})
        main->set_popup_enabled(item, on_tag);
    main->set_popup_visible(kPopupSplitComments, header == s.shell.comments_column);
    GridEditorHost* work = work_form_host(s.shell);
    // work may be null, so it is tested before its system type is asked for.
    const bool edacs_talkgroup = s.shell.has_trunk_grids && header == u"Talkgroup" && work &&
                                 work->system_type_text() == u"Edacs";
    main->set_popup_visible(kPopupConvertDecimal, edacs_talkgroup);
    main->set_popup_visible(kPopupConvertAfs, edacs_talkgroup);
    // A row's database search goes by what its grid holds, whichever cell is current.
    const FlexGrid* grid = s.grid.current_grid;
    main->set_popup_visible(popup_item("Find this frequency in the database"),
                            grid && find_column(*grid, QStringLiteral("Frequency")) > 0);
    main->set_popup_visible(popup_item("Find this talkgroup"),
                            grid && find_column(*grid, QStringLiteral("Talkgroup")) > 0);
}

SetBarState build_set_bar(const GridSessions& s, const QComboBox& combo, const QString& header,
                          const QString& cell) {
    SetBarState bar;
    const int count = combo.count();
    const int width = header == u"GPS" ? kGpsButtonWidth : kButtonWidth;
    if (count <= kMaxButtons) {
        // Counts the buttons made, not the combo entries, so an empty entry leaves no gap: "",
        // "On", "Off" puts On at 760 and Off at 1760.
        int n = -1;
        for (int i = 0; i < count; ++i) {
            const QString entry = combo.itemText(i);
            if (entry.isEmpty()) continue;
            ++n;
            bar.buttons.append(
                {n * width + kButtonsLeft, width, entry, !cell.isEmpty() && cell == entry});
        }
    }
    // Runs one step past the end to add an empty entry after the options: 3 options give 4 list
    // entries. This is filled for every form of the bar.
    for (int i = 0; i <= count; ++i)
        bar.list_entries << (i < count ? combo.itemText(i) : QString());
    // count includes empty entries, so 9 entries of which one is empty still get the list panel.
    if (count > kMaxButtons) {
        bar.list_panel = true;
        bar.list_panel_width = header == u"Alert Tone" ? kAlertToneListWidth : kListPanelWidth;
    } else if (count > 0) {
        bar.buttons_panel = true;
    } else {
        bar.text_panel = true;
        const bool on_tag = header == s.grid_headers.tag_column;
        bar.edit_text_width = on_tag ? tag_entry_width(s) : kEntryWidth;
        bar.edit_text_max_length = on_tag ? kTagEntryMaxLength : kEntryMaxLength;
    }
    return bar;
}

}  // namespace

void fill_cell_choices(const GridSessions& s, QComboBox* option_combo, const QString& header,
                       FlexGrid* grid, const QString& sq_mode) {
    const QString cell = grid ? grid->Text() : QString();
    if (option_combo) {
        const QString list = header == u"SQ Code" ? squelch_code_list_name(sq_mode) : header;
        fill_option_list(option_combo, list, 0, 0);
        if (header == u"Digital Waiting")
            fill_option_list(option_combo, QStringLiteral("p25wait"), 0, 0);
    }
    GridEditorHost* work = work_form_host(s.shell);
    // Without a header or a combo the bar is reset to its default state, and the popup commands
    // keep their last setting.
    if (header.isEmpty() || !option_combo) {
        if (work) work->show_set_bar(SetBarState{});
        return;
    }
    set_popup_commands(s, header);
    // The combo must already be filled here, because the bar's form and entries are read from it.
    if (work) work->show_set_bar(build_set_bar(s, *option_combo, header, cell));
}

bool g_setbar_write(const GridSessions& s, const QString& value, EntryFrom from) {
    FlexGrid* grid = s.grid.current_grid;
    // No current grid, or a cursor in the row-number column, returns false without a message; only
    // a refused value is reported.
    if (!grid || grid->Col() < 1) return false;
    const CellsCommit done = commit_current_cell(s.list, *grid, value, from, true);
    if (!done.taken) tell_refusal(s.grid, done.refusal);
    return done.taken;
}

bool g_setbar_commit_text(const GridSessions& s, const QString& text) {
    // Typed instead of the default Picked, so that the column's rule reads the text as an entry
    // and not as a list choice.
    return g_setbar_write(s, text, EntryFrom::Typed);
}
