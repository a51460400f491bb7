#include "shell/mdi_editor_patrol.h"

#include <QMdiArea>

#include "core/program.h"
#include "platform/prompter.h"

mdi_editor_patrol::mdi_editor_patrol(QWidget* parent) : QMainWindow(parent) {
    Program& p = program();
    p.main_form = this;
    set_prompter_owner(this);

    setObjectName(QStringLiteral("mdi_editor_patrol"));
    setWindowTitle(p.edition_name);
    mdi_area_ = new QMdiArea(this);
    setCentralWidget(mdi_area_);
    resize(1024, 720);
}

mdi_editor_patrol::~mdi_editor_patrol() {
    set_prompter_owner(nullptr);
}
