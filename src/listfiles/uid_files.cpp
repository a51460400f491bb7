/*
 * Saves a unit-ID grid as text lines and loads such lines back. Both directions leave grid row 0
 * alone, so data rows start at 1. Loading ends by calling the band_rows hook, if set, and marking
 * the current system changed.
 */
#include "listfiles/uid_files.h"

#include <QStringList>

#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "listfiles/list_file_state.h"
#include "platform/flex_grid.h"
#include "platform/prompter.h"
#include "platform/text_file.h"

namespace {
const QString kHeader1 = QStringLiteral("TargetModel HomePatrol-1");
const QString kHeader2 = QStringLiteral("Zorm PATROL UID LIST V=1.00");
}  // namespace

bool save_uid_file(const QString& path, FlexGrid& grid, int, FileWriteError* error) {
    if (path.isEmpty()) return false;
    // The caller's redraw state is put back after the loop, so a grid already held still stays so.
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    QStringList lines{kHeader1, kHeader2};
    for (int r = 1; r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, 1).isEmpty()) continue;
        // Skipped rows leave gaps: with only row 2 of three empty, the lines are numbered 1 and 3,
        // and loading numbers them 1 and 2 anew.
        QString line = QString::number(r);
        // The file's own form: a comma of a cell is written as ";".
        for (int c = 1; c < grid.Cols(); ++c)
            line += u',' + single_line_text(grid.TextMatrix(r, c)).replace(u',', u';');
        lines << line;
    }
    grid.setRedraw(redraw);
    return write_text_lines(FileKind::Kept, path, lines, error);
}

bool load_uid_file(ListFileState& files, ListSettings& p, const QString& path, FlexGrid& grid) {
    if (path.isEmpty()) return false;
    const BoundedLines read = read_bounded_lines(path, kUnitIdFileBytes);
    const auto& lines = read.lines;
    if (!lines) {
        msg_box(read.refused.isEmpty() ? QStringLiteral("Error opening file: ") + path
                                       : read.refused);
        return false;
    }
    // The grid is first touched here, after the read has succeeded, so a refused file costs no
    // rows.
    grid.setRedraw(false);
    grid.setRows(1);
    for (qsizetype i = 2; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        if (line.isEmpty()) continue;
        const int r = grid.Rows();
        grid.setRows(r + 1);
        grid.setTextMatrix(r, 0, QString::number(r));
        for (int c = 1; c < grid.Cols(); ++c) grid.setTextMatrix(r, c, csv_field(line, c));
    }
    grid.setRedraw(true);
    if (files.hooks.band_rows) files.hooks.band_rows(grid);
    mark_current_system_changed(p);
    return true;
}
