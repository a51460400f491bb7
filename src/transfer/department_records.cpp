#include "transfer/department_records.h"

#include <array>

#include "store/record_fields.h"

namespace {

// A department file's line has no comments column.
std::vector<RecordColumnHeaders> layout_of(const GridHeaders& headers, bool conventional) {
    return conventional ? channel_record_columns(headers)
                        : talkgroup_record_columns(headers, QString());
}

// The headers a layout was made of, and the layout.
struct KeptLayout {
    QString tag_column;
    QString sq_code_column;
    GridHeaderArray headers;
    std::shared_ptr<const DepartmentRecordLayout> layout;
};

}  // namespace

DepartmentRecordLayout::DepartmentRecordLayout(const GridHeaders& headers, bool conventional)
    : copies(record_cell_copies(layout_of(headers, conventional), conventional
                                                                      ? headers.channel_headers
                                                                      : headers.talkgroup_headers)),
      fields(conventional ? int(channel_field::kCount) : int(talkgroup_field::kCount)),
      record_columns(conventional ? int(ChannelRecordGrid::kColumnCount)
                                  : int(TalkgroupRecordGrid::kColumnCount)) {}

std::shared_ptr<const DepartmentRecordLayout> department_record_layout(const GridHeaders& headers,
                                                                       bool conventional) {
    // Each thread keeps its own, so a reader on a worker thread shares nothing with another.
    thread_local std::array<KeptLayout, 2> kept;
    KeptLayout& k = kept[conventional ? 0 : 1];
    const GridHeaderArray& array =
        conventional ? headers.channel_headers : headers.talkgroup_headers;
    if (!k.layout || k.tag_column != headers.tag_column ||
        k.sq_code_column != headers.sq_code_column || k.headers != array) {
        k.layout = std::make_shared<const DepartmentRecordLayout>(headers, conventional);
        k.tag_column = headers.tag_column;
        k.sq_code_column = headers.sq_code_column;
        k.headers = array;
    }
    return k.layout;
}
