#include "shell/splash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "core/desktop_utils.h"
#include "core_ui/program.h"
#include "core_ui/widget_helpers.h"
#include "listfiles_ui/program_session.h"
#include "shell/shell_state.h"

namespace {

struct SplashState {
    QPointer<frm_splash> window;
};

}  // namespace

frm_splash::frm_splash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frm_splash"));
    auto* v = new QVBoxLayout(this);
    auto* title = new QLabel(list_settings().edition_name, this);
    QFont f = title->font();
    f.setPointSize(f.pointSize() * 2);
    f.setBold(true);
    title->setFont(f);
    v->addWidget(title, 0, Qt::AlignCenter);
    v->addWidget(new QLabel(QStringLiteral("Version ") + shell().version_text, this), 0,
                 Qt::AlignCenter);
    setStyleSheet(QStringLiteral("background: #FFF4DE;"));
    resize(360, 160);
}

void show_splash() {
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return;
    auto& s = program_state<SplashState>();
    if (!s.window) s.window = new frm_splash;
    s.window->show();
    set_topmost(s.window, -1);
}

void close_splash() {
    auto& s = program_state<SplashState>();
    if (s.window) s.window->deleteLater();
}
