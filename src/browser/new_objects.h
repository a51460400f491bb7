#pragma once
// New lists, systems, sites and departments made from fixed record lines. Each command
// expects the open editors to be committed already (the Add menu does that first).

#include <QString>
#include <vector>

struct BrowserSessions;

// One entry of the Add menu that makes a system: the type written into the record and the
// code the system table keeps for it ("0" = conventional).
struct NewSystemKind {
    QString caption;
    QString type;
    int code = 0;  // the system table's type code
};
const std::vector<NewSystemKind>& new_system_kinds();

// The record line of a new site, and of the band plan a new site gets when it has none.
QString new_site_record();
QString new_band_plan_record();
// The record line of new department group.
QString new_department_record(int group);

// Adds a system of kind to the list of the browser selection, shows it in the browser and
// selects it as a click would. The new number, or -1 when none is free.
int add_new_system(const BrowserSessions& s, const NewSystemKind& kind);
// Adds a site with its band plan to the selected trunked system.
void add_new_site(const BrowserSessions& s);
// Adds a department with the lowest free number to the selected system.
void add_new_department(const BrowserSessions& s);
// Opens a new, empty favorites list.
void add_new_favourite(const BrowserSessions& s);
