// The bulk-edit fields applied to one row an import appended.

#include "grid/bulk_fields.h"

#include "grid_fixture.h"

TEST_F(GridTest, BulkFieldsOnOneRow) {
    grid.setRows(4);
    const QString first = grid.TextMatrix(0, 1), second = grid.TextMatrix(0, 2);
    bulk_fields().by_kind[0] = {
        {first.toLower(), "on", true}, {second, "off", false}, {"No Such Column", "x", true}};
    bulk_fields().by_kind[1] = {{first, "talkgroup", true}};
    EXPECT_TRUE(g_apply_bulk_fields(&grid, 0, 2));
    EXPECT_EQ(grid.TextMatrix(2, 1), "on");
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    // Outside the grid, its kinds or its data rows nothing is written.
    struct Case {
        FlexGrid* g;
        int kind, row;
    };
    for (const Case c : {Case{nullptr, 0, 1}, Case{&grid, -1, 1}, Case{&grid, 6, 1},
                         Case{&grid, 0, 0}, Case{&grid, 0, 4}, Case{&grid, 0, -3}})
        EXPECT_FALSE(g_apply_bulk_fields(c.g, c.kind, c.row)) << c.kind << " " << c.row;
    EXPECT_EQ(grid.TextMatrix(0, 1), first);
    EXPECT_TRUE(g_apply_bulk_fields(&grid, 1, 3));
    EXPECT_EQ(grid.TextMatrix(3, 1), "talkgroup");
}
