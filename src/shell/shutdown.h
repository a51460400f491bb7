#pragma once
// Closing the program: ask about unsaved changes, let the other windows close, save the
// settings and remove the session's temporary folder.

struct ShellSessions;

// False when the user chose to keep the program running.
bool MDIForm_QueryUnload(const ShellSessions& s);
// Deletes every file of the session folder and the folder itself.
void remove_session_folder(const ShellSessions& s);
