// Marking what is unsaved in the settings a model function is given.

#include "core/list_settings.h"

#include <gtest/gtest.h>

namespace {

// Slot 0 counts as no selection here: the store is marked as unsaved, but no system is. The same
// holds for numbers outside the table.
TEST(ListSettingsTest, MarkingTheCurrentSystemMarksTheStoreAndASelectedSystem) {
    const struct {
        int current_system;
        bool marked;
    } cases[] = {{0, false},
                 {5, true},
                 {ListSettings::kSystemSlots - 1, true},
                 {ListSettings::kSystemSlots, false},
                 {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current_system);
        ListSettings s;
        s.current_system = c.current_system;
        mark_current_system_changed(s);
        EXPECT_EQ(s.unsaved_changes, 1);
        int changed = 0;
        // Counting the -1 entries of the whole table also catches a mark set in a wrong slot.
        for (int v : s.system_changed) changed += v == -1;
        EXPECT_EQ(changed, c.marked ? 1 : 0);
        // The slot is read only for rows with a valid index, since -1 cast to size_t would reach
        // far outside the table.
        if (c.marked) {
            EXPECT_EQ(s.system_changed[size_t(c.current_system)], -1);
        }
    }
}

TEST(ListSettingsTest, MarkingSystemsMarksEachOneInTheTableAndNothingForNone) {
    ListSettings s;
    mark_systems_changed(s, {});
    EXPECT_EQ(s.unsaved_changes, 0);
    // Unlike the current system, slot 0 is marked when it is listed. The two numbers outside the
    // table are skipped, which leaves two marks from four entries.
    mark_systems_changed(s, {0, 7, ListSettings::kSystemSlots, -2});
    EXPECT_EQ(s.unsaved_changes, 1);
    EXPECT_EQ(s.system_changed[0], -1);
    EXPECT_EQ(s.system_changed[7], -1);
    int changed = 0;
    for (int v : s.system_changed) changed += v == -1;
    EXPECT_EQ(changed, 2);
}

TEST(ListSettingsTest, FreshSettingsAreTheProgramsOwnEditionAndModel) {
    const ListSettings s;
    EXPECT_EQ(s.edition_name, kEditionName);
    EXPECT_EQ(s.model_code, kModelCode);
    EXPECT_EQ(s.options.size(), ListSettings::kOptionCount);
    EXPECT_EQ(settings_key_path(QString()), QStringLiteral("Software\\Merrow\\") + kEditionName);
}

}  // namespace
