#include "grid/cell_keys.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include "checks/row_commit.h"
#include "grid/cell_editors.h"
#include "grid/grid_host.h"
#include "grid/grid_keys.h"
#include "grid/grid_navigation.h"
#include "grid/grid_rows.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "grid/row_verbs.h"
#include "grid/sort_verbs.h"
#include "listfiles/list_session.h"
#include "listfiles_ui/program_session.h"
#include "platform/ansi_codec.h"
#include "platform/flex_grid.h"
#include "platform/prompter.h"
#include "shell/shell_state.h"
#include "vocabulary/column_table.h"

namespace {

QChar char_of(int key) {
    return ansi_to_unicode(static_cast<unsigned char>(key));
}

void focus_grid(GridEditorHost* window, FlexGrid* grid) {
    if (window && grid) window->focus_grid(*grid);
}

int first_row_number(const GridSessions& s) {
    const ShellState& sh = s.shell;
    GridEditorHost* work = work_form_host(sh);
    const int bank = work ? work->current_bank() : 0;
    switch (sh.channel_numbering) {
        case 0:
            return bank * s.list.settings.num_chan + sh.num_offs;
        case 2:
            return bank * 100 + sh.num_offs;
        default:
            return sh.num_offs;
    }
}

void sort_by_current_column(const GridSessions& s, FlexGrid* grid) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int kind = g_get_sort_kind(grid->TextMatrix(0, grid->Col()));
    g_sort_column(s, grid, grid->Col(), kind);
    g_r_elines(s.shell, grid, 0);
    g_first_gol(s.shell, grid, first_row_number(s), 0);
    QGuiApplication::restoreOverrideCursor();
}

// A double click on a flag flips it between On and Off; on a two-value column it cycles them.
void toggle_cell(ListSession& list, GridState& state, FlexGrid* grid, const ColumnSpec& column) {
    const QString text = grid->Text();
    QString next;
    if (column.kind == ColumnKind::Flag) {
        if (column.one_on_per_grid && text != u"On") g_clear_column(list, state, grid);
        const QString now = grid->Text();
        if (now.isEmpty() || now == u"Off" || now == u"OFF")
            next = QStringLiteral("On");
        else if (now == u"On" || now == u"ON")
            next = QStringLiteral("Off");
    } else if (column.kind == ColumnKind::Choice) {
        const QString first = QString::fromLatin1(column.first_choice);
        const QString second = QString::fromLatin1(column.second_choice);
        if (text.isEmpty() || text == second)
            next = first;
        else if (text == first)
            next = second;
    }
    if (!next.isEmpty()) commit_current_cell(list, *grid, next, EntryFrom::Picked, false);
}

// The editor's text through the column's rule into the cell its edit was opened on, as every
// way out of an edit stores it, and the editors hidden. A text the rule refuses is said, and
// with keep_open it stays in the editor, which keeps the focus, for the user to mend; false
// then.
bool store_text_edit(const GridSessions& s, QLineEdit& text_editor, FlexGrid& grid,
                     GridEditorHost* window, bool keep_open) {
    const OpenTextEdit edit = s.grid.text_edit;
    const CellsCommit done =
        commit_current_cell(s.list, grid, text_editor.text(), EntryFrom::Typed, false);
    if (!done.taken) {
        tell_refusal(s.grid, done.refusal);
        if (keep_open && edit.editor == &text_editor) {
            s.grid.text_edit = edit;
            text_editor.setVisible(true);
            text_editor.setFocus();
            return false;
        }
    }
    s.grid.text_edit = {};
    if (window) window->hide_editboxes();
    return done.taken;
}

}  // namespace

bool is_text_edited_header(const QString& h) {
    return column_spec(h).kind == ColumnKind::Text;
}

bool accepts_start_key(const QString& h, int key) {
    return key_set_accepts(column_spec(h).start_keys, key);
}

bool accepts_edit_key(const QString& h, int key) {
    return key_set_accepts(column_spec(h).edit_keys, key);
}

KeyVerdict start_cell_typing(const GridSessions& s, int key, FlexGrid* grid, QLineEdit* text_editor,
                             QComboBox* option_combo, QComboBox* tone_combo) {
    if (!grid) return KeyVerdict::Keep;
    const QString header = grid->TextMatrix(0, grid->Col());
    if (key == kKeyEnter) {
        incr_celld(s, grid);
        return KeyVerdict::Drop;
    }
    const ColumnSpec& column = column_spec(header);
    // A list column that takes typed text as well (a squelch code) starts its edit as a text
    // column does; any other list column is the quick keys'.
    // On a selection of several rows such a column's keys are the quick keys of all of them.
    const bool typed = column.kind == ColumnKind::Text ||
                       (column.kind == ColumnKind::List && column.start_keys != KeySet::None &&
                        grid->Row() == grid->RowSel());
    if (!typed) return KeyVerdict::Keep;
    if (!key_set_accepts(column.start_keys, key)) return KeyVerdict::Drop;
    if (key == kKeyTab || key == kKeyEscape) return KeyVerdict::Keep;
    // The cell keeps what it holds until the edit is stored: the editor shows what is typed.
    if (key == kKeyBackspace) {
        QString text = grid->Text();
        if (text.isEmpty()) return KeyVerdict::Keep;
        text.chop(1);
        open_text_editor(s, text_editor, grid, text);
        return KeyVerdict::Keep;
    }
    const QString typed_text(char_of(key));
    if (tone_combo) set_combo_text(tone_combo, typed_text);
    if (column.kind == ColumnKind::Text)
        open_cell_editor(s, grid, option_combo, text_editor, tone_combo, typed_text);
    else
        open_text_editor(s, text_editor, grid, typed_text);
    return KeyVerdict::Keep;
}

