/*
 * Maps the fixed fields of a record to editing columns that are known only by their headers. A
 * layout function names the headers for each record column, record_cell_copies resolves them
 * against one grid or header array into index pairs, and record_of_fields and fields_of_record run
 * those pairs in opposite directions. The pairs hold plain column numbers, so they fit only the
 * header arrangement they were resolved from and must be built again when it changes.
 */
#include "vocabulary/record_columns.h"

namespace {

using Ch = ChannelRecordGrid;
using Tg = TalkgroupRecordGrid;

// Latin-1 decoding maps each byte to one character, so headers given here must stay within that
// set.
QStringList names(std::initializer_list<const char*> headers) {
    QStringList out;
    for (const char* h : headers) out << QString::fromLatin1(h);
    return out;
}

// The first column from 1 on whose header is the text, letter case ignored; -1 for none.
int array_column(const GridHeaderArray& headers, const QString& header) {
    // Column 0 is never searched, which matches record_cell_copies, where 0 counts as no column.
    for (int c = 1; c < kGridHeaderSlots; ++c)
        if (!headers[c].isEmpty() && headers[c].compare(header, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

}  // namespace

// Built per call because the name and squelch-code headers come from h. The kRes1 + n entries rely
// on those record columns being consecutive.
std::vector<RecordColumnHeaders> channel_record_columns(const GridHeaders& h) {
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

// "LockOut" and "Avoid" share one field; if a grid had both, "Avoid" would win on saving, being
// listed later.
std::vector<RecordColumnHeaders> talkgroup_record_columns(const GridHeaders& h,
                                                          const QString& comments_column) {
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
        {Tg::kComments, {comments_column}},
    };
    // clang-format on
}

// Resolves each header in layout order and leaves out those the grid lacks. With "Tone" in column
// 7 and "SQ Code" in column 12, kSubmode gets two pairs, 7 and then 12.
RecordCellCopies record_cell_copies(const std::vector<RecordColumnHeaders>& layout,
                                    const std::function<int(const QString&)>& column_of) {
    RecordCellCopies out;
    for (const RecordColumnHeaders& entry : layout)
        for (const QString& header : entry.headers) {
            // A header the vocabulary left empty names no column.
            const int c = header.isEmpty() ? -1 : column_of(header);
            if (c > 0) out.push_back({entry.column, c});
        }
    return out;
}

RecordCellCopies record_cell_copies(const std::vector<RecordColumnHeaders>& layout,
                                    const GridHeaderArray& headers) {
    return record_cell_copies(layout,
                              [&headers](const QString& h) { return array_column(headers, h); });
}

// A later copy overwrites an earlier one even with an empty text. A line shorter than the layout
// expects is accepted, since value() gives "" past its end.
QStringList record_of_fields(const QStringList& fields, const RecordCellCopies& copies, int count) {
    QStringList cells(count);
    for (const RecordCellCopy& c : copies)
        if (c.record < count) cells[c.record] = fields.value(c.editing);
    return cells;
}

// Where several editing columns share a record column, each of them receives that cell's text.
QStringList fields_of_record(const QStringList& cells, const RecordCellCopies& copies, int count) {
    QStringList fields(count);
    for (const RecordCellCopy& c : copies)
        if (c.editing < count) fields[c.editing] = cells.value(c.record);
    return fields;
}
