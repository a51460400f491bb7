#include "editors/department_sets.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A set is made once, and only for a department number the list may hold: a second load of
// the controls keeps what the first set holds.
TEST(DepartmentSets, ASetIsMadeOnceInsideTheDepartmentsAListHolds) {
    DepartmentSets sets;
    EXPECT_FALSE(sets.add(-1, 20));
    EXPECT_FALSE(sets.add(21, 20));
    EXPECT_TRUE(sets.add(20, 20));
    EXPECT_TRUE(sets.add(0, 20));
    ASSERT_TRUE(sets.set_text(0, &DepartmentValues::name, "Fire"));
    EXPECT_FALSE(sets.add(0, 20));
    EXPECT_EQ(sets.values(0)->name, "Fire");
    EXPECT_EQ(sets.values(21), nullptr);
    EXPECT_EQ(sets.all().size(), 2u);
}

// A change reports a change only when there is a set and its value differs, so that the
// record and the panel follow no change that did not happen.
TEST(DepartmentSets, AChangeIsReportedOnlyWhenAValueChanged) {
    DepartmentSets sets;
    sets.add(3, 20);
    struct Case {
        const char* what;
        std::function<bool()> change;
        bool changed;
    };
    const Case cases[] = {
        {"name", [&] { return sets.set_text(3, &DepartmentValues::name, "Police"); }, true},
        {"same name", [&] { return sets.set_text(3, &DepartmentValues::name, "Police"); }, false},
        {"no set", [&] { return sets.set_text(4, &DepartmentValues::name, "Police"); }, false},
        {"latitude", [&] { return sets.set_text(3, &DepartmentValues::latitude, "0.00"); }, false},
        {"avoid", [&] { return sets.set_avoid(3, true); }, true},
        {"same avoid", [&] { return sets.set_avoid(3, true); }, false},
        {"avoid, no set", [&] { return sets.set_avoid(5, true); }, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.change(), c.changed) << c.what;
    EXPECT_EQ(sets.values(3)->name, "Police");
    EXPECT_TRUE(sets.values(3)->avoid);
    EXPECT_FALSE(sets.has(4));
}

// A list takes only an entry it offers; one it lacks changes nothing.
TEST(DepartmentSets, AListTakesOnlyAnEntryItOffers) {
    DepartmentSets sets;
    sets.add(1, 20);
    EXPECT_TRUE(sets.select_choice(1, false, "7"));
    EXPECT_FALSE(sets.select_choice(1, false, "100"));
    EXPECT_FALSE(sets.select_choice(1, true, "7"));
    EXPECT_TRUE(sets.select_choice(1, true, filter_choices().last()));
    EXPECT_FALSE(sets.select_choice(2, false, "7"));
    EXPECT_EQ(sets.values(1)->quick_key, "7");
    EXPECT_EQ(sets.values(1)->filter, filter_choices().last());
    EXPECT_TRUE(sets.set_filter_shown(1, true));
    EXPECT_FALSE(sets.set_filter_shown(2, true));
    EXPECT_TRUE(sets.values(1)->filter_shown);
}

}  // namespace
