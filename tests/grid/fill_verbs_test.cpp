// Fill down, number series and tone series.
#include "grid/fill_verbs.h"

#include <functional>

#include "app/program_sessions.h"
#include "grid/alpha_tools.h"
#include "grid/find_replace.h"
#include "grid/grid_columns.h"
#include "grid_fixture.h"
#include "listfiles_ui/program_session.h"

using namespace Qt::StringLiterals;

namespace {

// Checks the verbs that fill a selection from its first cells, and what they report to the
// sessions they are handed. A test writes cells by header, makes a selection, calls a verb with a
// set of sessions and the grid, then reads a column back as one text joined with "|". The
// selection lives in the grid itself, so it has to be set before the verb runs. Change marks land
// in the list settings and traces of a missing grid in the shell, which is why sessions are passed
// along with the grid.
class FillVerbs : public GridTest {
  protected:
    // Selects rows first..last of the column under header, the cursor on the first.
    void select(const QString& header, int first, int last) {
        // The cursor is the fixed end of the selection and setRowSel moves the other end, so the
        // cursor goes first. The upward test relies on this when it passes 5 and 4.
        go_to(first, header);
        grid.setRowSel(last);
    }
    QString column(const QString& header, int first, int last) const {
        QStringList out;
        for (int r = first; r <= last; ++r) out << cell(r, header);
        return out.join(u'|');
    }
};

}  // namespace

TEST_F(FillVerbs, FillDownCopiesTheFirstVisibleCellIntoTheVisibleRows) {
    // The change mark is kept per system: the fill must set slot 2, which is checked at the end.
    list_settings().current_system = 2;
    for (int r = 3; r <= 8; ++r) {
        set_cell(r, u"Mode"_s, u"m"_s + QString::number(r));
        set_cell(r, u"SQ Mode"_s, u"s"_s + QString::number(r));
    }
    // Height 0 hides a row. Row 3 opens the selection but is hidden, so row 4 becomes the source:
    // m4 goes to rows 5, 7 and 8, while rows 3 and 6 keep m3 and m6.
    grid.setRowHeight(3, 0);
    grid.setRowHeight(6, 0);
    grid.setColWidth(col_of(u"SQ Mode"_s), 0);  // hidden columns are filled all the same
    select(u"Mode"_s, 3, 8);
    // With two columns selected each one copies its own source cell, so the second column gets s4
    // and not m4.
    grid.setColSel(col_of(u"SQ Mode"_s));
    g_fill_down(grid_sessions_for_test(), &grid);
    EXPECT_EQ(column(u"Mode"_s, 3, 8), u"m3|m4|m4|m6|m4|m4"_s);
    EXPECT_EQ(column(u"SQ Mode"_s, 3, 8), u"s3|s4|s4|s6|s4|s4"_s);
    EXPECT_EQ(grid.selection(), (FlexRange{3, col_of(u"Mode"_s), 8, col_of(u"SQ Mode"_s)}));
    EXPECT_EQ(list_settings().system_changed[2], -1);
}

TEST_F(FillVerbs, FillDownLeavesProtectedColumnsAndUpwardSelectionsAlone) {
    // After this rename col_of would no longer find "Mode" and would record a failure, so the
    // cells below are addressed by number: 4 is the renamed column, 5 is "SQ Mode".
    grid.setTextMatrix(0, col_of(u"Mode"_s), u"index"_s);
    grid.setTextMatrix(1, 4, u"i1"_s);
    set_cell(1, u"SQ Mode"_s, u"FM"_s);
    grid.set_cursor(1, 4);
    grid.setRowSel(3);
    grid.setColSel(5);
    g_fill_down(grid_sessions_for_test(), &grid);
    EXPECT_EQ(grid.TextMatrix(2, 4), QString()) << "an \"index\" column is never filled";
    // Protection works per column: the neighbour in the same selection is still filled.
    EXPECT_EQ(cell(3, u"SQ Mode"_s), u"FM"_s);

    set_cell(5, u"SQ Mode"_s, u"CTCSS"_s);
    select(u"SQ Mode"_s, 5, 4);
    g_fill_down(grid_sessions_for_test(), &grid);
    EXPECT_EQ(cell(4, u"SQ Mode"_s), QString()) << "a selection dragged upwards fills nothing";
}

