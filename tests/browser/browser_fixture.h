#pragma once
// A main window with the browser installed over a store the test fills by hand. The windows
// above the browser are stand-ins that record what was asked of them, in order.

#include <QDir>
#include <QStringList>

#include "browser/browser_commands.h"
#include "browser/browser_sessions.h"
#include "browser/browser_state.h"
#include "listfiles_ui/program_session.h"
#include "shell/hub.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/store_state.h"
#include "support/test_env.h"

class BrowserTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        ListSettings& p = list_settings();
        p.data_folder = tmp_path("data");
        QDir().mkpath(p.data_folder);
        use_session_folder();
        window = new mdi_editor_patrol(shell_sessions(*sessions));
        install_hub_procedures(shell_sessions(*sessions));
        install_browser(browser_sessions(*sessions));
        ShellHooks& sh = shell().hooks;
        sh.display_data = [this] { calls << "display_data"; };
        sh.hide_forms = [this] { calls << "hide_forms"; };
        sh.show_system = [this] { calls << "show_system"; };
        store().hooks.commit = [this] { calls << "commit"; };
        store().hooks.load_group_controls = [this](int g) {
            calls << QStringLiteral("load_group_controls %1").arg(g);
        };
    }
    void TearDown() override {
        delete window;
        ZormTest::TearDown();
    }

    NodeTree& tv() { return store().tv_data; }
    NodeTree& browser_tree() { return shell().TreeView2; }

    // A system record of the editor's layout with the fields a test cares about.
    static QString sin(const QString& type, const QString& name, const QString& list,
                       const QString& avoid = "0", const QString& quick_key = "None") {
        return QStringLiteral(
                   "SIN,%1,,StateId=0,%2,%3,,%1,0,Off,Auto,0,Search,%4,Off,0,0,Analog,0,0,"
                   "400,Auto,8,%5")
            .arg(type, name, avoid, quick_key, list);
    }
    static QString sif(const QString& name, const QString& quick_key = "None") {
        return QStringLiteral(
                   "SIF,Site,SiteId=1,TrunkId=2,%1,Off,0,0,0,AUTO,Standard,Wide,Circle,0,400,Auto,"
                   "8,%2")
            .arg(name, quick_key);
    }
    static QString gin(const QString& name, const QString& avoid = "Off",
                       const QString& quick_key = "Off") {
        return QStringLiteral("GIN,C-Group,CGroupId=0,AgencyId=0,%1,%2,0,0,0,Circle,%3")
            .arg(name, avoid, quick_key);
    }

    // An open list: in use, with its file name, list name, path and quick key.
    static void open_list(int n, const QString& file, const QString& name,
                          const QString& qk = "None", const QString& path = QString()) {
        FavListEntry& e = *list_tables().edit_fav(n);
        e.in_use = true;
        e.file_name = file;
        e.list_name = name;
        e.path = path;
        e.quick_key = qk;
    }

    void click(const QString& key) {
        TreeNode* n = browser_tree().find(key);
        ASSERT_NE(n, nullptr) << key.toStdString();
        browser_tree().set_selected(n);
        shell().hooks.node_click(n);
    }

    // The keys of a browser node's children, in the order shown.
    QStringList children_of(const QString& key) {
        QStringList out;
        const TreeNode* n = browser_tree().find(key);
        if (!n) return out;
        for (const TreeNode* c : n->children) out << c->key;
        return out;
    }

    mdi_editor_patrol* window = nullptr;
    QStringList calls;
};
