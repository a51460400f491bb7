#pragma once
// What a system type shows: in the system editor (trunk settings, alert tone and level,
// status bit, fleet map, NAC), in the site editor (the site-frequency columns besides
// "Frequency" and the site's NAC box) and which grid kind the department editor uses.

#include <QString>
#include <QStringList>
#include <optional>

struct ListSettings;

struct SystemTypeLayout {
    bool conventional = false;
    bool trunk_panel = false;
    bool alert = false;  // alert tone and level lists with the play button
    bool status_bit = false;
    bool fleet_map = false;
    bool nac = false;       // the system's NAC row
    bool site_nac = false;  // the site editor's NAC box
    bool lcn = false;       // site-frequency columns
    bool colour_code = false;
    bool ran = false;
};

// The entries of the type list, positions 0 to 10; position 0 is the one conventional type.
const QStringList& system_type_names();

// The layout of a type of the list. A type the list lacks (a list file may bring one) shows
// the trunk settings alone, or the conventional layout when the system table holds it as
// conventional (code 0).
SystemTypeLayout system_type_layout(const QString& type, std::optional<int> table_code);

// True when a department of the system has a channel file with at least one line.
bool system_holds_channels(const ListSettings& settings, int system);
