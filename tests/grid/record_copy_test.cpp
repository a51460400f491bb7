// Channel and talkgroup grids through the record grids of the system text files and back.
#include "grid/record_copy.h"

#include "grid_fixture.h"
#include "listfiles_ui/program_session.h"
#include "support/test_sessions.h"

using namespace Qt::StringLiterals;

namespace {

// These tests copy editor grids into the record grids held by shell() and back again. SetUp lays
// out all four record grids before a test runs, one open and one save grid each for channels and
// talkgroups. A round trip fills an editor grid with distinct texts, writes it to the save grid,
// carries the cells by hand into the open grid where a file would normally stand, and loads them
// into a second grid. The data cells before and after must then be equal. The other tests cover
// the field layout, grids without keys and null grids.
class RecordCopy : public GridTest {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        ShellState& sh = shell();
        setup_conv_record_grid(10, sh.opengrid);
        setup_conv_record_grid(10, sh.savegrid);
        setup_trunk_record_grid(10, sh.topengrid);
        setup_trunk_record_grid(10, sh.tsavegrid);
    }
    // A distinct text in every data cell of rows 1 to 3, blanks and case kept.
    static void fill_distinct(FlexGrid& g) {
        // Row 2, column 5 gets " v2-5". The row and column in the text reveal swapped cells, the
        // leading blank reveals trimming, and the small letter reveals a change of case.
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c < g.Cols(); ++c)
                g.setTextMatrix(r, c, u" v"_s + QString::number(r) + u"-"_s + QString::number(c));
    }
    static QStringList data_cells(const FlexGrid& g) {
        QStringList out;
        // The header row and the row-number column are left out. Cells are listed row by row
        // without marks between rows, so two lists match only if the grids have equally many data
        // cells in the same order.
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = 1; c < g.Cols(); ++c) out << g.TextMatrix(r, c);
        return out;
    }
};

}  // namespace

TEST_F(RecordCopy, AChannelGridComesBackWithEveryColumn) {
    fill_distinct(grid);
    // Row 2 loses its key while rows 1 and 3 keep theirs, so the grid as a whole still counts as
    // filled. The row's alpha tag is checked in the save grid below.
    set_cell(2, u"Frequency"_s, QString());  // copied like any other row
    const QStringList before = data_cells(grid);
    g_write_savegrid(sessions->grid_headers, sessions->shell, &grid);
    FlexGrid& savegrid = shell().savegrid;
    EXPECT_EQ(savegrid.Rows(), grid.Rows());
    EXPECT_EQ(savegrid.Cols(), ChannelRecordGrid::kColumnCount);
    EXPECT_EQ(savegrid.TextMatrix(0, 1), QString()) << "the keys are cleared with the rest";
    EXPECT_EQ(savegrid.TextMatrix(1, 0), QString());
    EXPECT_EQ(savegrid.TextMatrix(1, ChannelRecordGrid::kSub),
              savegrid.TextMatrix(1, ChannelRecordGrid::kSubmode))
        << "the squelch code goes into both of its fields";
    EXPECT_EQ(savegrid.TextMatrix(2, ChannelRecordGrid::kName), cell(2, u"Alpha Tag"_s));
    EXPECT_TRUE(prompts.messages().isEmpty()) << "no message on a save";

    // What the reader does: the record grid's rows, then the load into a grid of old text.
    FlexGrid loaded;
    setup_grid(loaded, grid_headers(), list_settings(), settings_store());
    // The target starts with other text in it, so a column the load skipped would show up as old
    // text in the comparison.
    fill_distinct(loaded);
    loaded.setTextMatrix(1, 1, u"old"_s);
    for (int c = 1; c < ChannelRecordGrid::kColumnCount; ++c)
        for (int r = 1; r < savegrid.Rows(); ++r)
            shell().opengrid.setTextMatrix(r, c, savegrid.TextMatrix(r, c));
    g_read_opengrid(sessions->grid_headers, sessions->shell, &loaded);
    EXPECT_EQ(data_cells(loaded), before);
    // Loading must leave repainting switched on when it returns.
    EXPECT_TRUE(loaded.Redraw());
}

TEST_F(RecordCopy, ATalkgroupGridComesBackWithEveryColumn) {
    FlexGrid talkgroups;
    setup_tgrid(talkgroups, grid_headers(), list_settings(), settings_store());
    fill_distinct(talkgroups);
    // A talkgroup row without its first column is still saved, and its tag must reach the name
    // field.
    talkgroups.setTextMatrix(3, 1, QString());
    const QStringList before = data_cells(talkgroups);
    g_write_tsavegrid(sessions->grid_headers, sessions->shell, &talkgroups);
    FlexGrid& tsavegrid = shell().tsavegrid;
    EXPECT_EQ(tsavegrid.Rows(), talkgroups.Rows());
    EXPECT_EQ(tsavegrid.Cols(), TalkgroupRecordGrid::kColumnCount);
    EXPECT_EQ(tsavegrid.TextMatrix(3, TalkgroupRecordGrid::kName), talkgroups.TextMatrix(3, 2));

    FlexGrid loaded;
    setup_tgrid(loaded, grid_headers(), list_settings(), settings_store());
    fill_distinct(loaded);
    for (int c = 1; c < TalkgroupRecordGrid::kColumnCount; ++c)
        for (int r = 1; r < tsavegrid.Rows(); ++r)
            shell().topengrid.setTextMatrix(r, c, tsavegrid.TextMatrix(r, c));
    g_read_topengrid(sessions->grid_headers, sessions->shell, &loaded);
    EXPECT_EQ(data_cells(loaded), before);
    EXPECT_TRUE(loaded.Redraw() && shell().topengrid.Redraw());
}

