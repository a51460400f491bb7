/*
 * Builds the start-up window on first demand, keeps it in the shared SplashState and lets the
 * event loop destroy it once loading is over.
 */
#include "shell/splash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "core/desktop_utils.h"
#include "core_ui/widget_helpers.h"
#include "listfiles/list_session.h"
#include "shell/shell_sessions.h"
#include "shell/shell_state.h"

frm_splash::frm_splash(const QString& edition_name, const QString& version_text, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frm_splash"));
    auto* v = new QVBoxLayout(this);
    auto* title = new QLabel(edition_name, this);
    QFont f = title->font();
    f.setPointSize(f.pointSize() * 2);
    f.setBold(true);
    title->setFont(f);
    v->addWidget(title, 0, Qt::AlignCenter);
    v->addWidget(new QLabel(QStringLiteral("Version ") + version_text, this), 0, Qt::AlignCenter);
    setStyleSheet(QStringLiteral("background: #FFF4DE;"));
    resize(360, 160);
}

void show_splash(const ShellSessions& given) {
    // The state is left untouched here, so the later close_splash finds no window and does
    // nothing.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return;
    SplashState& s = given.splash;
    // The QPointer turns null by itself when the widget is destroyed, so a later call builds a new
    // window instead of using a dead one.
    if (!s.window)
        s.window = new frm_splash(given.list.settings.edition_name, given.shell.version_text);
    s.window->show();
    set_topmost(s.window, -1);
}

void close_splash(SplashState& s) {
    // The window has no parent to delete it, so this call frees it.
    if (s.window) s.window->deleteLater();
}
