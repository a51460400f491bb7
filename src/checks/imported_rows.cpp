#include "checks/imported_rows.h"

#include "checks/cell_check.h"
#include "core/list_settings.h"

namespace {

// The fields a new row shows filled (from 2: the frequency or talkgroup and the tag are the
// row's own), each only where the row holds nothing.
template <typename Row, typename Fields>
Row filled(Row row, Fields fields_of, bool talkgroup, const ListSettings& p) {
    const auto places = fields_of(row);
    for (const auto& [field, text] : new_row_values(talkgroup, p))
        if (field > 1 && field < int(places.size()) && places[size_t(field)]->isEmpty())
            *places[size_t(field)] = text;
    return row;
}

}  // namespace

ChannelRow with_new_row_defaults(ChannelRow row, const ListSettings& p) {
    if (row.sq_mode.isEmpty() && row.sq_code.text.isEmpty()) row.sq_mode = no_code_squelch_mode();
    return filled(std::move(row), channel_fields, false, p);
}

TalkgroupRow with_new_row_defaults(TalkgroupRow row, const ListSettings& p) {
    return filled(std::move(row), talkgroup_fields, true, p);
}

QString imported_line(const ChannelRow& row, const ListSettings& p) {
    return channel_line(with_new_row_defaults(row, p));
}

QString imported_line(const TalkgroupRow& row, const ListSettings& p) {
    return talkgroup_line(with_new_row_defaults(row, p));
}
