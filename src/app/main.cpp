#include <QApplication>

#include "core/program.h"
#include "shell/mdi_editor_patrol.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zorm536"));
    QApplication::setApplicationDisplayName(program().edition_name);

    mdi_editor_patrol w;
    w.show();
    return app.exec();
}
