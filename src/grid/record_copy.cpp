#include "grid/record_copy.h"

#include "grid/grid_columns.h"
#include "grid/grid_state.h"
#include "platform/flex_grid.h"
#include "shell/shell_state.h"
#include "vocabulary/grid_layouts.h"

namespace {

using Ch = ChannelRecordGrid;
using Tg = TalkgroupRecordGrid;

QStringList names(std::initializer_list<const char*> headers) {
    QStringList out;
    for (const char* h : headers) out << QString::fromLatin1(h);
    return out;
}

// The editing column of a header; a header the vocabulary left empty names no column.
int editing_column(FlexGrid* grid, const QString& header) {
    return header.isEmpty() ? -1 : g_get_colnum(grid, header);
}

void load_columns(FlexGrid* grid, const FlexGrid& record,
                  const std::vector<RecordColumnHeaders>& layout) {
    for (const RecordColumnHeaders& entry : layout)
        for (const QString& header : entry.headers) {
            const int c = editing_column(grid, header);
            if (c <= 0) continue;
            for (int r = 1; r < grid->Rows(); ++r)
                grid->setTextMatrix(r, c, record.TextMatrix(r, entry.column));
        }
}

void save_columns(FlexGrid* grid, FlexGrid& record,
                  const std::vector<RecordColumnHeaders>& layout) {
    for (const RecordColumnHeaders& entry : layout)
        for (const QString& header : entry.headers) {
            const int c = editing_column(grid, header);
            if (c <= 0) continue;
            for (int r = 1; r < grid->Rows(); ++r)
                record.setTextMatrix(r, entry.column, grid->TextMatrix(r, c));
        }
}

void read_record_grid(FlexGrid* grid, FlexGrid& record,
                      const std::vector<RecordColumnHeaders>& layout, bool record_redraw_after) {
    g_clear_grid(grid);
    grid->setRedraw(false);
    record.setRedraw(false);
    load_columns(grid, record, layout);
    grid->setRedraw(true);
    if (record_redraw_after) record.setRedraw(true);
}

}  // namespace

std::vector<RecordColumnHeaders> channel_record_columns() {
    const GridHeaders& h = grid_headers();
    // "Avoid", "Delay Time" and "Service Type" ride in fields this model leaves free, so the
    // system text files keep everything the channel editor shows.
    return {
        {Ch::kFreq, names({"Frequency"})},
        {Ch::kName, {h.tag_column}},
        {Ch::kMode, names({"Mode"})},
        {Ch::kSub, {h.sq_code_column}},
        {Ch::kSubmode, names({"Tone", "SQ Code"})},
        {Ch::kAtt, names({"Attenuator"})},
        {Ch::kDly, names({"Delay Time"})},
        {Ch::kLout, names({"Avoid", "Select"})},
        {Ch::kTrunk, names({"Trunk"})},
        {Ch::kPri, names({"Priority"})},
        {Ch::kCar, names({"Pass"})},
        {Ch::kPrimary, names({"Antenna"})},
        {Ch::kPreset1, names({"IF Bandwidth"})},
        {Ch::kPreset2, names({"Step"})},
        {Ch::kRes1, names({"RF Amplifier", "Service Type"})},
        {Ch::kRes1 + 1, names({"Tone L/Out"})},
        {Ch::kRes1 + 2, names({"P25NAC", "DCS"})},
        {Ch::kRes1 + 3, names({"SQ Mode", "AudioType"})},
        {Ch::kRes1 + 4, names({"NumberTag"})},
        {Ch::kRes1 + 5, names({"Volume Offset"})},
        {Ch::kRes1 + 6, names({"DMR Color", "dPMR CC", "Alert Light"})},
        {Ch::kRes1 + 7, names({"DMR Slot", "Alert Pattern"})},
        {Ch::kRes1 + 8, names({"NXDN Ran", "Alert Tone"})},
        {Ch::kRes10, names({"Squelch", "Alert Level"})},
        {Ch::kDupl, names({"Duplex", "Record"})},
        {Ch::kOffset, names({"Offset Frequency"})},
        {Ch::kFilter, names({"Digital Waiting"})},
        {Ch::kVsc, names({"VSC"})},
        {Ch::kComments, names({"Comments"})},
    };
}

std::vector<RecordColumnHeaders> talkgroup_record_columns() {
    const GridHeaders& h = grid_headers();
    // As for channels, "Avoid", "Delay Time" and "Service Type" take the free fields.
    // clang-format off
    return {
        {Tg::kTgid, names({"Talkgroup"})},
        {Tg::kName, {h.tag_column}},
        {Tg::kLout, names({"LockOut", "Avoid"})},
        {Tg::kDly, names({"Delay Time"})},
        {Tg::kPri, names({"Priority"})},
        {Tg::kRes1, names({"Alert Light"})},
        {Tg::kRes1 + 1, names({"Alert Pattern"})},
        {Tg::kRes1 + 2, names({"Alert Tone"})},
        {Tg::kRes1 + 3, names({"Alert Level"})},
        {Tg::kRes1 + 4, names({"AudioType"})},
        {Tg::kRes1 + 5, names({"NumberTag"})},
        {Tg::kRes1 + 6, names({"Volume Offset"})},
        {Tg::kRes1 + 7, names({"Record"})},
        {Tg::kRes1 + 8, names({"DMR Tslot"})},
        {Tg::kRes10, names({"Service Type"})},
        {Tg::kComments, {shell().comments_column}},
    };
    // clang-format on
}

void g_read_opengrid(FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing("g_read_opengrid", false);
        return;
    }
    read_record_grid(grid, shell().opengrid, channel_record_columns(), false);
}

void g_read_topengrid(FlexGrid* grid) {
    if (!grid) {
        grid_trace_missing("g_read_topengrid", false);
        return;
    }
    read_record_grid(grid, shell().topengrid, talkgroup_record_columns(), true);
}

namespace {

// The record grid target becomes the grid's rows in the record columns; with blank_empties a
// grid without any text leaves target empty.
void write_record_grid(const char* routine, FlexGrid* grid, FlexGrid& target,
                       const std::vector<RecordColumnHeaders>& columns, bool blank_empties) {
    if (!grid) {
        grid_trace_missing(routine, false);
        return;
    }
    target.Clear();
    if (blank_empties && g_grid_is_blank(grid)) return;
    grid->setRedraw(false);
    target.setRedraw(false);
    target.setRows(grid->Rows());
    save_columns(grid, target, columns);
    grid->setRedraw(true);
    target.setRedraw(true);
}

}  // namespace

void g_write_savegrid(FlexGrid* grid) {
    write_record_grid("g_write_savegrid", grid, shell().savegrid, channel_record_columns(), true);
}

void g_write_tsavegrid(FlexGrid* grid) {
    write_record_grid("g_write_tsavegrid", grid, shell().tsavegrid, talkgroup_record_columns(),
                      false);
}
