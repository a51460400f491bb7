// The log grid file reader: any bytes as the grid file of either window's log, then saved and
// read again. Every cell the reader fills holds no more than the file, and from the first save
// on, the file round-trips: reading what was saved and saving it again gives the same bytes.

#include <array>
#include <memory>

#include "fuzz_support.h"
#include "vc/log/log_table.h"

namespace {

constexpr int kCellsPerRow = int(LogColumn::kLastShown) - int(LogColumn::kType) + 1;

// The two tables of a policy and a row count, made once: a reading empties every row it shows
// before it fills them, so a kept table read anew is a new one read.
struct Tables {
    LogTable table;
    LogTable again;
    Tables(const VcLogPolicy& policy, int rows) : table(policy, rows), again(policy, rows) {}
};

// The reader ends a cell only at a comma, a line end or the file's end (a quoted cell's
// closing quote is followed by the next of them), so an input holding n of those fills no row
// past n / kCellsPerRow + 1: a table that ends past that reads, writes and compares as the
// program's thousand rows do, rows past the input's staying empty in both. Reading, writing
// and comparing empty rows was most of the time an input took; the program's own table takes
// every input that could pass a smaller one (the seeds of a thousand rows and more among them,
// and the long run's).
constexpr std::array kRowCounts = {8, 16, 32, 64, 128, 256, 512, LogTable::kLastRow};

size_t cell_ends(const uint8_t* data, size_t size) {
    size_t n = 0;
    for (size_t i = 0; i < size; ++i) n += data[i] == ',' || data[i] == '\r' || data[i] == '\n';
    return n;
}

Tables& tables(const VcLogPolicy& policy, const uint8_t* data, size_t size) {
    static std::array<std::unique_ptr<Tables>, kRowCounts.size()> sds, bcd;
    const size_t reach = cell_ends(data, size) / kCellsPerRow + 1;
    size_t i = 0;
    while (i + 1 < kRowCounts.size() && size_t(kRowCounts[i]) <= reach) ++i;
    std::unique_ptr<Tables>& kept = &policy == &VcLogPolicy::sds() ? sds[i] : bcd[i];
    if (!kept) kept = std::make_unique<Tables>(policy, kRowCounts[i]);
    return *kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    for (const VcLogPolicy* policy : {&VcLogPolicy::sds(), &VcLogPolicy::bcd()}) {
        Tables& kept = tables(*policy, data, size);
        LogTable& table = kept.table;
        const int last_row = table.last_row();
        FUZZ_CHECK(open_grid(table, input_file(QStringLiteral("loggrid.ini"), data, size)));
        for (int r = 1; r <= last_row; ++r)
            each_log_column(LogColumn::kType, LogColumn::kLastShown, [&](LogColumn c) {
                FUZZ_CHECK(table.cell(r, c).size() <= qsizetype(size));
            });
        const QString first = scratch_path(QStringLiteral("first.ini"));
        FUZZ_CHECK(save_grid(table, first));
        const QByteArray saved = file_bytes(first);
        FUZZ_CHECK(saved.count("\r\n") >= last_row);
        LogTable& again = kept.again;
        FUZZ_CHECK(open_grid(again, first));
        for (int r = 1; r <= last_row; ++r) FUZZ_CHECK(again.row_cells(r) == table.row_cells(r));
        int found = 0;
        again.gethitcount(table.cell(1, LogColumn::kTalkgroupId),
                          table.cell(1, LogColumn::kChannelTag), found);
        FUZZ_CHECK(found >= 1 && found <= LogTable::kNotFound);
        // What the input put in the kept tables goes with it: memory it leaves allocated
        // would have libFuzzer look for a leak after every input.
        table.clear_log_rows();
        again.clear_log_rows();
    }
    return 0;
}
