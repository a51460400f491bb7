// The unit-ID file reader: any bytes loaded into the unit-ID editor's grid (the row number
// and six columns) and saved; no more rows appear than the file has lines. The first save
// puts the input in the writer's form (a unit ID of tabs alone is saved empty, and such a
// row is left out of the next save); from the second save on, loading what was saved and
// saving it again must give the same cells (a save numbers its lines by grid row, and a load
// renumbers). A file past the reader's bound (kUnitIdFileBytes) is refused and loads nothing.

#include "fuzz_support.h"
#include "listfiles/list_file_state.h"
#include "listfiles/uid_files.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"

namespace {

constexpr int kUidCols = 7;

// Loads the file into a fresh grid, saves it as name and returns the saved bytes; rows gets
// the grid's number of data rows.
QByteArray loaded_and_saved(const QString& path, const QString& name, int* rows) {
    FlexGrid grid;
    grid.setCols(kUidCols);
    FUZZ_CHECK(load_uid_file(list_files(), list_settings(), path, grid));
    FUZZ_CHECK(grid.Cols() == kUidCols);
    *rows = grid.Rows() - 1;
    const QString out = scratch_path(name);
    FUZZ_CHECK(save_uid_file(out, grid, 0));
    return file_bytes(out);
}

// The saved lines without the row number that starts each unit's line.
QByteArray cells(const QByteArray& saved) {
    QList<QByteArray> lines = saved.split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) lines[i] = lines[i].mid(lines[i].indexOf(',') + 1);
    return lines.join('\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const QString path = input_file(QStringLiteral("in.hpu"), data, size);
    // Past the bound the file is refused whole, and the grid keeps its rows.
    if (qsizetype(size) > kUnitIdFileBytes) {
        FlexGrid grid;
        grid.setCols(kUidCols);
        grid.setRows(3);
        FUZZ_CHECK(!load_uid_file(list_files(), list_settings(), path, grid));
        FUZZ_CHECK(grid.Rows() == 3);
        return 0;
    }
    int rows = 0;
    loaded_and_saved(path, QStringLiteral("first.hpu"), &rows);
    FUZZ_CHECK(rows >= 0 && rows <= line_count(data, size));
    int rows_again = 0;
    const QByteArray second = loaded_and_saved(scratch_path(QStringLiteral("first.hpu")),
                                               QStringLiteral("second.hpu"), &rows_again);
    FUZZ_CHECK(rows_again <= rows);
    const QByteArray third = loaded_and_saved(scratch_path(QStringLiteral("second.hpu")),
                                              QStringLiteral("third.hpu"), &rows_again);
    FUZZ_CHECK(cells(third) == cells(second));
    return 0;
}
