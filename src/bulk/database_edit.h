#pragma once
// The full database editor's logic over an open state file: the channel rows it lists, the
// departments of a system, the apply of the enabled settings to the ticked rows and the
// state list of a database folder.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "bulk/state_file.h"
#include "bulk/superedit.h"

// The fields the six setting pairs write: of a "C-Freq" line, of a "TGID" line (-1: none).
extern const std::array<int, 6> kDbFreqFields;
extern const std::array<int, 6> kDbTgidFields;

enum class Listing { All, Conv, Trunk };
// Rows of every "C-Freq" and/or "TGID" line of the file, in file order.
std::vector<ListRow> listed_rows(const StateFile& file, Listing listing);
// Rows of the channels of one system; of one department of it when department >= 1.
std::vector<ListRow> system_rows(const StateFile& file, int system, int department);
// " << All Departments >> " and the system's departments with their numbers.
std::vector<ChooserEntry> department_entries(const StateFile& file, int system);

// The service type's name for the text of a line's field; "" for a text that is no whole
// number 0 to 217.
QString service_type_name(const QString& text);

// Applies the enabled pairs (index 0 to 5, the value to write) to the lines of the ticked
// keys and writes the file to path. Nothing ticked: "Please select one or more channels".
// When the write fails the user is told, the file stays as it was and the lines of this
// apply are put back. False when nothing was written.
bool database_apply(StateFile& file, const std::vector<QString>& ticked_keys,
                    const std::array<std::optional<QString>, 6>& enabled, const QString& path);

// The state list of a database's configuration file "HPDB.cfg" in the folder, its name in
// any letter case; nullopt when there is no such file.
struct StateEntry {
    QString text;  // "Texas : s_000048.hpd"
    int number = 0;
};
// refused, when given, says why a file there far too large to be the database's was not read.
std::optional<std::vector<StateEntry>> read_database_states(const QString& folder,
                                                            QString* refused = nullptr);
