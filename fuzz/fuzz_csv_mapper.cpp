// The CSV Mapper's reading: any bytes through the byte reader, the line filters and the grid
// fill. No more lines than the bytes hold, every accepted line in a row of its own, and the
// grid saved and opened again holds one row more (the identification line) and two columns
// more (the row numbers and the closing comma).

#include <algorithm>
#include <climits>

#include "fuzz_support.h"
#include "platform/flex_grid.h"
#include "transfer/csv_mapper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const MapperRead read = read_mapper_lines(bytes, kMapperLineLimit);
    FUZZ_CHECK(read.lines.size() <= line_count(data, size));
    FUZZ_CHECK(read.dropped <= qsizetype(size));
    FUZZ_CHECK(read.lines.size() <= kMapperLineLimit + 1);

    FlexGrid grid;
    const int accepted = fill_mapper_grid(grid, read.lines, MapperFilters{});
    FUZZ_CHECK(accepted <= read.lines.size());
    FUZZ_CHECK(grid.Rows() == (accepted > 0 ? accepted + 10 : 100));
    FUZZ_CHECK(grid.Cols() >= 10);

    const QStringList saved = mapper_save_lines(grid);
    FlexGrid again;
    const int reread = fill_mapper_grid(again, saved, MapperFilters{});
    FUZZ_CHECK(reread == grid.Rows());
    FUZZ_CHECK(again.Cols() == std::max(10, grid.Cols() + 2));
    return 0;
}
