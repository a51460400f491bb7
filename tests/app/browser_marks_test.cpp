// Every browser verb that changes the records of a system marks that system red in the
// browser, from the verb on, through clicks and rebuilds, until File > Save writes its list;
// the saved file differs from the one opened by what the verb changed. A verb that changes no
// record (a copy, a sort, a paste refused, a question answered No) marks nothing, and the list
// saves to the bytes it was opened from.

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <map>

#include "app_fixture.h"
#include "browser/unsaved_marks.h"

namespace {

// Two lists, each a copy of the same fixture: systems 1 (conventional) and 2 (trunked) in
// list 1, 3 (conventional) and 4 (trunked) in list 2, so that a department or a site can go
// into another system of its kind.
class BrowserMarksTest : public AppTest {
  public:
    void SetUp() override {
        AppTest::SetUp();
        for (const char* folder : {"first", "second"}) {
            paths << copy_fixture(kFixture, tmp_path(QString::fromLatin1(folder)));
            open_list(paths.last());
        }
        ASSERT_TRUE(browser().contains(QStringLiteral("SYS-004")));
        opened = read_bytes(paths[0]);
        ASSERT_EQ(red_systems(), QStringList());
    }

    static NodeTree& browser() { return shell().TreeView2; }

    void open_list(const QString& path) {
        prompts.answer_file(path);
        run("mnu_file", "Open HPD File");
    }
    void run(const char* menu, const char* caption) {
        QAction* a = window->menu_action(QString::fromLatin1(menu), QString::fromLatin1(caption));
        ASSERT_NE(a, nullptr) << menu << " / " << caption;
        ASSERT_TRUE(a->isEnabled()) << menu << " / " << caption;
        a->trigger();
    }
    void popup(const char* caption) { run("mnu_ppop_tree", caption); }
    // The answer to the next question a verb asks.
    void answer(MsgAnswer a) { prompts.answer(a); }
    // The browser's rebuild button.
    void rebuild() {
        auto* b = window->findChild<QPushButton*>(QStringLiteral("Command6_<>"));
        ASSERT_NE(b, nullptr);
        b->click();
    }

    // The systems the browser draws red, in browser order.
    QStringList red_systems() const {
        QStringList red;
        browser().for_each([&](TreeNode* n) {
            if (n->key.startsWith(QLatin1String("SYS-")) &&
                drawn_fore(n->key) == unsaved_mark_colour())
                red << n->key;
        });
        return red;
    }

