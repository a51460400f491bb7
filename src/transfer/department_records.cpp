#include "transfer/department_records.h"

#include "store/record_fields.h"

namespace {

// A department file's line has no comments column.
std::vector<RecordColumnHeaders> layout_of(bool conventional) {
    return conventional ? channel_record_columns() : talkgroup_record_columns(QString());
}

}  // namespace

DepartmentRecordLayout::DepartmentRecordLayout(bool conventional)
    : copies(record_cell_copies(layout_of(conventional), conventional
                                                             ? grid_headers().channel_headers
                                                             : grid_headers().talkgroup_headers)),
      fields(conventional ? int(channel_field::kCount) : int(talkgroup_field::kCount)),
      record_columns(conventional ? int(ChannelRecordGrid::kColumnCount)
                                  : int(TalkgroupRecordGrid::kColumnCount)) {}