TEST_F(RecordCopy, EveryEditorColumnHasAFieldOfItsOwn) {
    // Two columns sharing a field would lose one of them on the way through a file.
    struct Layout {
        const char* what;
        std::vector<RecordColumnHeaders> columns;
        const GridHeaderArray* headers;
    };
    const Layout layouts[] = {
        {"channels", channel_record_columns(grid_headers()), &grid_headers().channel_headers},
        {"talkgroups", talkgroup_record_columns(), &grid_headers().talkgroup_headers},
    };
    for (const Layout& l : layouts) {
        // Maps each record field to the editor header that last claimed it, so a second header
        // arriving at the same field can be detected.
        std::map<int, QString> field_of;
        for (const QString& header : *l.headers) {
            if (header.isEmpty()) continue;
            // Zero means that no header matched. Real fields are numbered from 1, which is what
            // the assertion after the search relies on.
            int field = 0;
            for (const RecordColumnHeaders& e : l.columns)
                for (const QString& h : e.headers)
                    if (h.compare(header, Qt::CaseInsensitive) == 0) field = e.column;
            ASSERT_GT(field, 0) << l.what << ": " << header.toStdString();
            // The squelch code is written to two record fields, so it is excused from the check.
            // Its field is still entered in the map, and a later header landing on it would fail.
            const bool shared_with_sq_code = header == u"SQ Code";
            if (!shared_with_sq_code) {
                EXPECT_FALSE(field_of.count(field))
                    << l.what << ": " << header.toStdString() << " shares field " << field;
            }
            field_of[field] = header;
        }
    }
}

TEST_F(RecordCopy, SquelchCodeLoadsFromItsSecondField) {
    FlexGrid& opengrid = shell().opengrid;
    // A save writes the same text to both fields, so a round trip cannot tell which one the load
    // reads. Different texts settle it: "67.0" from kSubmode wins over "100.0".
    opengrid.setTextMatrix(1, ChannelRecordGrid::kSub, u"100.0"_s);
    opengrid.setTextMatrix(1, ChannelRecordGrid::kSubmode, u"67.0"_s);
    g_read_opengrid(sessions->grid_headers, sessions->shell, &grid);
    EXPECT_EQ(cell(1, u"SQ Code"_s), u"67.0"_s);
}

TEST_F(RecordCopy, AChannelGridWithoutKeysSavesNothingAndKeepsTheRowCount) {
    set_cell(2, u"Alpha Tag"_s, u"only a tag"_s);
    FlexGrid& savegrid = shell().savegrid;
    // A row count unlike the editor grid's and a leftover text show the two effects apart: the old
    // contents are cleared, but the grid is not resized. Without the clearing, a department saved
    // earlier would remain in the record grid.
    savegrid.setRows(5);
    savegrid.setTextMatrix(1, 2, u"last department"_s);
    g_write_savegrid(sessions->grid_headers, sessions->shell, &grid);
    EXPECT_EQ(savegrid.Rows(), 5);
    EXPECT_EQ(savegrid.TextMatrix(1, 2), QString());
    EXPECT_TRUE(prompts.messages().isEmpty());

    // A talkgroup grid without talkgroups is copied all the same.
    FlexGrid talkgroups;
    setup_tgrid(talkgroups, grid_headers(), list_settings(), settings_store());
    talkgroups.setTextMatrix(2, 2, u"tag"_s);
    g_write_tsavegrid(sessions->grid_headers, sessions->shell, &talkgroups);
    EXPECT_EQ(shell().tsavegrid.TextMatrix(2, TalkgroupRecordGrid::kName), u"tag"_s);
}

TEST_F(RecordCopy, NoGridLeavesATraceLineAndTheRecordGridAlone) {
    // A null grid must return before anything is cleared, unlike a grid without keys, which
    // empties the record grid.
    shell().savegrid.setTextMatrix(1, 1, u"kept"_s);
    g_write_savegrid(sessions->grid_headers, sessions->shell, nullptr);
    g_read_opengrid(sessions->grid_headers, sessions->shell, nullptr);
    g_write_tsavegrid(sessions->grid_headers, sessions->shell, nullptr);
    g_read_topengrid(sessions->grid_headers, sessions->shell, nullptr);
    EXPECT_EQ(shell().savegrid.TextMatrix(1, 1), u"kept"_s);
    // One trace line for each of the four calls. The first is compared by its ending only, so text
    // ahead of it does not matter.
    ASSERT_EQ(shell().List1.size(), 4);
    EXPECT_TRUE(shell().List1.first().endsWith(u"g_write_savegrid no_invoer"_s));
}
