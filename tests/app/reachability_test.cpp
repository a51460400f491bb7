// Every menu item and toolbar button runs something, and every window the sources open by name
// is one somebody registered. What cannot run anything is named, with why, in
// unreachable.txt beside this test; a new dead item or window name fails here until it is
// connected or named there. The README's "Not there yet" tells the user each of them, but for
// the windows of the block that are only waiting to be built. The running window is walked
// too: every declared menu, popup and item must be there as a QMenu or QAction that reaches
// the command of its caption.

#include <gtest/gtest.h>

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include "app/install_program.h"
#include "app_fixture.h"
#include "shell/menus.h"
#include "shell/windows.h"

namespace {

// The table's "menu" for window names; toolbar buttons are under "toolbar".
const QString kWindow = QStringLiteral("window");

// "menu | caption | reason" lines of unreachable.txt, keyed "menu|caption".
QMap<QString, QString> unreachable_table() {
    QMap<QString, QString> table;
    for (const QString& line : table_file_lines(QStringLiteral("unreachable.txt"))) {
        const QStringList parts = line.split(u'|');
        EXPECT_EQ(parts.size(), 3) << "not \"menu | caption | reason\": " << line.toStdString();
        if (parts.size() != 3) continue;
        const QString key = parts[0].trimmed() + u'|' + parts[1].trimmed();
        EXPECT_FALSE(table.contains(key)) << key.toStdString() << " is listed twice";
        EXPECT_FALSE(parts[2].trimmed().isEmpty()) << key.toStdString() << " has no reason";
        table.insert(key, parts[2].trimmed());
    }
    return table;
}

// "menu|caption" of every item of the menu's tree that is neither a separator nor a submenu.
void collect_items(const MenuEntry& menu, QStringList& keys) {
    for (const MenuEntry& e : menu.children) {
        if (!e.children.empty())
            collect_items(e, keys);
        else if (e.caption != QStringLiteral("-"))
            keys << menu.name + u'|' + e.caption;
    }
}

// The menus the tables declare: the menu bar's, then the popups.
std::vector<const MenuEntry*> declared_menus() {
    std::vector<const MenuEntry*> menus;
    for (const MenuEntry& m : main_menus()) menus.push_back(&m);
    menus.push_back(&browser_popup_menu());
    menus.push_back(&grid_popup_menu());
    return menus;
}

QStringList all_items() {
    QStringList keys;
    for (const MenuEntry* m : declared_menus()) collect_items(*m, keys);
    for (const ToolbarButton& b : toolbar_buttons()) keys << QStringLiteral("toolbar|") + b.caption;
    return keys;
}

// The window names the sources open or unload: string literals given as the name argument
// (the first, or the one after the registry) to show_window, unload_window or a helper that
// hands it on to them. Each name maps to the files that use it.
QMap<QString, QStringList> window_names_in_sources() {
    // The helpers that forward, with the file they are local to.
    static const QMap<QString, QString> forwarders = {
        {QStringLiteral("open_tool"), QStringLiteral("shell/shell_commands.cpp")},
        {QStringLiteral("plain"), QStringLiteral("shell/shell_commands.cpp")},
    };
    static const QRegularExpression call(
        QStringLiteral(R"re(\b(\w+)\(\s*(?:[\w.>-]+\s*,\s*)?(?:QStringLiteral\(\s*)?"([^"]+)")re"));
    const QString root = QStringLiteral(ZORM_SRC_DIR);
    QMap<QString, QStringList> names;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString file_name = path.mid(root.size() + 1);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& m : call.globalMatch(text)) {
            const QString callee = m.captured(1);
            if (callee == QStringLiteral("show_window") ||
                callee == QStringLiteral("unload_window") || forwarders.value(callee) == file_name)
                names[m.captured(2)] << file_name;
        }
    }
    return names;
}

class ReachabilityTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        install_program(*sessions);
        table = unreachable_table();
    }
    QMap<QString, QString> table;
};

TEST_F(ReachabilityTest, EveryMenuItemAndToolbarButtonRunsACommandOrIsListed) {
    const QStringList items = all_items();
    // The menus are there to be walked: an empty walk would pass anything.
    ASSERT_TRUE(items.contains(QStringLiteral("mnu_file|Exit")));
    ASSERT_TRUE(items.contains(QStringLiteral("toolbar|Read Data")));
    for (const QString& key : items) {
        const qsizetype bar = key.indexOf(u'|');
        const bool runs = has_command(key.left(bar), key.mid(bar + 1));
        if (table.contains(key)) {
            EXPECT_FALSE(runs) << key.toStdString()
                               << " runs a command now: remove its line from unreachable.txt";
        } else {
            EXPECT_TRUE(runs) << key.toStdString() << " runs nothing";
        }
    }
    for (const QString& key : table.keys()) {
        if (!key.startsWith(kWindow + u'|')) {
            EXPECT_TRUE(items.contains(key)) << key.toStdString() << " is no menu item";
        }
    }
}

