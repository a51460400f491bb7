// The log grid file reader: any bytes as the grid file of either window's log, then saved and
// read again. Every cell the reader fills holds no more than the file, and from the first save
// on, the file round-trips: reading what was saved and saving it again gives the same bytes.

#include "fuzz_support.h"
#include "vc/log/log_table.h"

namespace {

// The two tables of a policy, made once: each holds a thousand rows of cells, and a reading
// empties every row it shows before it fills them, so a kept table read anew is a new one read.
struct Tables {
    LogTable table;
    LogTable again;
    explicit Tables(const VcLogPolicy& policy) : table(policy), again(policy) {}
};

Tables& tables(const VcLogPolicy& policy) {
    static Tables* const sds = new Tables(VcLogPolicy::sds());
    static Tables* const bcd = new Tables(VcLogPolicy::bcd());
    return &policy == &VcLogPolicy::sds() ? *sds : *bcd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    for (const VcLogPolicy* policy : {&VcLogPolicy::sds(), &VcLogPolicy::bcd()}) {
        LogTable& table = tables(*policy).table;
        FUZZ_CHECK(open_grid(table, input_file(QStringLiteral("loggrid.ini"), data, size)));
        for (int r = 1; r <= LogTable::kLastRow; ++r)
            each_log_column(LogColumn::kType, LogColumn::kLastShown, [&](LogColumn c) {
                FUZZ_CHECK(table.cell(r, c).size() <= qsizetype(size));
            });
        const QString first = scratch_path(QStringLiteral("first.ini"));
        FUZZ_CHECK(save_grid(table, first));
        const QByteArray saved = file_bytes(first);
        FUZZ_CHECK(saved.count("\r\n") >= LogTable::kLastRow);
        LogTable& again = tables(*policy).again;
        FUZZ_CHECK(open_grid(again, first));
        for (int r = 1; r <= LogTable::kLastRow; ++r)
            FUZZ_CHECK(again.row_cells(r) == table.row_cells(r));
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
