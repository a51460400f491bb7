/*
 * Opens editors over the grid's current cell and handles the keys of the combo ones. The header in
 * row 0 leads through column_spec to the kind of editor: text columns go to open_text_editor,
 * combo columns have their choices filled and are then placed. An open text edit is recorded in
 * s.grid.text_edit together with its cell, so the code that ends it can tell whether the cursor
 * has moved since. Combo edits end in handle_combo_keydown, while autocomplete_combo changes just
 * the combo's own text and leaves the cell alone.
 */
#include "grid/cell_editors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRect>

#include "grid/grid_columns.h"
#include "grid/grid_host.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "grid/set_bar.h"
#include "grid/squelch_rows.h"
#include "listfiles/list_session.h"
#include "listfiles_ui/program_session.h"
#include "platform/ansi_codec.h"
#include "platform/flex_grid.h"
#include "platform/key_codes.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "shell/shell_state.h"
#include "vocabulary/column_table.h"

namespace {

constexpr int kMinComboWidth = 1000;  // twips

QRect to_pixels(const QRect& twips) {
    return QRect(twips_to_pixels(twips.left()), twips_to_pixels(twips.top()),
                 twips_to_pixels(twips.width()), twips_to_pixels(twips.height()));
}

// Without a work window the rectangle comes from the grid model alone.
QRect cell_rect(const ShellState& shell, const FlexGrid& grid) {
    GridEditorHost* host = work_form_host(shell);
    return host ? host->cell_rect_twips(grid) : model_cell_rect_twips(grid);
}

void focus_grid(const ShellState& shell, FlexGrid* grid) {
    if (GridEditorHost* host = work_form_host(shell); host && grid) host->focus_grid(*grid);
}

// The first entry after `start`, wrapping to the top, that begins with text ignoring case.
int find_prefix(const QComboBox& combo, const QString& text, int start) {
    const int n = combo.count();
    if (text.isEmpty() || n == 0) return -1;
    for (int i = 1; i <= n; ++i) {
        // The entry at start is tried last: with three entries and start 0 the order is 1, 2, 0.
        const int k = (start + i) % n;
        if (combo.itemText(k).startsWith(text, Qt::CaseInsensitive)) return k;
    }
    return -1;
}

}  // namespace

std::optional<int> text_editor_max_length(const ListSettings& settings, const QString& h) {
    // A length of 0 marks a column that is not text-edited, and becomes nullopt so that it cannot
    // be taken for a real limit.
    const int length = text_length_of(column_spec(h), settings.tag_width);
    if (length == 0) return std::nullopt;
    return length;
}

bool is_cell_combo_header(const QString& h) {
    const CellEditor editor = column_spec(h).editor;
    return editor == CellEditor::Combo || editor == CellEditor::SquelchCombo;
}

void open_cell_editor(const GridSessions& s, FlexGrid* grid, QComboBox* option_combo,
                      QLineEdit* text_editor, QComboBox* tone_combo,
                      const std::optional<QString>& typed) {
    if (!grid) return;
    const QString header = grid->TextMatrix(0, grid->Col());
    const ColumnSpec& column = column_spec(header);
    switch (column.editor) {
        case CellEditor::Text:
            open_text_editor(s, text_editor, grid, typed);
            break;
        case CellEditor::Combo:
        case CellEditor::SquelchCombo: {
            // Stays empty for a plain combo; a squelch combo gets its choices with the SQ Mode of
            // the same row.
            QString sq_mode;
            if (column.editor == CellEditor::SquelchCombo) {
                s.shell.grid_redraw = true;
                sq_mode = g_get_data(s.shell, grid, grid->Row(), QStringLiteral("SQ Mode"));
            }
            fill_cell_choices(s, option_combo, header, nullptr, sq_mode);
            // Placed after filling, because an uneditable combo can show the cell's text only if
            // that entry is already in its list.
            place_cell_combo(s.shell, grid, option_combo);
            break;
        }
        case CellEditor::Silent:
            break;
        case CellEditor::Undefined:
            msg_box(QStringLiteral("not defined:") + header);
            break;
    }
}

