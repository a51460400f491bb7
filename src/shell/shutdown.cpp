/*
 * Closes the program in a fixed order. The question about unsaved changes comes first and is the
 * one point where the close can be refused; after it the windows unload, the settings are written
 * and the temporary folder goes last.
 */
#include "shell/shutdown.h"

#include <QDir>

#include "core/file_helpers.h"
#include "core/settings_store.h"
#include "listfiles/list_session.h"
#include "platform/prompter.h"
#include "shell/paths.h"
#include "shell/settings_io.h"
#include "shell/shell_sessions.h"
#include "shell/shell_state.h"
#include "shell/windows.h"
#include "store/channel_files.h"
#include "store/systems.h"

void remove_session_folder(const ShellSessions& s) {
    const QString& folder = s.list.settings.temp_folder;
    // An unusable folder name ends the call here, so nothing is deleted and the claim is not
    // released.
    if (!temp_folder_usable(folder)) return;
    kill_tempies("all", folder);
    // Other files of the session ("import.hpd", "map.html") go too, or the folder would stay.
    delete_folder_tree(QDir::cleanPath(folder));
    // Released last, so the session still holds its claim while its files are being deleted.
    release_session_claim(s.claim);
}

bool MDIForm_QueryUnload(const ShellSessions& s) {
    ListSettings& p = s.list.settings;
    if (p.unsaved_changes == 1) {
        const MsgAnswer a = msg_box(QStringLiteral("Changes are not saved yet."),
                                    MsgButtons::OkCancel, MsgIcon::Exclamation, p.edition_name);
        if (a != MsgAnswer::Ok) return false;
    }
    p.abort_wait = 1;
    unload_all_windows(s.windows);
    save_settings(s);
    remove_session_folder(s);
    return true;
}
