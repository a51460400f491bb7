// A list session's document is made of that session's parts, and the program's one session,
// which the windows reach, is apart from a session a test or a model caller owns.

#include "listfiles/list_session.h"

#include <gtest/gtest.h>

#include "listfiles/list_file_sink.h"
#include "listfiles/record_changes.h"
#include "listfiles_ui/program_session.h"
#include "support/test_env.h"

namespace {

class ListSessionTest : public ZormTest {};

// The systems each marking tells its session's list files of.
class ListSessionMarkSink : public ListFileSink {
  public:
    std::vector<std::vector<int>> changed;
    void systems_changed(const std::vector<int>& systems) override { changed.push_back(systems); }
};

TEST_F(ListSessionTest, TheDocumentIsMadeOfTheSessionsOwnParts) {
    ListSession own;
    const ListDocument doc = own.document();
    EXPECT_EQ(&doc.settings, &own.settings);
    EXPECT_EQ(&doc.store, &own.store);
    EXPECT_EQ(&doc.lists, &own.lists);
    EXPECT_EQ(&doc.files, &own.files);

    doc.settings.current_system = 3;
    mark_current_system_changed(doc.settings);
    EXPECT_EQ(own.settings.system_changed[3], -1);
    EXPECT_EQ(list_settings().unsaved_changes, 0) << "the program's session is another";
}

// A window given its session marks that one and repaints through its list files; the
// program's one session is left alone.
TEST_F(ListSessionTest, AGivenSessionIsTheOneMarkedAndItsListFilesTold) {
    ListSession own;
    ListSessionMarkSink own_sink;
    own.files.sink = &own_sink;
    ListSessionMarkSink held_sink;
    list_files().sink = &held_sink;

    own.settings.current_system = 5;
    mark_current_system_changed(own);
    mark_current_system_changed(own);  // already marked: no second repaint
    mark_systems_changed(own, {2, 7});
    EXPECT_EQ(own.settings.unsaved_changes, 1);
    EXPECT_EQ(own.settings.system_changed[5], -1);
    EXPECT_EQ(own.settings.system_changed[2], -1);
    EXPECT_EQ(own.settings.system_changed[7], -1);
    EXPECT_EQ(own_sink.changed, (std::vector<std::vector<int>>{{5}, {2, 7}}));

    EXPECT_EQ(list_settings().unsaved_changes, 0);
    EXPECT_EQ(list_settings().system_changed[5], 0);
    EXPECT_TRUE(held_sink.changed.empty());
    list_files().sink = nullptr;
}

TEST_F(ListSessionTest, TheWindowsAccessorsReachTheProgramsOneSession) {
    ListSession& s = list_session();
    EXPECT_EQ(&list_settings(), &s.settings);
    EXPECT_EQ(&store(), &s.store);
    EXPECT_EQ(&list_tables(), &s.lists);
    EXPECT_EQ(&list_files(), &s.files);
    EXPECT_EQ(&document().settings, &s.settings);

    list_settings().current_system = 4;
    mark_current_system_changed();
    mark_systems_changed({9});
    EXPECT_EQ(s.settings.unsaved_changes, 1);
    EXPECT_EQ(s.settings.system_changed[4], -1);
    EXPECT_EQ(s.settings.system_changed[9], -1);

    // A fresh program starts a fresh session.
    start_fresh_program();
    EXPECT_EQ(list_settings().unsaved_changes, 0);
    EXPECT_EQ(list_settings().system_changed[4], 0);
}

// A verb that changed whole records marks the systems still there and repaints them; a system
// it removed is left unmarked, so the next one given its number starts unmarked; a change
// that belongs to no system still leaves the store unsaved.
TEST_F(ListSessionTest, ChangedRecordsMarkTheSystemsStillThereAndTheStoreUnsaved) {
    ListSession own;
    ListSessionMarkSink sink;
    own.files.sink = &sink;
    own.store.tv_data.add(QString(), QStringLiteral("SYS-002"), QStringLiteral("SIN,x"));
    own.settings.system_changed[7] = -1;  // marked, then removed

    mark_records_changed(own.document(), {2, 7});
    EXPECT_EQ(own.settings.unsaved_changes, 1);
    EXPECT_EQ(own.settings.system_changed[2], -1);
    EXPECT_EQ(own.settings.system_changed[7], 0);
    EXPECT_EQ(sink.changed, (std::vector<std::vector<int>>{{2}}));

    ListSession other;
    other.files.sink = &sink;
    mark_records_changed(other.document(), {});
    EXPECT_EQ(other.settings.unsaved_changes, 1);
    EXPECT_EQ(sink.changed.size(), 1U);
}

}  // namespace