TEST_F(FillVerbs, NumberSeriesContinueTheTrailingNumber) {
    struct Case {
        const char* start;
        const char* below;   // the cell under the start cell, before the fill
        const char* filled;  // rows 1 to 4 afterwards
    };
    // The step comes from the first two cells when both are plain numbers and the second is
    // larger: 12 and 15 give 3, so 18 and 21 follow. Otherwise it is 1, and 15 over 12 overwrites
    // the 12 with 16. The new number is written without leading zeros, so CH007 leads to CH8. In
    // 1999999 only the last six digits count up: 999999 becomes 1000000 behind the first 1, giving
    // 11000000. An empty start cell counts from 1, but spaces or a text without a number start
    // nothing.
    const Case cases[] = {
        {"", "", "1|2|3|4"},
        {"Unit 7", "", "Unit 7|Unit 8|Unit 9|Unit 10"},
        {"Unit 7", "Unit 9", "Unit 7|Unit 8|Unit 9|Unit 10"},  // no leading numbers: step 1
        {"12", "15", "12|15|18|21"},
        {"15", "12", "15|16|17|18"},
        {"1", "2.5", "1|2.5|4|5.5"},  // a step with decimals writes them
        {"CH007", "", "CH007|CH8|CH9|CH10"},
        {"1999999", "", "1999999|11000000|11000001|11000002"},
        {"Fire", "x", "Fire|x||"},
        {"   ", "x", "   |x||"},
        {"Unit 7  ", "", "Unit 7  |Unit 8|Unit 9|Unit 10"},
    };
    for (const Case& c : cases) {
        // Rows 3 and 4 must be empty again for each case: the "Fire" result ends in two empty
        // cells, which text left by an earlier case would spoil.
        g_clear_grid(&grid);
        list_settings().unsaved_changes = 0;
        set_cell(1, u"Alpha Tag"_s, QString::fromLatin1(c.start));
        set_cell(2, u"Alpha Tag"_s, QString::fromLatin1(c.below));
        select(u"Alpha Tag"_s, 1, 4);
        g_fill_series(grid_sessions_for_test(), &grid);
        EXPECT_EQ(column(u"Alpha Tag"_s, 1, 4), QString::fromLatin1(c.filled)) << c.start;
        // The grid must end up shown and drawing in the cases that write nothing too.
        EXPECT_TRUE(grid.Visible() && grid.Redraw()) << c.start;
    }
}

TEST_F(FillVerbs, SeriesEndOnTheLastRowAndCountHiddenRows) {
    set_cell(1, u"NumberTag"_s, u"5"_s);
    // Unlike a fill down, a series does not skip hidden rows: row 2 takes 6, so row 3 gets 7.
    grid.setRowHeight(2, 0);
    select(u"NumberTag"_s, 1, 3);
    g_fill_series(grid_sessions_for_test(), &grid);
    EXPECT_EQ(column(u"NumberTag"_s, 1, 3), u"5|6|7"_s);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(list_settings().unsaved_changes, 1);
}

TEST_F(FillVerbs, SeriesNeedOneColumnAndACurrentGrid) {
    set_cell(1, u"Alpha Tag"_s, u"A1"_s);
    set_cell(1, u"SQ Code"_s, u"67.0"_s);
    // Both series verbs have to refuse twice: first a selection two columns wide, then a valid one
    // while no grid is current.
    for (auto verb : {g_fill_series, g_fill_tone_series}) {
        select(u"Alpha Tag"_s, 1, 3);
        grid.setColSel(col_of(u"Alpha Tag"_s) + 1);
        verb(grid_sessions_for_test(), &grid);
        go_to(1, u"SQ Code"_s);
        grid.setRowSel(3);
        // The grid is still passed as an argument, yet the verb must do nothing while the state
        // names no current grid. It is put back below for the next verb of the loop.
        grid_state().current_grid = nullptr;
        verb(grid_sessions_for_test(), &grid);
        grid_state().current_grid = &grid;
    }
    // Two empty rows read back as "|" per column, so "||" means that neither column was touched.
    EXPECT_EQ(column(u"Alpha Tag"_s, 2, 3) + column(u"SQ Code"_s, 2, 3), u"||"_s);
}

// A series walks the table of its start code's kind: a NAC of octal digits starts none.
TEST_F(FillVerbs, ToneSeriesWalkTheToneTablesToTheirEnd) {
    using K = SquelchKind;
    struct Case {
        SquelchKind kind;
        const char* start;
        const char* filled;  // rows 1 to 4; rows 2 to 4 start as "x"
        const char* modes;
    };
    // A series stops where its table ends: 250.3 is followed by 254.1 and nothing more, so rows 3
    // and 4 keep "x" and their old mode. An empty start begins at the top with 67.0, writing the
    // start row as well. The last case shows that the digits of a tone are not enough when the
    // cell carries no kind.
    const Case cases[] = {
        {K::None, "", "67.0|69.3|71.9|74.4", "CTCSS|CTCSS|CTCSS|CTCSS"},
        {K::Ctcss, "250.3", "250.3|254.1|x|x", "CTCSS|CTCSS|P25|P25"},
        {K::Dcs, "743", "743|754|x|x", "DCS|DCS|P25|P25"},
        {K::Dcs, "023", "023|025|026|031", "DCS|DCS|DCS|DCS"},
        {K::Nac, "023", "023|x|x|x", "P25|P25|P25|P25"},
        {K::Search, "Search", "Search|x|x|x", "P25|P25|P25|P25"},
        {K::Nac, "293", "293|x|x|x", "P25|P25|P25|P25"},
        {K::None, "250.3", "250.3|x|x|x", "P25|P25|P25|P25"},
    };
    for (const Case& c : cases) {
        // P25 in all four rows shows which ones the series reached, since those change to CTCSS or
        // DCS, the start row included.
        for (int r = 1; r <= 4; ++r) set_cell(r, u"SQ Mode"_s, u"P25"_s);
        set_code(1, c.kind, QString::fromLatin1(c.start));
        for (int r = 2; r <= 4; ++r) set_cell(r, u"SQ Code"_s, u"x"_s);
        select(u"SQ Code"_s, 1, 4);
        g_fill_tone_series(grid_sessions_for_test(), &grid);
        EXPECT_EQ(column(u"SQ Code"_s, 1, 4), QString::fromLatin1(c.filled)) << c.start;
        EXPECT_EQ(column(u"SQ Mode"_s, 1, 4), QString::fromLatin1(c.modes)) << c.start;
        // In the Nac and Search cases the series does not get to row 2, so there is no kind to
        // compare there.
        if (c.kind == K::Dcs || c.kind == K::Ctcss) {
            EXPECT_EQ(code_kind(2), c.kind) << c.start;
        }
        EXPECT_TRUE(grid.Visible() && grid.Redraw());
    }
}