void open_text_editor(const GridSessions& s, QLineEdit* text_editor, FlexGrid* grid,
                      const std::optional<QString>& typed) {
    if (!grid || !text_editor || grid->Col() == 0) return;
    const QString header = grid->TextMatrix(0, grid->Col());
    GridMainHost* main = main_form_host(s.shell, s.main_host);
    if (main) {
        main->set_status_panel(1,
                               QStringLiteral("# ") + QString::number(text_editor->text().size()));
        if (s.shell.dynamic_memory) main->set_grid_delete_enabled(false);
    }
    const std::optional<int> max_length = text_editor_max_length(s.list.settings, header);
    if (!max_length) return;
    // The limit goes in before the text. One left from a shorter column, say 4, would otherwise
    // cut a 16-character text when it is set.
    text_editor->setMaxLength(*max_length);
    text_editor->setToolTip(QString());
    text_editor->setGeometry(to_pixels(cell_rect(s.shell, *grid)));
    // An empty typed text differs from none: Backspace on a one-character cell passes an empty
    // string and the editor opens empty, while nullopt shows the cell's text.
    text_editor->setText(typed ? *typed : grid->Text());
    text_editor->setVisible(true);
    text_editor->setCursorPosition(static_cast<int>(text_editor->text().size()));
    // g_end_text_edit compares this row and column with the grid's cursor and stores nothing if
    // they differ.
    s.grid.text_edit = {text_editor, grid, grid->Row(), grid->Col(), work_form_host(s.shell)};
    text_editor->setFocus();
}

void place_cell_combo(const ShellState& shell, FlexGrid* grid, QComboBox* option_combo) {
    if (!option_combo || !grid) return;
    QRect r = cell_rect(shell, *grid);
    // A cell 600 twips wide gets a combo of 1000, while one of 1400 keeps its width. The combo's
    // height is its own, not the cell's.
    if (r.width() <= kMinComboWidth) r.setWidth(kMinComboWidth);
    const QRect px = to_pixels(r);
    option_combo->move(px.topLeft());
    option_combo->resize(px.width(), option_combo->height());
    option_combo->setVisible(true);
    option_combo->setFocus();
    set_combo_text(option_combo, grid->Text());
}

void handle_combo_keydown(const GridSessions& s, QComboBox* combo, int key_code, FlexGrid* grid,
                          GridEditorHost* window) {
    if (!grid || !combo) return;
    if (key_code == 9 || key_code == 13) {
        // If the choice is not stored, the combo stays open with the focus and the edit does not
        // count as done.
        if (!g_put_choice(s, grid, combo_text(combo), false)) return;
        s.grid.cell_edit_done = 1;
        if (GridEditorHost* host = work_form_host(s.shell)) host->hide_editboxes();
        focus_grid(s.shell, grid);
    } else if (key_code == 27) {
        grid->setText(grid->Tag());
        if (window) window->hide_editboxes();
        s.grid.cell_edit_done = 1;
        focus_grid(s.shell, grid);
    }
}

int autocomplete_combo(QComboBox* combo, int key_code, int flag) {
    QLineEdit* edit = combo ? combo->lineEdit() : nullptr;
    // A character the code page lacks matches no entry and may not stand in the box.
    if (!edit || key_code >= kUncodedKey) return 0;
    QString text = edit->text();
    // With a selection the caret counts from its start, because the typed character replaces the
    // selected text.
    int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int selected = static_cast<int>(edit->selectedText().size());
    QString remembered_text;
    int remembered_caret = 0;

    // Backspace drops everything from the character before the caret onwards, the completed tail
    // included: "Analog" with "log" selected becomes "An" and is completed afresh. The remembered
    // text stays empty here, so if nothing is left to match the box is cleared.
    if (key_code == 8) {
        if (caret == 0) return 0;
        --caret;
        text = text.left(caret);
    } else {
        remembered_text = text;
        remembered_caret = caret;
        const QChar typed = ansi_to_unicode(static_cast<unsigned char>(key_code)).toUpper();
        text = text.left(caret) + typed + text.mid(caret + selected);
        ++caret;
    }

    const int k = find_prefix(*combo, text, 0);
    if (k < 0) {
        // No entry fits, so the typed character is refused. The old text returns with everything
        // after the caret selected, ready to be replaced by the next key.
        edit->setText(remembered_text);
        const int tail = static_cast<int>(remembered_text.size()) - remembered_caret;
        if (tail > 0)
            edit->setSelection(remembered_caret, tail);
        else
            edit->setCursorPosition(remembered_caret);
        return 0;
    }
    const QString entry = combo->itemText(k);
    // The number of characters the entry has beyond the text. With "log" selected in "Analog",
    // typing l gives "AnaL" and caret 4, so n is 2 and the box shows "AnaLog" with "og" selected.
    // The typed part keeps its capitals.
    const int n = static_cast<int>(entry.size() - text.size());
    edit->setText(text.left(caret) + entry.right(n) + text.mid(caret));
    if (n > 0)
        edit->setSelection(caret, n);
    else
        edit->setCursorPosition(caret);
    return 0;
}

QString combo_text(const QComboBox* combo) {
    return combo ? combo->currentText() : QString();
}

void set_combo_text(QComboBox* combo, const QString& text) {
    if (!combo) return;
    if (combo->isEditable())
        combo->setEditText(text);
    else
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
}
