/*
 * Maps a system type's name to the controls the editors show for it, and searches a system's
 * department files for channel lines. The layout goes by the name's position in the type list, so
 * the case numbers and the order of that list must change together.
 */
#include "editors/system_type_layout.h"

#include <QFile>

#include "core/list_settings.h"
#include "store/channel_files.h"

const QStringList& system_type_names() {
    static const QStringList names{"Conventional", "Motorola",          "Edacs Narrow/Wide",
                                   "LTR",          "P25 Standard",      "P25 One Freq Trunk",
                                   "P25 X2 TDMA",  "MotoTRBO",          "DMR One Frequency",
                                   "Nxdn",         "Nxdn One Frequency"};
    return names;
}

SystemTypeLayout system_type_layout(const QString& type, std::optional<int> table_code) {
    SystemTypeLayout l;
    const int position = system_type_names().indexOf(type);
    // A name outside the list has position -1, and only then does the table code count. An absent
    // code compares unequal to 0, so an unknown type without one gets the trunk layout.
    if (position == 0 || (position < 0 && table_code == 0)) {
        l.conventional = true;
        return l;
    }
    l.trunk_panel = true;
    switch (position) {
        case 1:  // Motorola
            l.alert = l.status_bit = l.fleet_map = true;
            break;
        case 2:  // Edacs Narrow/Wide
            l.alert = l.lcn = true;
            break;
        case 3:  // LTR
            l.lcn = true;
            break;
        case 4:  // P25 Standard
            l.nac = l.site_nac = l.lcn = true;
            break;
        case 5:
        case 6:  // P25 One Freq Trunk, P25 X2 TDMA
            l.nac = l.site_nac = true;
            break;
        case 7:  // MotoTRBO
            l.nac = l.lcn = l.colour_code = true;
            break;
        case 8:  // DMR One Frequency
            l.nac = l.colour_code = true;
            break;
        case 9:  // Nxdn
            l.lcn = l.ran = true;
            break;
        case 10:  // Nxdn One Frequency
            l.ran = true;
            break;
        default:
            break;
    }
    // This tests the words, not the position: entries 8 and 10 match, "P25 One Freq Trunk" does
    // not.
    if (type.contains(QStringLiteral("One Frequency"))) l.alert = true;
    return l;
}

bool system_holds_channels(const ListSettings& settings, int system) {
    // Department 0 and department max_groups are both searched.
    for (int g = 0; g <= settings.max_groups; ++g) {
        const QString path = group_file_path(system, g, settings.temp_folder);
        if (path.isEmpty()) return false;
        QFile f(path);
        // QFile::size gives 0 for a file that does not exist, so a missing department is passed
        // over like an empty one.
        if (f.size() <= 0 || !f.open(QIODevice::ReadOnly)) continue;
        while (!f.atEnd())
            if (!f.readLine().trimmed().isEmpty()) return true;
    }
    return false;
}
