// The CSV Mapper's reading: any bytes, read from a file within the Open's bound (past which
// the file is refused whole), through the byte reader, the line filters and the grid fill. No
// more lines than the bytes hold, every accepted line in a row of its own, and the grid saved
// and opened again holds one row more (the identification line) and two columns more (the
// row numbers and the closing comma); its file's bytes read back give its lines. Its rows
// imported into a channel grid, each field from a column the input picks: no more channels
// than rows, each with its frequency and a squelch code its mode holds.

#include <algorithm>
#include <climits>
#include <limits>
#include <optional>

#include "checks/squelch_cells.h"
#include "fuzz_support.h"
#include "listfiles_ui/program_session.h"
#include "platform/flex_grid.h"
#include "platform/text_file.h"
#include "store/record_fields.h"
#include "transfer/csv_mapper.h"
#include "transfer/import_files.h"
#include "transfer/mapper_import.h"
#include "vocabulary/department_columns.h"
#include "vocabulary/value_tables.h"

namespace {

void import_rows(const FlexGrid& mapper, size_t seed) {
    build_value_tables();
    FlexGrid channels;
    channels.setRows(2);
    channels.setCols(channel_field::kCount);
    for (int c = 1; c < channel_field::kCount; ++c)
        channels.setTextMatrix(0, c, QString::fromLatin1(kChannelColumns[c - 1].header));
    MapperTypes types;
    for (int i = 0; i < kMapperTypeColumns; ++i)
        types[size_t(i)] = mapper_column_types().indexOf(mapper.TextMatrix(0, i + 1));
    std::vector<MapperField> fields = default_mapper_fields(types, false);
    const int columns = mapper.Cols() - 1;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].column == 0) fields[i].column = int((seed + i * 7) % size_t(columns + 1));
        if (fields[i].header == u"SQ Code")
            fields[i].list_mode = mapper_code_modes()[qsizetype(seed % 7)];
    }
    const std::vector<EnteredRow> rows = mapper_rows(mapper, fields);
    const RowsEntered entered = enter_rows(channels, 1, rows, list_settings());
    FUZZ_CHECK(entered.rows <= int(rows.size()));
    const SquelchColumns squelch = squelch_columns(channels);
    for (int r = 1; r <= entered.rows; ++r) {
        FUZZ_CHECK(!channels.TextMatrix(r, channel_field::kFrequency).isEmpty());
        FUZZ_CHECK(squelch_row_fits(channels, r, squelch));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    // Read from a file as the mapper's Open reads it: past the bound, refused whole.
    const std::optional<QByteArray> bytes = read_import_file(
        input_file(QStringLiteral("in.csv"), data, size), import_bounds::kMapperFileBytes);
    if (qsizetype(size) > import_bounds::kMapperFileBytes) {
        FUZZ_CHECK(!bytes);
        return 0;
    }
    FUZZ_CHECK(bytes && bytes->size() == qsizetype(size));
    const MapperRead read = read_mapper_lines(*bytes, kMapperLineLimit);
    FUZZ_CHECK(read.lines.size() <= line_count(data, size));
    FUZZ_CHECK(read.dropped <= qsizetype(size));
    FUZZ_CHECK(read.lines.size() <= kMapperLineLimit + 1);

    FlexGrid grid;
    const int accepted = fill_mapper_grid(grid, read.lines, MapperFilters{});
    FUZZ_CHECK(accepted <= read.lines.size());
    FUZZ_CHECK(grid.Rows() == (accepted > 0 ? accepted + 10 : 100));
    FUZZ_CHECK(grid.Cols() >= 10);
    // Large files add nothing the import has not met in a few hundred rows.
    if (accepted <= 400) import_rows(grid, size);

    const QStringList saved = mapper_save_lines(grid);
    FlexGrid again;
    const int reread = fill_mapper_grid(again, saved, MapperFilters{});
    FUZZ_CHECK(reread == grid.Rows());
    FUZZ_CHECK(again.Cols() == std::max(10, grid.Cols() + 2));
    // The saved file read from its bytes gives back its lines: the quoting of the save and of
    // the reader agree, so no line joins another. UTF-8 with its mark, so that no Windows-1252
    // text is taken for UTF-8.
    const MapperRead from_file = read_mapper_lines(
        text_lines_bytes(saved, TextEncoding::Utf8WithBom), std::numeric_limits<int>::max() - 1);
    FUZZ_CHECK(from_file.lines == saved);
    FUZZ_CHECK(from_file.dropped == 0);
    return 0;
}
