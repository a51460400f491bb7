// The card list grid through its verbs and the signal they give, and its watch over a card
// folder under the test's folder.

#include "card_ui/card_list_grid.h"

#include <gtest/gtest.h>

#include <functional>

#include "card_fixture.h"
#include "core_ui/list_view_helpers.h"

namespace {

// Holds a grid of three known rows and a count of its edited signals. The tests call fill again
// whenever they need the rows and the count back at their start.
class CardListGridTest : public CardTest {
  protected:
    void SetUp() override {
        CardTest::SetUp();
        grid.setColumnCount(3);
        fill();
        QObject::connect(&grid, &CardListGrid::edited, [this] { ++edits; });
    }
    // Lists 1, 2 and 4 named "One", "Two" and "Four".
    void fill() {
        // Number 3 is left out on purpose: the tests need a gap to show a number that no row has.
        grid.clear();
        for (const auto& [number, name] :
             {std::pair{1, "One"}, std::pair{2, "Two"}, std::pair{4, "Four"}})
            add_listitem(&grid, card_list_key(number),
                         {QString(), QString::fromLatin1(name), new_list_file_name(number)});
        // Reset last, so a signal given while the rows are cleared and added is not counted as an
        // edit of the test.
        edits = 0;
    }
    QStringList names() const {
        QStringList out;
        for (int i = 0; i < grid.topLevelItemCount(); ++i) out << grid.topLevelItem(i)->text(1);
        return out;
    }

    CardListGrid grid{nullptr};
    int edits = 0;
};

TEST_F(CardListGridTest, EachVerbChangesTheRowsAndSaysSo) {
    struct Case {
        const char* name;
        std::function<void(CardListGrid&)> verb;
        QStringList names;
        // How often edited is given. A move past the top counts once though the order stays the
        // same, while a null row counts as nothing done.
        int edits;
    } cases[] = {
        {"down",
         [](CardListGrid& g) { g.move_row(g.topLevelItem(0), 1); },
         {"Two", "One", "Four"},
         1},
        {"up past the top",
         [](CardListGrid& g) { g.move_row(g.topLevelItem(0), -1); },
         {"One", "Two", "Four"},
         1},
        {"no row", [](CardListGrid& g) { g.move_row(nullptr, 1); }, {"One", "Two", "Four"}, 0},
        {"checked removed",
         [](CardListGrid& g) {
             // Ticking the row and removing it must together give one signal, not two.
             g.topLevelItem(1)->setCheckState(0, Qt::Checked);
             g.remove_checked();
         },
         {"One", "Four"},
         1},
        {"a column set",
         [](CardListGrid& g) { g.set_column(1, "Same"); },
         {"Same", "Same", "Same"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill();
        c.verb(grid);
        EXPECT_EQ(names(), c.names);
        EXPECT_EQ(edits, c.edits);
    }
    // Ticking all three rows is one edit, not one per row.
    fill();
    grid.check_all();
    EXPECT_EQ(count_checked_listitems(&grid), 3);
    EXPECT_EQ(edits, 1);
}

TEST_F(CardListGridTest, RowsAreFoundByNumberAndTheirTextsGoBack) {
    ASSERT_NE(grid.row_of(4), nullptr);
    EXPECT_EQ(grid.row_of(4)->text(1), "Four");
    EXPECT_EQ(grid.row_of(3), nullptr);
    grid.setCurrentItem(grid.row_of(2));
    EXPECT_EQ(grid.selected_row(), grid.row_of(2));

    QTreeWidgetItem* two = grid.row_of(2);
    const QStringList before = grid.texts_of(two);
    EXPECT_EQ(before, QStringList({"", "Two", "f_000002.hpd"}));
    // Changes the item directly, as an edit to be undone. Neither this nor show_texts may give the
    // edited signal, which the zero count at the end checks.
    two->setText(1, "Changed");
    grid.show_texts(two, before);
    EXPECT_EQ(grid.texts_of(two), before);
    EXPECT_EQ(edits, 0);
}

// Three numbers show the rule: 1 has a row, 5 has no row but a file on the card when it was read,
// and 3 has neither and is free.
TEST_F(CardListGridTest, ANumberIsTakenByARowOrByAFileOfTheCardAsLastRead) {
    const QString folder = card("card", kInfo536) + "/BCDx36HP";
    put_list(folder, "f_000005.hpd");
    // Must follow put_list, because the grid goes by the files present at this reading.
    grid.took_reading(lists(folder));
    EXPECT_TRUE(grid.number_taken(1, new_list_file_name(1)));
    EXPECT_TRUE(grid.number_taken(5, new_list_file_name(5)));
    EXPECT_FALSE(grid.number_taken(3, new_list_file_name(3)));
    // What the window writes itself it may write again without a question.
    put_list(folder, "f_000003.hpd");
    // The file appeared after the reading, so without this call the grid would not know it as the
    // window's own. With it, may_overwrite agrees and no message is shown.
    grid.wrote_file(lists(folder), "f_000003.hpd");
    EXPECT_TRUE(grid.may_overwrite(lists(folder), "f_000003.hpd", "Three"));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

}  // namespace