    static inline const QString kFixture = QStringLiteral("listfiles/round_trip.hpd");
    QStringList paths;  // of list 1 and list 2
    QByteArray opened;  // the bytes of either, as opened
};

QStringList file_lines(const QByteArray& bytes) {
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QString tag_of(const QString& line) {
    return line.section(u'\t', 0, 0);
}

// The lines of which one file holds more than the other, sorted: a file holds the same record
// line more than once (two objects with the same rectangle), so where a line went is not told.
QStringList more_lines(const QStringList& of, const QStringList& than) {
    std::map<QString, int> left;
    for (const QString& line : than) ++left[line];
    QStringList more;
    for (const QString& line : of)
        if (left[line]-- <= 0) more << line;
    std::sort(more.begin(), more.end());
    return more;
}

// The record starting head and every line after it that belongs to it: up to the next record
// of its level or above (a system's, a site's or a department's).
QStringList block(const QStringList& lines, const QString& head) {
    const auto level = [](const QString& line) {
        static const QStringList systems{"Conventional", "Trunk"};
        static const QStringList parts{"Site", "C-Group", "T-Group"};
        const QString tag = tag_of(line);
        return systems.contains(tag) ? 0 : parts.contains(tag) ? 1 : 2;
    };
    QStringList out;
    for (const QString& line : lines) {
        if (out.isEmpty() && !line.startsWith(head)) continue;
        if (!out.isEmpty() && level(line) <= level(out.first())) break;
        out << line;
    }
    EXPECT_FALSE(out.isEmpty()) << head.toStdString();
    return out;
}

// What a paste copies of a block: every record the store models, but a site's band plan (a
// pasted site has none); the records kept as read beside them stay with the source.
QStringList pasted(const QStringList& lines) {
    static const QStringList left{"AreaState", "Rectangle", "BandPlan_Mot", "BandPlan_P25"};
    QStringList out;
    for (const QString& line : lines)
        if (!left.contains(tag_of(line))) out << line;
    std::sort(out.begin(), out.end());
    return out;
}

QStringList sorted(QStringList lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

// What a save after a verb writes beside the file as opened.
struct Change {
    QStringList more;  // sorted
    QStringList less;  // sorted
};

struct BrowserVerb {
    const char* name;
    std::function<void(BrowserMarksTest&)> act;  // chooses the nodes and runs the verb
    int list;                                    // the list saved and read back
    QStringList red;                             // the systems red after the verb
    // The lines the save changes, from the lines opened; none: the same bytes.
    std::function<Change(const QStringList&)> change;
    bool unsaved = !red.isEmpty();  // the store unsaved after the verb
};

void PrintTo(const BrowserVerb& v, std::ostream* os) {
    *os << v.name;
}

// Clicks node, then runs the popup item caption.
std::function<void(BrowserMarksTest&)> on(const char* node, const char* caption) {
    return [node, caption](BrowserMarksTest& t) {
        t.click_row(QString::fromLatin1(node));
        t.popup(caption);
    };
}
// Copies the node from by the popup item copy, then pastes into the node into by paste.
std::function<void(BrowserMarksTest&)> copy_paste(const char* from, const char* copy,
                                                  const char* into, const char* paste) {
    return [=](BrowserMarksTest& t) {
        on(from, copy)(t);
        on(into, paste)(t);
    };
}
// Clicks node, then answers a the question the popup item caption asks.
std::function<void(BrowserMarksTest&)> asked(const char* node, const char* caption, MsgAnswer a) {
    return [=](BrowserMarksTest& t) {
        t.click_row(QString::fromLatin1(node));
        t.answer(a);
        t.popup(caption);
    };
}
// Clicks node, then runs the menu item caption of menu.
std::function<void(BrowserMarksTest&)> menu_on(const char* node, const char* menu,
                                               const char* caption) {
    return [=](BrowserMarksTest& t) {
        t.click_row(QString::fromLatin1(node));
        t.run(menu, caption);
    };
}
std::function<Change(const QStringList&)> adds(const char* head) {
    return [head](const QStringList& f) { return Change{pasted(block(f, head)), {}}; };
}
std::function<Change(const QStringList&)> removes(const char* head) {
    return [head](const QStringList& f) { return Change{{}, sorted(block(f, head))}; };
}
std::function<Change(const QStringList&)> adds_line(const char* line) {
    return [line](const QStringList&) { return Change{{QString::fromLatin1(line)}, {}}; };
}

const BrowserVerb kVerbs[] = {
    // The verbs that change a system.
    {"PasteSystem",
     copy_paste("SYS-003", "Copy System", "FAV-001", "Paste System"),
     1,
     {"SYS-005"},
     adds("Conventional\t")},
    {"PasteDepartmentIntoAnotherSystem",
     copy_paste("GRP-999-001-000", "Copy Department", "SYS-003", "Paste Department"),
     2,
     {"SYS-003"},
     adds("C-Group\t\t\tDispatch")},
    {"PasteDepartmentIntoItsOwnSystem",
     copy_paste("GRP-999-003-001", "Copy Department", "SYS-003", "Paste Department"),
     2,
     {"SYS-003"},
     adds("C-Group\t\t\tEMS, North")},
    {"PasteSiteIntoAnotherSystem",
     copy_paste("SIT-002-001", "Copy Site", "SYS-004", "Paste Site"),
     2,
     {"SYS-004"},
     adds("Site\t\t\tNorth Tower")},
    {"DeleteDepartment",
     on("GRP-999-003-001", "Delete Department"),
     2,
     {"SYS-003"},
     removes("C-Group\t\t\tEMS, North")},
    {"DeleteSite",
     asked("SIT-004-002", "Delete Site", MsgAnswer::Yes),
     2,
     {"SYS-004"},
     removes("Site\t\t\tSouth Tower")},
    // The system is gone: nothing to mark, but its list no longer is its file.
    {"DeleteSystem",
     asked("SYS-003", "Delete System", MsgAnswer::Yes),
     2,
     {},
     removes("Conventional\t"),
     true},
    {"NewDepartment",
     menu_on("SYS-003", "mnu_add1", "New Department"),
     2,
     {"SYS-003"},
     adds_line("C-Group\tCGroupId=0\tAgencyId=0\tDepartment: 2\tOff\t0.000000\t-00.000000\t0.0\t"
               "Circle\tOff\tGlobal")},
    {"NewSite",
     menu_on("SYS-004", "mnu_add1", "New Site"),
     2,
     {"SYS-004"},
     adds_line("Site\tSiteId=0\tTrunkId=0\tA New Site\tOff\t00.000000\t-00.000000\t0.0\tAUTO\t"
               "Standard\tWide\tCircle\tOff\t500\tAuto\t9\tOff\tSrch\tGlobal")},
    {"NewConventionalSystem",
     menu_on("FAV-002", "mnu_add1", "New Conventional System"),
     2,
     {"SYS-005"},
     adds_line("Conventional\t\tStateId=0\tNew System\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t"
               "400\tAuto\t8")},
    {"NewTrunkSystem",
     menu_on("FAV-002", "mnu_add1", "New P25 Trunk System"),
     2,
     {"SYS-005"},
     adds_line("Trunk\t\tStateId=0\tNew System\tOff\t\tP25Standard\tOff\tOff\tAuto\tIgnore\tSrch\t"
               "Off\tOff\t0\tOff\tOff\tAnalog\tOff")},

    // The verbs that change no record.
    {"CopySystem", on("SYS-001", "Copy System"), 1, {}, {}},
    {"CopyDepartment", on("GRP-999-001-000", "Copy Department"), 1, {}, {}},
    {"CopySite", on("SIT-002-001", "Copy Site"), 1, {}, {}},
    {"PasteTrunkDepartmentIntoConventionalSystem",
     copy_paste("GRP-999-002-000", "Copy Department", "SYS-001", "Paste Department"),
     1,
     {},
     {}},
    {"PasteConventionalDepartmentIntoTrunkSystem",
     copy_paste("GRP-999-001-000", "Copy Department", "SYS-002", "Paste Department"),
     1,
     {},
     {}},
    {"PasteSiteIntoConventionalSystem",
     copy_paste("SIT-002-001", "Copy Site", "SYS-001", "Paste Site"),
     1,
     {},
     {}},
    {"DeleteSiteAnsweredNo", asked("SIT-002-002", "Delete Site", MsgAnswer::No), 1, {}, {}},
    {"DeleteSystemAnsweredNo", asked("SYS-001", "Delete System", MsgAnswer::No), 1, {}, {}},
    {"NoSort", menu_on("SYS-002", "mnu_tree_sort", "No Sort"), 1, {}, {}},
    {"SortByName", menu_on("SYS-002", "mnu_tree_sort", "Sort By Name"), 1, {}, {}},
    {"SortBySystemType", menu_on("SYS-002", "mnu_tree_sort", "Sort By SystemType"), 1, {}, {}},
    {"SortByQuickKey", menu_on("SYS-002", "mnu_tree_sort", "Sort By QuickKey"), 1, {}, {}},
    {"SortSitesByName", menu_on("SIT-002-002", "mnu_browser", "Sort Sites By Name"), 1, {}, {}},
    {"HighlightChangedSystems", menu_on("SYS-001", "mnu_highlight", "Changed Systems"), 1, {}, {}},
    {"HighlightGroups", menu_on("SYS-001", "mnu_highlight", "Groups"), 1, {}, {}},
    // A new list holds no system yet: nothing to mark, and the list written is the same.
    {"NewFavourite", menu_on("FAV-001", "mnu_add1", "New Favourite"), 1, {}, {}, true},
};

class BrowserVerbTest : public BrowserMarksTest,
                        public ::testing::WithParamInterface<BrowserVerb> {};

TEST_P(BrowserVerbTest, MarksWhatItChangedUntilItsListIsSaved) {
    const BrowserVerb& verb = GetParam();
    const QString list_node = QStringLiteral("FAV-00") + QString::number(verb.list);
    verb.act(*this);
    EXPECT_EQ(red_systems(), verb.red) << "just after the verb";
    EXPECT_EQ(list_settings().unsaved_changes, verb.unsaved ? 1 : 0);
    click_row(QStringLiteral("SYS-002"));
    EXPECT_EQ(red_systems(), verb.red) << "after a click";
    rebuild();
    EXPECT_EQ(red_systems(), verb.red) << "after a rebuild";

    click_row(list_node);
    run("mnu_file", "Save HPD File");
    EXPECT_EQ(red_systems(), QStringList()) << "after the save";
    click_row(QStringLiteral("SYS-001"));
    rebuild();
    EXPECT_EQ(red_systems(), QStringList()) << "after a click and a rebuild past the save";

    const QByteArray saved = read_bytes(paths[verb.list - 1]);
    if (!verb.change) {
        EXPECT_TRUE(same_bytes(saved, opened));
        return;
    }
    const QStringList before = file_lines(opened), after = file_lines(saved);
    const Change expected = verb.change(before);
    EXPECT_EQ(more_lines(after, before), expected.more);
    EXPECT_EQ(more_lines(before, after), expected.less);
}

INSTANTIATE_TEST_SUITE_P(EveryVerb, BrowserVerbTest, ::testing::ValuesIn(kVerbs),
                         [](const auto& info) { return std::string(info.param.name); });

// A system removed while red takes its mark with it: the next system given its number, from a
// list opened later, is drawn black.
TEST_F(BrowserMarksTest, ARemovedSystemLeavesNoMarkToTheNextOfItsNumber) {
    const struct {
        const char* name;
        const char* node;     // clicked before the removal
        const char* caption;  // of the popup item that removes
    } removals[] = {{"Delete System", "SYS-003", "Delete System"},
                    {"Close HPD File", "FAV-002", "Close HPD File"}};
    for (const auto& r : removals) {
        SCOPED_TRACE(r.name);
        copy_paste("GRP-999-001-000", "Copy Department", "SYS-003", "Paste Department")(*this);
        ASSERT_EQ(red_systems(), QStringList{"SYS-003"});
        asked(r.node, r.caption, MsgAnswer::Yes)(*this);
        EXPECT_FALSE(browser().contains(QStringLiteral("SYS-003")));
        EXPECT_EQ(red_systems(), QStringList());

        open_list(copy_fixture(kFixture, tmp_path(QStringLiteral("again ") + r.name)));
        ASSERT_TRUE(browser().contains(QStringLiteral("SYS-003")));
        EXPECT_EQ(red_systems(), QStringList());
        prompts.clear();
        answer(MsgAnswer::Yes);  // to close without saving
        run("mnu_file", "Close All");
        for (const QString& path : paths) open_list(path);
    }
}

}  // namespace
