#pragma once
// The column layouts of the grids. An editing grid's columns come from a header array: the
// header text in row 0 is a column's only identity, and the grid engine finds columns and
// copies cells by that text; what each column is (keys, editor, check, help, sort) is its
// entry in column_table.h. The hidden record grids have a fixed layout whose columns are
// addressed by position (the constants below).

#include <QString>
#include <array>

class FlexGrid;

inline constexpr int kGridHeaderSlots = 31;  // entries 0 to 30; entry 0 stays empty
using GridHeaderArray = std::array<QString, kGridHeaderSlots>;

// The header arrays of the editing grids. The running program's one is filled once at start-up
// and unchanged afterwards; tests fill one of their own.
struct GridHeaders {
    GridHeaderArray channel_headers;    // 16 data columns
    GridHeaderArray talkgroup_headers;  // 14
    GridHeaderArray uid_headers;        // 6
    GridHeaderArray site_freq_headers;  // 4
    // The header of the name column of every editing grid, and of the channel grid's
    // squelch-code column: code that looks for these columns compares headers with them.
    QString tag_column;
    QString sq_code_column;
};

// Fills the four header arrays and the two column names; the main window's model set-up
// calls it before any grid is built.
void load_grid_headers(GridHeaders& h);
// Empties entries 1 to 30 of the channel and talkgroup arrays and the two column names.
void clear_grid_headers(GridHeaders& h);

// The hidden channel record grid: column 0 numbers the rows, row 0 names columns 1 to 31.
struct ChannelRecordGrid {
    static constexpr int kColumnCount = 32;
    enum Column : int {
        kFreq = 1,
        kName,
        kMode,
        kSub,
        kSubmode,
        kAtt,
        kDly,
        kLout,
        kTrunk,
        kPri,
        kCar,
        kPrimary,
        kPreset1,
        kPreset2,
        kRes1,
        kRes10 = kRes1 + 9,
        kDupl,
        kOffset,
        kFilter,
        kVsc,
        kGroup,
        kChannel,
        kComments,
    };
    // The row-0 keys; entry 0 is empty.
    static constexpr std::array<const char*, kColumnCount> kKeys = {
        "",      "freq",  "name",   "mode",   "sub",     "submode", "att",     "dly",
        "lout",  "trunk", "pri",    "car",    "primary", "preset1", "preset2", "res1",
        "res2",  "res3",  "res4",   "res5",   "res6",    "res7",    "res8",    "res9",
        "res10", "dupl",  "offset", "filter", "vsc",     "group",   "channel", "comments"};
};
static_assert(ChannelRecordGrid::kComments == ChannelRecordGrid::kColumnCount - 1);

// The hidden talkgroup record grid, laid out the same way.
struct TalkgroupRecordGrid {
    static constexpr int kColumnCount = 19;
    enum Column : int {
        kTgid = 1,
        kName,
        kLout,
        kDly,
        kTrunk,
        kPri,
        kList,
        kRes1,
        kRes10 = kRes1 + 9,
        kComments,
    };
    static constexpr std::array<const char*, kColumnCount> kKeys = {
        "",     "tgid", "name", "lout", "dly",  "trunk", "pri",  "list",  "res1",    "res2",
        "res3", "res4", "res5", "res6", "res7", "res8",  "res9", "res10", "comments"};
};
static_assert(TalkgroupRecordGrid::kComments == TalkgroupRecordGrid::kColumnCount - 1);

// Empties the grid, keys included, and lays it out with `row_count` data rows, the keys in
// row 0 and 500-twip data columns (column 0 keeps its width).
void setup_conv_record_grid(int row_count, FlexGrid& grid);
void setup_trunk_record_grid(int row_count, FlexGrid& grid);
