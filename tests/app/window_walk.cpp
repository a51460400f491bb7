#include "window_walk.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTimer>

#include "app_fixture.h"
#include "browser/browser_sessions.h"
#include "browser/browser_state.h"
#include "browser/new_objects.h"
#include "dbfind_ui/frm_find_database.h"
#include "editors/frm_edit_fav.h"
#include "shell/frm_options.h"
#include "shell/splash.h"
#include "shell/windows.h"
#include "store/node_keys.h"
#include "support/database_generator.h"
#include "transfer_ui/frm_csvimport.h"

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

QStringList walk_registered_windows(const WindowVisit& visit) {
    QStringList missing;
    for (const QString& name : registered_windows()) {
        if (!visit_opened(
                name, [&] { show_window(name, false); }, visit))
            missing << name;
    }
    return missing;
}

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
    // A system of every kind the Add menu makes, in the system editor and, for a trunked one,
    // with a site in the site editor: each kind shows panels of its own.
    const BrowserSessions browser_sessions = ::browser_sessions(test_sessions());
    for (const NewSystemKind& kind : new_system_kinds()) {
        QString slug = kind.caption;
        slug.remove(QStringLiteral("New ")).remove(QStringLiteral(" System"));
        slug = slug.toLower().replace(u' ', u'_');
        const int system = add_new_system(browser_sessions, kind);
        settle();
        QWidget* editor = active_editor();
        const QString name = QStringLiteral("frm_mdi_systemedit.new_") + slug;
        if (system > 0 && editor && editor->isVisible())
            visit(name, editor);
        else
            missing << name;
        if (system <= 0 || kind.type == QStringLiteral("Conventional")) continue;
        add_new_site(browser_sessions);
        settle();
        TreeNode* sys = shell().TreeView2.find(sys_key(system));
        QString site;
        shell().TreeView2.for_each([&](TreeNode* n) {
            if (site.isEmpty() && n->key.startsWith(QStringLiteral("SIT-")) &&
                key_system(n->key) == system)
                site = n->key;
        });
        if (!sys || site.isEmpty()) {
            missing << QStringLiteral("frm_mdi_siteedit.new_") + slug;
            continue;
        }
        app.click(site);
        settle();
        editor = active_editor();
        if (editor && editor->isVisible())
            visit(QStringLiteral("frm_mdi_siteedit.new_") + slug, editor);
        else
            missing << QStringLiteral("frm_mdi_siteedit.new_") + slug;
    }
    missing << walk_registered_windows(visit);
    const auto dialog = [&](const QString& name, auto make) {
        if (!visit_opened(
                name, [&] { make(); }, visit))
            missing << name;
    };
    // The mapper's import tab, with a department open to import into: its fields are those
    // of the department's grid.
    app.click(QStringLiteral("GRP-999-001-000"));
    dialog(QStringLiteral("frm_csvimport.import_tab"), [] {
        show_window(QStringLiteral("frm_csvimport"), false);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<frm_csvimport*>(top))
                w->SSTab2->setCurrentIndex(frm_csvimport::kImportTab);
    });
    // The database search with results shown, over the generated database of known answers.
    dialog(QStringLiteral("frm_find_database.results"), [] {
        write_generated_database(shell().sentinel_db_folder, small_database_shape());
        show_window(QStringLiteral("frm_find_database"), false);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<frm_find_database*>(top)) {
                if (!QTest::qWaitFor([w] { return w->index_ready(); }, 10000)) continue;
                // Typed as a user types it, so the screen shows what Enter gives.
                arrow_to_entry(w->kind_box, QStringLiteral("Name"));
                w->search_box->setFocus(Qt::OtherFocusReason);
                type_text(w->search_box, QStringLiteral("fire"));
                QTest::keyClick(w->search_box, Qt::Key_Return);
            }
    });
    dialog(QStringLiteral("frm_options"), [] {
        frm_options dlg(main_window()->sessions(), main_window());
        dlg.exec();
    });
    dialog(QStringLiteral("frm_edit_fav"), [] {
        frm_edit_fav dlg(main_window());
        dlg.exec();
    });
    dialog(QStringLiteral("frm_splash"), [] {
        auto* splash = new frm_splash(list_settings().edition_name, shell().version_text);
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->show();
    });
    return missing;
}
