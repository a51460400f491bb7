#pragma once
// The scanner's list index ("f_list.cfg"): one "F-List" line per favorites list, naming its
// list file in the index's own folder and its settings.

#include <QString>

struct ListDocument;

// Opens every list the index names, each into a new slot whose entry takes the line's name,
// location control, monitor, quick key, number tag and key flags. A line whose file name is
// not a bare name in the index's folder is passed over. An index far larger than one of 999
// lists is refused unread, the refusal told naming it. Returns the number of lists opened;
// the browser is not rebuilt.
int load_config_index(ListDocument doc, const QString& path);

// The index names files inside its own folder: a name is used only when it is not empty and
// holds no "/", "\\", ":" or "..", so nothing it names can reach outside that folder.
bool is_bare_file_name(const QString& name);
