#include "grid/cell_keys.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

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
#include "shell/shell_state.h"
#include "vocabulary/column_table.h"

namespace {

QChar char_of(int key) {
    return ansi_to_unicode(static_cast<unsigned char>(key));
}

void focus_grid(GridEditorHost* window, FlexGrid* grid) {
    if (window && grid) window->focus_grid(*grid);
}

// The editor's text as it will read once the line edit has taken the typed character.
QString text_after_typing(const QLineEdit& editor, QChar c) {
    const QString text = editor.text();
    const int start = editor.hasSelectedText() ? editor.selectionStart() : editor.cursorPosition();
    const int selected = static_cast<int>(editor.selectedText().size());
    if (text.size() - selected >= editor.maxLength()) return text;
    return text.left(start) + c + text.mid(start + selected);
}

// The editor's text as it will read once the line edit has taken a Backspace.
QString text_after_backspace(const QLineEdit& editor) {
    QString text = editor.text();
    if (editor.hasSelectedText())
        return text.remove(editor.selectionStart(), editor.selectedText().size());
    const int caret = editor.cursorPosition();
    if (caret > 0) text.remove(caret - 1, 1);
    return text;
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
    if (column.kind == ColumnKind::Flag) {
        if (column.one_on_per_grid && text != u"On") g_clear_column(list, state, grid);
        const QString now = grid->Text();
        if (now.isEmpty() || now == u"Off" || now == u"OFF")
            grid->setText(QStringLiteral("On"));
        else if (now == u"On" || now == u"ON")
            grid->setText(QStringLiteral("Off"));
    } else if (column.kind == ColumnKind::Choice) {
        const QString first = QString::fromLatin1(column.first_choice);
        const QString second = QString::fromLatin1(column.second_choice);
        if (text.isEmpty() || text == second)
            grid->setText(first);
        else if (text == first)
            grid->setText(second);
    }
}

// The editor's text through the cell check into the current cell, as every way out of an edit
// stores it, and the editors hidden.
void store_text_edit(const GridSessions& s, const QLineEdit& text_editor, FlexGrid& grid,
                     GridEditorHost* window) {
    s.grid.text_edit = {};
    QString text = text_editor.text();
    run_cell_check(s.grid, grid, text);
    mark_current_system_changed(s.list);
    if (window) window->hide_editboxes();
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
    if (column.kind != ColumnKind::Text) return KeyVerdict::Keep;
    if (!key_set_accepts(column.start_keys, key)) return KeyVerdict::Drop;
    if (key == kKeyTab || key == kKeyEscape) return KeyVerdict::Keep;
    if (key == kKeyBackspace) {
        QString text = grid->Text();
        if (text.isEmpty()) return KeyVerdict::Keep;
        text.chop(1);
        grid->setText(text);
        mark_current_system_changed(s.list);
        open_cell_editor(s, grid, option_combo, text_editor, tone_combo);
        return KeyVerdict::Keep;
    }
    const QString typed(char_of(key));
    grid->setText(typed);
    if (text_editor) text_editor->setText(typed);
    if (tone_combo) set_combo_text(tone_combo, typed);
    mark_current_system_changed(s.list);
    open_cell_editor(s, grid, option_combo, text_editor, tone_combo);
    return KeyVerdict::Keep;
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
        store_text_edit(s, *text_editor, *grid, window);
        if (key == kKeyTab)
            g_move_next_col(s.grid);
        else
            g_move_next_row(s.grid);
        s.grid.cell_edit_done = 1;
        focus_grid(window, grid);
        return KeyVerdict::Drop;
    }
    if (key == kKeyBackspace) {
        grid->setText(text_after_backspace(*text_editor));
        mark_current_system_changed(s.list);
        return KeyVerdict::Keep;
    }
    if (key == kKeyEscape) {
        if (grid->Col() == 2) text_editor->setText(text_editor->text().left(16));
        grid->setText(text_editor->text());
        return KeyVerdict::Keep;
    }
    QString text = text_after_typing(*text_editor, char_of(key));
    run_cell_check(s.grid, *grid, text);
    mark_current_system_changed(s.list);
    return KeyVerdict::Keep;
}

void handle_text_keydown(const GridSessions& s, QLineEdit* text_editor, int key_code,
                         FlexGrid* grid, GridEditorHost* window) {
    // Esc gives the cell back as it was, so it leaves the changed flag as it found it.
    if (key_code != kKeyEscape) s.list.settings.unsaved_changes = 1;
    if (!grid || !text_editor) return;
    GridState& g = s.grid;
    switch (key_code) {
        case kKeyTab:
            grid->setText(text_editor->text());
            mark_current_system_changed(s.list);
            if (window) window->hide_editboxes();
            focus_grid(window, grid);
            break;
        case kKeyEscape:
            text_editor->setText(grid->Tag());
            grid->setText(grid->Tag());
            if (window) window->hide_editboxes();
            g.cell_edit_done = 1;
            focus_grid(window, grid);
            break;
        case kKeyUp:
        case kKeyDown: {
            store_text_edit(s, *text_editor, *grid, window);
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
    mark_current_system_changed(s.list);
    if (!grid) return;
    GridEditorHost* work = work_form_host(s.shell);
    if (work && work->mouse_row(*grid) == 0) {
        sort_by_current_column(s, grid);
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
    g.text_edit = {};
    if (!edit.editor || edit.editor->isHidden() || !edit.grid) return;
    // A cursor moved by code under the editor (a grid refilled) leaves no cell to store into.
    if (edit.grid->Row() != edit.row || edit.grid->Col() != edit.col) return;
    store_text_edit(s, *edit.editor, *edit.grid, edit.window);
    g.cell_edit_done = 1;
}
