#include <QApplication>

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
    QApplication app(argc, argv);
    name_application();

    set_prompter(&qt_prompter());
    set_busy_indicator(&wait_cursor_indicator());
    set_sound_player(&qt_sound_player());
    set_credential_store(&keychain_credential_store());
    ProgramSessions sessions;
    install_program(sessions);
    auto* w = new mdi_editor_patrol(shell_sessions(sessions));
    w->setAttribute(Qt::WA_DeleteOnClose);
    MDIForm_Load(*w);
    w->show();
    return app.exec();
}
