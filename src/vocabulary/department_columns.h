#pragma once
// The columns of a department's two editing grids, one line each, in the grid's order: the
// grid's column c (from 1) is field c of the department's channel line (field 0 is the row's
// number). A line gives the column's header, which also names its entry in the column table
// (column_table.h: how a cell is edited, its keys, its check); the token of the list file's
// record that holds it and in which form; and what the save writes for an empty cell, which a
// new row shows. The grid headers, the list codec's field rules and a new row's texts are made
// from these lines; the store's field names and the record grids' columns are checked against
// them. A new column is one line here, its field in the store's line, and its entry in the
// column table.

#include <array>
#include <cstddef>
#include <string_view>

// How the list file's record holds a column's value.
enum class FileForm : unsigned char {
    Verbatim,     // as the cell shows it
    Frequency,    // whole hertz <-> "146.520000"
    ServiceType,  // the service type's number <-> its name
    AudioType,    // "ALL"/"ANALOG"/"DIGITAL"
    Squelch,      // with the other squelch column in the one audio option
};

struct DepartmentColumn {
    const char* header;
    int file_token;
    FileForm form;
    const char* when_empty;  // "" for nothing; nullptr for the settings' default service type
};

inline constexpr DepartmentColumn kChannelColumns[] = {
    {"Frequency", 5, FileForm::Frequency, ""},
    {"Alpha Tag", 3, FileForm::Verbatim, ""},
    {"Avoid", 4, FileForm::Verbatim, "Off"},
    {"Mode", 6, FileForm::Verbatim, "AUTO"},
    {"SQ Mode", 7, FileForm::Squelch, ""},
    {"SQ Code", 7, FileForm::Squelch, ""},
    {"Service Type", 8, FileForm::ServiceType, nullptr},
    {"Attenuator", 9, FileForm::Verbatim, "Off"},
    {"Delay Time", 10, FileForm::Verbatim, "2"},
    {"Volume Offset", 11, FileForm::Verbatim, "0"},
    {"Alert Tone", 12, FileForm::Verbatim, "Off"},
    {"Alert Level", 13, FileForm::Verbatim, "Auto"},
    {"Alert Light", 14, FileForm::Verbatim, "Off"},
    {"Alert Pattern", 15, FileForm::Verbatim, "On"},
    {"NumberTag", 16, FileForm::Verbatim, "Off"},
    {"Priority", 17, FileForm::Verbatim, "Off"},
};

inline constexpr DepartmentColumn kTalkgroupColumns[] = {
    {"Talkgroup", 5, FileForm::Verbatim, ""},
    {"Alpha Tag", 3, FileForm::Verbatim, ""},
    {"Avoid", 4, FileForm::Verbatim, "Off"},
    {"AudioType", 6, FileForm::AudioType, "ALL"},
    {"Service Type", 7, FileForm::ServiceType, nullptr},
    {"Delay Time", 8, FileForm::Verbatim, "2"},
    {"Volume Offset", 9, FileForm::Verbatim, "0"},
    {"Alert Tone", 10, FileForm::Verbatim, "Off"},
    {"Alert Level", 11, FileForm::Verbatim, "Auto"},
    {"Alert Light", 12, FileForm::Verbatim, "Off"},
    {"Alert Pattern", 13, FileForm::Verbatim, "On"},
    {"NumberTag", 14, FileForm::Verbatim, "Off"},
    {"Priority", 15, FileForm::Verbatim, "Off"},
    {"DMR Tslot", 16, FileForm::Verbatim, "Any"},
};

// True when the column of field (from 1) is headed header: the store's field names are checked
// with it at compile time.
template <std::size_t N>
constexpr bool field_is_headed(const DepartmentColumn (&columns)[N], int field,
                               std::string_view header) {
    return field >= 1 && field <= int(N) && std::string_view(columns[field - 1].header) == header;
}
