#pragma once
// The composition root: installs every subsystem into the shell (the commands behind the
// menus, the procedures the main window calls by name, the windows it opens) and sets every
// hook a lower library calls up through. The program's main makes the program's sessions and
// runs it once with them before the main window loads; the end-to-end tests run it too, with
// their fixture's. Nothing else sets a hook.

#include <QString>
#include <vector>

#include "app/program_sessions.h"

void install_program(ProgramSessions& sessions);

// The application's names as the desktop shows them: "zorm536" (the settings' folder) and no
// display name, which the window system would add to every title that names the program
// already. main runs it once the application exists.
void name_application();

// Every hook slot of the program by owner and name ("store.commit"), and whether it is set.
struct NamedHookSlot {
    QString name;
    bool set = false;
};
std::vector<NamedHookSlot> program_hook_slots(const ProgramSessions& sessions);
