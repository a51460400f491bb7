/*
 * Fills the header arrays that shape the editing grids and writes the keys of the record grids.
 * Data columns count from 1 in both: header texts move up one entry to leave entry 0 empty, while
 * the record key arrays already carry an empty entry 0 and need no shift.
 */
#include "vocabulary/grid_layouts.h"

#include "platform/flex_grid.h"
#include "vocabulary/department_columns.h"

namespace {

constexpr int kRecordColumnWidth = 500;  // twips

template <size_t N>
void fill(GridHeaderArray& headers, const std::array<const char*, N>& texts) {
    for (size_t i = 0; i < N; ++i) headers[i + 1] = QString::fromLatin1(texts[i]);
}

template <size_t N>
void fill(GridHeaderArray& headers, const DepartmentColumn (&columns)[N]) {
    // N may be at most 30: the last header goes to entry N, and the array ends at entry 30.
    static_assert(N < kGridHeaderSlots);
    for (size_t i = 0; i < N; ++i) headers[i + 1] = QString::fromLatin1(columns[i].header);
}

template <size_t N>
void setup_record_grid(int row_count, FlexGrid& grid, const std::array<const char*, N>& keys) {
    grid.setRedraw(false);
    grid.Clear();
    // N counts column 0 too, so 19 keys give 18 named columns.
    grid.setCols(static_cast<int>(N));
    grid.setRows(row_count + 1);
    for (int c = 1; c < static_cast<int>(N); ++c) {
        grid.setTextMatrix(0, c, QString::fromLatin1(keys[c]));
        grid.setColWidth(c, kRecordColumnWidth);
    }
    grid.setRedraw(true);
}

}  // namespace

void clear_grid_headers(GridHeaders& h) {
    for (int i = 1; i < kGridHeaderSlots; ++i) {
        h.channel_headers[i].clear();
        h.talkgroup_headers[i].clear();
    }
    h.tag_column.clear();
    h.sq_code_column.clear();
}

void load_grid_headers(GridHeaders& h) {
    // The unit-ID and site-frequency arrays are not emptied; fill overwrites the same 6 and 4
    // entries on each call.
    clear_grid_headers(h);
    fill(h.channel_headers, kChannelColumns);
    h.tag_column = QStringLiteral("Alpha Tag");
    h.sq_code_column = QStringLiteral("SQ Code");
    fill(h.talkgroup_headers, kTalkgroupColumns);
    fill(h.uid_headers, std::array{"Unit ID", "Alpha Tag", "Alert Tone", "Alert Level",
                                   "Alert Light", "Alert Pattern"});
    fill(h.site_freq_headers, std::array{"Frequency", "LCN", "ColorCode", "RAN"});
}

void setup_conv_record_grid(int row_count, FlexGrid& grid) {
    setup_record_grid(row_count, grid, ChannelRecordGrid::kKeys);
}

void setup_trunk_record_grid(int row_count, FlexGrid& grid) {
    setup_record_grid(row_count, grid, TalkgroupRecordGrid::kKeys);
}
