/*
 * Starts the program. The platform services are put in place first, then the subsystems are
 * installed into fresh sessions, and only then is the main window built from those sessions,
 * loaded and shown, so its hooks and commands are there when it needs them.
 */
#include <QApplication>
#include <memory>

#include "app/install_program.h"
#include "platform/busy_indicator.h"
#include "platform/credential_store.h"
#include "platform/prompter.h"
#include "platform/sound_player.h"
#include "platform_audio/qt_sound_player.h"
#include "platform_keychain/keychain_credential_store.h"
#include "platform_ui/qt_prompter.h"
#include "platform_ui/wait_cursor.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/startup.h"

int main(int argc, char* argv[]) {
    // Made before the application, so that they outlive it and every window it still has.
    const std::unique_ptr<Prompter> dialogs = make_qt_prompter();
    const std::unique_ptr<BusyIndicator> wait_cursor = make_wait_cursor_indicator();
    QApplication app(argc, argv);
    name_application();

    set_prompter(dialogs.get());
    set_busy_indicator(wait_cursor.get());
    set_sound_player(&qt_sound_player());
    set_credential_store(&keychain_credential_store());
    // Declared after app, so it is destroyed before app once exec returns.
    ProgramSessions sessions;
    install_program(sessions);
    auto* w = new mdi_editor_patrol(shell_sessions(sessions));
    // Closing the window deletes it, so the raw pointer has no other owner here.
    w->setAttribute(Qt::WA_DeleteOnClose);
    MDIForm_Load(*w);
    w->show();
    return app.exec();
}