// A squelch code filled down keeps its kind: every row it reaches takes the mode of that kind,
// whatever its own mode would make of the digits. A NAC of octal digits stays a NAC.
TEST_F(FillVerbs, FillDownGivesASquelchCodeItsKindAndTheModeOfIt) {
    // Both rounds use the digits 023, so only the kind stored with the cell can decide which mode
    // the rows get.
    for (const auto& [kind, mode] :
         {std::pair{SquelchKind::Dcs, "DCS"}, {SquelchKind::Nac, "P25"}}) {
        set_cell(1, u"SQ Mode"_s, QString::fromLatin1(mode));
        set_code(1, kind, u"023"_s);
        // The target rows start with five different modes, empty among them, and all have to give
        // way to the mode of the copied kind.
        const char* modes[] = {"", "All", "CTCSS", "P25", "RAN"};
        for (int r = 2; r <= 6; ++r) set_cell(r, u"SQ Mode"_s, QString::fromLatin1(modes[r - 2]));
        select(u"SQ Code"_s, 1, 6);
        g_fill_down(grid_sessions_for_test(), &grid);
        EXPECT_EQ(column(u"SQ Code"_s, 1, 6), u"023|023|023|023|023|023"_s);
        const QString m = QString::fromLatin1(mode);
        EXPECT_EQ(column(u"SQ Mode"_s, 1, 6), QStringList(6, m).join(u'|'));
        for (int r = 2; r <= 6; ++r) EXPECT_EQ(code_kind(r), kind) << r;
    }
}

// A verb marks the list of the sessions it is given and traces a missing grid into their shell:
// a second program's verbs leave the first program's list and trace alone.
TEST_F(FillVerbs, VerbsChangeOnlyTheSessionsTheyAreGiven) {
    // A second program with sessions of its own works on the first program's grid, so any mark or
    // trace in the wrong place shows up in the final two checks.
    ProgramSessions other;
    load_grid_headers(other.grid_headers);
    const GridSessions theirs = ::grid_sessions(other);
    const std::pair<const char*, std::function<void(FlexGrid*)>> verbs[] = {
        {"g_fill_down", [&](FlexGrid* g) { g_fill_down(theirs, g); }},
        {"g_replace_in_column",
         [&](FlexGrid* g) {
             // Into a mode the column's list holds: a text it does not hold is refused.
             g_replace_in_column(other.list, other.shell, g, u"Mode"_s, u"a"_s, u"AM"_s);
         }},
        {"g_copy_alpha", [&](FlexGrid* g) { g_copy_alpha(theirs, g); }},
    };
    for (const auto& [routine, verb] : verbs) {
        other.list.settings.unsaved_changes = 0;
        // One set of cells serves all three verbs: "a" over "x" in Mode for the fill and the
        // replacement, and a frequency beside an empty tag for the copy.
        set_cell(1, u"Mode"_s, u"a"_s);
        set_cell(2, u"Mode"_s, u"x"_s);
        set_cell(1, u"Frequency"_s, u"151.0000"_s);
        set_cell(1, grid_headers().tag_column, QString());
        select(u"Mode"_s, 1, 2);
        verb(&grid);
        EXPECT_EQ(other.list.settings.unsaved_changes, 1) << routine;
        // The second call passes no grid, and the trace line must name the routine that was
        // called.
        verb(nullptr);
        // This has to be an ASSERT: last() may not be called on an empty list.
        ASSERT_FALSE(other.shell.List1.isEmpty()) << routine;
        EXPECT_TRUE(
            other.shell.List1.last().endsWith(QString::fromLatin1(routine) + u" no_invoer"_s))
            << other.shell.List1.last().toStdString();
    }
    EXPECT_EQ(list_settings().unsaved_changes, 0);
    EXPECT_TRUE(shell().List1.isEmpty());
}
