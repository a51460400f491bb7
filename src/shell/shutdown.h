#pragma once
// Closing the program: ask about unsaved changes, let the other windows close, save the
// settings and remove the session's temporary folder.

// False when the user chose to keep the program running.
bool MDIForm_QueryUnload();
// Deletes every file of the session folder and the folder itself.
void remove_session_folder();
