/*
 * Pairs the columns of a department's editing grid with those of its hidden record grid, for
 * channels or for talkgroups, and keeps the column counts of both sides.
 */
#include "transfer/department_records.h"

#include "store/record_fields.h"

namespace {

// A department file's line has no comments column.
std::vector<RecordColumnHeaders> layout_of(const GridHeaders& headers, bool conventional) {
    return conventional ? channel_record_columns(headers)
                        : talkgroup_record_columns(headers, QString());
}

}  // namespace

// One flag picks the columns, the grid headers and both counts together, so that a layout cannot
// mix channel and talkgroup parts.
DepartmentRecordLayout::DepartmentRecordLayout(const GridHeaders& headers, bool conventional)
    : copies(record_cell_copies(layout_of(headers, conventional), conventional
                                                                      ? headers.channel_headers
                                                                      : headers.talkgroup_headers)),
      fields(conventional ? int(channel_field::kCount) : int(talkgroup_field::kCount)),
      record_columns(conventional ? int(ChannelRecordGrid::kColumnCount)
                                  : int(TalkgroupRecordGrid::kColumnCount)) {}
