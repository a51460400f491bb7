#include "window_walk.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTimer>

#include "app_fixture.h"
#include "editors/frm_edit_fav.h"
#include "shell/frm_options.h"
#include "shell/splash.h"
#include "shell/windows.h"

namespace {

// The browser nodes whose click shows each editor, with the name the walk gives it.
struct EditorNode {
    const char* key;
    const char* name;
};
constexpr EditorNode kEditorNodes[] = {
    {"FAV-000", "frm_mdi_favedit.list"},
    {"SYS-001", "frm_mdi_systemedit.conventional"},
    {"SYS-002", "frm_mdi_systemedit.motorola"},
    {"SIT-002-001", "frm_mdi_siteedit.motorola"},
    {"UID-002", "frm_mdi_uidedit.unit_ids"},
    {"GRP-999-001-000", "frm_mdi_editor.conventional"},
    {"GRP-999-002-000", "frm_mdi_editor.trunked"},
};

QSet<QWidget*> shown_top_levels() {
    QSet<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown.insert(w);
    return shown;
}

// Lets pending layout requests and resizes of a window just shown run.
void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The editor the main window's workspace shows on top.
QWidget* active_editor() {
    QMdiSubWindow* sub = main_window()->mdi_area()->activeSubWindow();
    if (!sub) {
        for (QMdiSubWindow* s : main_window()->mdi_area()->subWindowList())
            if (s->isVisible()) sub = s;
    }
    if (!sub) return nullptr;
    // The editor scrolls inside its window.
    auto* scroll = qobject_cast<QScrollArea*>(sub->widget());
    return scroll ? scroll->widget() : sub->widget();
}

// Runs open; visits the modal window it shows from inside that window's loop and closes it,
// or else the windows it left shown, which are closed afterwards. Whether anything was shown.
bool visit_opened(const QString& name, const std::function<void()>& open,
                  const WindowVisit& visit) {
    const QSet<QWidget*> before = shown_top_levels();
    bool visited = false;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal || before.contains(modal) || !modal->isVisible()) return;
        timer.stop();
        settle();
        visit(name, modal);
        visited = true;
        if (modal) modal->close();
        // A window that refuses to close is hidden, which ends its loop all the same.
        if (modal && modal->isVisible()) modal->hide();
    });
    timer.start();
    open();
    timer.stop();
    if (visited) return true;
    settle();
    QList<QPointer<QWidget>> opened;
    for (QWidget* w : shown_top_levels())
        if (!before.contains(w)) opened << w;
    // A window that opens another beside itself is looked at alone; the other has its own turn.
    QList<QPointer<QWidget>> named;
    for (const QPointer<QWidget>& w : opened)
        if (w && QString::fromLatin1(w->metaObject()->className()) == name) named << w;
    for (const QPointer<QWidget>& w : named.isEmpty() ? opened : named) {
        if (!w) continue;
        visit(name, w);
        visited = true;
    }
    // An editor opened by name shows in the workspace.
    QWidget* editor = active_editor();
    if (!visited && editor && editor->isVisible() &&
        QString::fromLatin1(editor->metaObject()->className()) == name) {
        visit(name, editor);
        visited = true;
    }
    unload_window(name);
    for (const QPointer<QWidget>& w : opened)
        if (w) w->close();
    settle();
    return visited;
}

}  // namespace

QStringList walk_windows(AppTest& app, const WindowVisit& visit) {
    QStringList missing;
    app.open_fixture_list();
    settle();
    visit(QStringLiteral("mdi_editor_patrol"), main_window());
    for (const EditorNode& node : kEditorNodes) {
        app.click(QString::fromLatin1(node.key));
        settle();
        QWidget* editor = active_editor();
        if (editor && editor->isVisible())
            visit(QString::fromLatin1(node.name), editor);
        else
            missing << QString::fromLatin1(node.name);
    }
    for (const QString& name : registered_windows()) {
        if (!visit_opened(
                name, [&] { show_window(name, false); }, visit))
            missing << name;
    }
    const auto dialog = [&](const QString& name, auto make) {
        if (!visit_opened(
                name, [&] { make(); }, visit))
            missing << name;
    };
    dialog(QStringLiteral("frm_options"), [] {
        frm_options dlg(main_window());
        dlg.exec();
    });
    dialog(QStringLiteral("frm_edit_fav"), [] {
        frm_edit_fav dlg(main_window());
        dlg.exec();
    });
    dialog(QStringLiteral("frm_splash"), [] {
        auto* splash = new frm_splash;
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->show();
    });
    return missing;
}