TEST_F(ReachabilityTest, EveryWindowTheSourcesOpenIsRegisteredOrListed) {
    const QMap<QString, QStringList> names = window_names_in_sources();
    // The scan finds the calls it is meant to find.
    ASSERT_TRUE(names.contains(QStringLiteral("FrmImportRR")));
    ASSERT_TRUE(names.contains(QStringLiteral("frm_justify")));          // through open_tool
    ASSERT_TRUE(names.contains(QStringLiteral("frm_dbase_superedit")));  // through plain
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        const bool listed = table.contains(kWindow + u'|' + it.key());
        if (listed) {
            EXPECT_FALSE(window_registered(it.key()))
                << it.key().toStdString()
                << " is registered now: remove its line from unreachable.txt";
        } else {
            EXPECT_TRUE(window_registered(it.key()))
                << it.key().toStdString() << " is opened in " << it.value().join(u',').toStdString()
                << " and registered by nobody";
        }
    }
    for (const QString& key : table.keys()) {
        if (key.startsWith(kWindow + u'|')) {
            EXPECT_TRUE(names.contains(key.mid(kWindow.size() + 1)))
                << key.toStdString() << " is opened nowhere";
        }
    }
}

TEST_F(ReachabilityTest, TheReadmeTellsEveryListedItem) {
    QFile file(QStringLiteral(ZORM_SRC_DIR "/../README.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(file.readAll());
    const qsizetype start = readme.indexOf(QStringLiteral("\n## Not there yet\n"));
    ASSERT_GE(start, 0) << "the README has no \"Not there yet\" section";
    const qsizetype end = readme.indexOf(QStringLiteral("\n## "), start + 1);
    const QString section = readme.mid(start, end < 0 ? -1 : end - start);
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const QString name = u'"' + it.key().mid(it.key().indexOf(u'|') + 1) + u'"';
        EXPECT_TRUE(section.contains(name)) << name.toStdString() << " is not in the README";
    }
}

// The menus of the running window by object name: the menu bar's menus, the menus the window
// holds beside the bar (its popups), and every submenu of either.
void collect_built(QMenu* menu, QMap<QString, QMenu*>& menus) {
    EXPECT_FALSE(menus.contains(menu->objectName()))
        << menu->objectName().toStdString() << " is built twice";
    menus.insert(menu->objectName(), menu);
    for (QAction* a : menu->actions())
        if (QMenu* sub = a->menu()) collect_built(sub, menus);
}

QMap<QString, QMenu*> built_menus(mdi_editor_patrol& window) {
    QMap<QString, QMenu*> menus;
    QList<QMenu*> held = window.findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    for (QAction* a : window.menuBar()->actions())
        if (QMenu* m = a->menu()) {
            held.removeAll(m);
            collect_built(m, menus);
        }
    for (QMenu* popup : held) collect_built(popup, menus);
    return menus;
}

void collect_names(const MenuEntry& menu, QStringList& names) {
    names << menu.name;
    for (const MenuEntry& e : menu.children)
        if (!e.children.empty()) collect_names(e, names);
}

class BuiltMenusTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        table = unreachable_table();
    }
    // Checks the built menu against its declaration, item by item, and triggers every item.
    void check_menu(const MenuEntry& declared, const QMap<QString, QMenu*>& built) {
        SCOPED_TRACE(declared.name.toStdString());
        QMenu* menu = built.value(declared.name);
        ASSERT_NE(menu, nullptr) << "not in the window";
        EXPECT_EQ(menu->title(), declared.caption);
        const QList<QAction*> actions = menu->actions();
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(declared.children.size()));
        for (size_t i = 0; i < declared.children.size(); ++i) {
            const MenuEntry& item = declared.children[i];
            QAction* action = actions[static_cast<qsizetype>(i)];
            if (item.caption == QStringLiteral("-")) {
                EXPECT_TRUE(action->isSeparator()) << "item " << i;
            } else if (!item.children.empty()) {
                EXPECT_EQ(action->menu(), built.value(item.name)) << item.name.toStdString();
                check_menu(item, built);
            } else {
                EXPECT_EQ(action->text(), item.caption);
                const QString key = declared.name + u'|' + item.caption;
                ran.clear();
                // An item offered only in a context (the unit-ID file commands while a unit-ID
                // branch is selected) is asked here for the command bound to it.
                action->setEnabled(true);
                action->trigger();
                const QStringList reached = table.contains(key)
                                                ? QStringList()
                                                : QStringList{key + u'|' + QString::number(i)};
                EXPECT_EQ(ran, reached) << key.toStdString();
            }
        }
    }
    QMap<QString, QString> table;
    QStringList ran;  // "menu|caption|index" of each command run
};

TEST_F(BuiltMenusTest, EveryDeclaredMenuIsInTheWindowAndEachItemRunsItsCommand) {
    // Each command now only notes what it was asked for, so a trigger shows where it leads.
    for (const QString& key : all_items()) {
        const qsizetype bar = key.indexOf(u'|');
        const QString menu = key.left(bar), caption = key.mid(bar + 1);
        if (has_command(menu, caption))
            register_command(menu, caption, [this, key](int index) {
                ran << key + u'|' + QString::number(index);
            });
    }
    const QMap<QString, QMenu*> built = built_menus(*window);
    QStringList declared;
    for (const MenuEntry* m : declared_menus()) {
        collect_names(*m, declared);
        check_menu(*m, built);
    }
    for (const QString& name : built.keys())
        EXPECT_TRUE(declared.contains(name)) << name.toStdString() << " is declared nowhere";
    // The menu bar shows the declared menus in their order.
    QStringList bar;
    for (QAction* a : window->menuBar()->actions()) bar << a->menu()->objectName();
    QStringList bar_declared;
    for (const MenuEntry& m : main_menus()) bar_declared << m.name;
    EXPECT_EQ(bar, bar_declared);
}

}  // namespace