bool type_over_cell_combo(const GridSessions& s, int key, FlexGrid* grid, QLineEdit* text_editor,
                          GridEditorHost* window) {
    if (!grid || !text_editor) return false;
    const ColumnSpec& column = column_spec(grid->TextMatrix(0, grid->Col()));
    if (column.kind != ColumnKind::List || column.start_keys == KeySet::None) return false;
    if (key < 32 || !key_set_accepts(column.start_keys, key)) return false;
    if (window) window->hide_editboxes();
    open_text_editor(s, text_editor, grid, QString(char_of(key)));
    return true;
}

KeyVerdict filter_cell_key(FlexGrid* grid, int key) {
    if (!grid) return KeyVerdict::Drop;
    return accepts_edit_key(grid->TextMatrix(0, grid->Col()), key) ? KeyVerdict::Keep
                                                                   : KeyVerdict::Drop;
}

KeyVerdict handle_text_keypress(const GridSessions& s, QLineEdit* text_editor, int key,
                                FlexGrid* grid, GridEditorHost* window) {
    if (!grid || !text_editor) return KeyVerdict::Drop;
    if (filter_cell_key(grid, key) == KeyVerdict::Drop) return KeyVerdict::Drop;
    if (key == kKeyTab || key == kKeyEnter) {
        if (!store_text_edit(s, *text_editor, *grid, window, true)) return KeyVerdict::Drop;
        if (key == kKeyTab)
            g_move_next_col(s.grid);
        else
            g_move_next_row(s.grid);
        s.grid.cell_edit_done = 1;
        focus_grid(window, grid);
        return KeyVerdict::Drop;
    }
    // Every other character the line edit takes itself: the cell is written once, when the
    // edit is stored, from the text as typed.
    return KeyVerdict::Keep;
}

void handle_text_keydown(const GridSessions& s, QLineEdit* text_editor, int key_code,
                         FlexGrid* grid, GridEditorHost* window) {
    if (!grid || !text_editor) return;
    GridState& g = s.grid;
    switch (key_code) {
        case kKeyEscape:
            // The cell was not written while the edit was open: it is as it was.
            g.text_edit = {};
            text_editor->setText(grid->Text());
            if (window) window->hide_editboxes();
            g.cell_edit_done = 1;
            focus_grid(window, grid);
            break;
        case kKeyUp:
        case kKeyDown: {
            if (!store_text_edit(s, *text_editor, *grid, window, true)) break;
            if (key_code == kKeyUp)
                decr_celld(s.shell, grid);
            else
                incr_celld(s, grid);
            g.cell_edit_done = 1;
            focus_grid(window, grid);
            break;
        }
        default:
            break;
    }
}

void activate_cell(const GridSessions& s, FlexGrid* grid, QLineEdit* text_editor,
                   QComboBox* option_combo, QLabel* count_label, QComboBox* tone_combo) {
    if (!grid) return;
    GridEditorHost* work = work_form_host(s.shell);
    if (work && work->mouse_row(*grid) == 0) {
        sort_by_current_column(s, grid);
        mark_current_system_changed(s.list);
        return;
    }
    const ColumnSpec& column = column_spec(grid->TextMatrix(0, grid->Col()));
    const bool text = column.kind == ColumnKind::Text;
    if ((text || column.kind == ColumnKind::List) && column.opens_on_double_click) {
        if (text && count_label && text_editor)
            count_label->setText(QString::number(text_editor->text().size()));
        open_cell_editor(s, grid, option_combo, text_editor, tone_combo);
    } else {
        toggle_cell(s.list, s.grid, grid, column);
    }
}

void g_end_text_edit(const GridSessions& s) {
    GridState& g = s.grid;
    const OpenTextEdit edit = g.text_edit;
    if (!edit.editor || edit.editor->isHidden() || !edit.grid) {
        g.text_edit = {};
        return;
    }
    // A cursor moved by code under the editor (a grid refilled) leaves no cell to store into.
    if (edit.grid->Row() != edit.row || edit.grid->Col() != edit.col) {
        g.text_edit = {};
        return;
    }
    store_text_edit(s, *edit.editor, *edit.grid, edit.window, false);
    g.cell_edit_done = 1;
}

void tell_refusal(GridState& state, const QString& refusal) {
    // The message takes the focus from the editor for a while: no end of an edit.
    const bool was = state.telling_refusal;
    state.telling_refusal = true;
    msg_box(refusal, MsgButtons::Ok, MsgIcon::Exclamation);
    state.telling_refusal = was;
}
