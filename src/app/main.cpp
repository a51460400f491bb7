#include <QApplication>

#include "app/install_program.h"
#include "core/program.h"
#include "platform/busy_indicator.h"
#include "platform/prompter.h"
#include "platform_ui/qt_prompter.h"
#include "platform_ui/wait_cursor.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zorm536"));
    QApplication::setApplicationDisplayName(program().edition_name);

    set_prompter(&qt_prompter());
    set_busy_indicator(&wait_cursor_indicator());
    install_program();
    auto* w = new mdi_editor_patrol;
    w->setAttribute(Qt::WA_DeleteOnClose);
    MDIForm_Load(*w);
    w->show();
    return app.exec();
}
