// Alpha tags from key values, the "UID:" prefix, justification and letter case.
#include "grid/alpha_tools.h"

#include "grid_fixture.h"
#include "listfiles_ui/program_session.h"
#include "support/test_sessions.h"

using namespace Qt::StringLiterals;

namespace {

// Column c of rows 1 to 3 of any grid, as one text.
QString rows_of(const FlexGrid& g, int c) {
    return g.TextMatrix(1, c) + u'|' + g.TextMatrix(2, c) + u'|' + g.TextMatrix(3, c);
}

}  // namespace

// g_copy_alpha makes the tag from the row's key: a frequency gets " MHz" behind it, a talkgroup
// "ID:" in front and a unit ID "UID:". A tag of a single blank already counts as filled and is
// kept, and a row without a key stays without a tag.
TEST_F(GridTest, CopyAlphaFillsEmptyTagsFromEachKindOfKey) {
    FlexGrid talkgroups, units;
    setup_tgrid(talkgroups, grid_headers(), list_settings(), settings_store());
    setup_ugrid(units, grid_headers(), list_settings(), settings_store());
    struct Case {
        FlexGrid* grid;
        const char* what;
        const char* expected;  // tags of rows 1 to 3
    };
    // Row 1: a key and no tag; row 2: a key and a tag of one blank; row 3: no key.
    set_cell(1, u"Frequency"_s, u"146.5200"_s);
    set_cell(2, u"Frequency"_s, u"155.0000"_s);
    set_cell(2, u"Alpha Tag"_s, u" "_s);
    // In both grids column 1 is the key and column 2 the tag. The channel grid has its tag in
    // column 2 as well, so one rows_of() call fits all three cases.
    for (FlexGrid* g : {&talkgroups, &units}) {
        g->setTextMatrix(1, 1, u"1234"_s);
        g->setTextMatrix(2, 1, u"99"_s);
        g->setTextMatrix(2, 2, u" "_s);
    }
    const Case cases[] = {
        {&grid, "channels", "146.5200 MHz| |"},
        {&talkgroups, "talkgroups", "ID:1234| |"},
        {&units, "unit IDs", "UID:1234| |"},
    };
    // The change is noted under the current system's index, so system_changed[8] is the entry that
    // has to become -1.
    list_settings().current_system = 8;
    for (const Case& c : cases) {
        g_copy_alpha(grid_sessions_for_test(), c.grid);
        EXPECT_EQ(rows_of(*c.grid, 2), QString::fromLatin1(c.expected)) << c.what;
        EXPECT_TRUE(c.grid->Redraw()) << c.what;
    }
    EXPECT_EQ(list_settings().system_changed[8], -1);

    // A tag column without any key column: nothing changes and drawing stays on.
    FlexGrid tags_only;
    tags_only.setCols(3);
    tags_only.setRows(3);
    tags_only.setTextMatrix(0, 1, u"Name"_s);
    tags_only.setTextMatrix(0, 2, u"Alpha Tag"_s);
    tags_only.setTextMatrix(1, 1, u"x"_s);
    g_copy_alpha(grid_sessions_for_test(), &tags_only);
    EXPECT_EQ(tags_only.TextMatrix(1, 2), QString());
    EXPECT_TRUE(tags_only.Redraw());
}

TEST_F(GridTest, UidPrefixesGoOnAndComeOffOncePerCall) {
    FlexGrid units;
    setup_ugrid(units, grid_headers(), list_settings(), settings_store());
    // The prefix is matched with its case and taken off once. "uid:7" is not recognised and
    // becomes "UID:uid:7"; "UID:Main" is left alone on adding, so removing turns it into "Main";
    // "UID:UID:x" loses one prefix only. "Gate" has no unit ID, so adding skips it.
    const char* const tags[] = {"uid:7", "UID:Main", "", "UID:UID:x", "UID:", "Gate"};
    const char* const ids[] = {"1", "2", "3", "4", "5", ""};
    for (int i = 0; i < 6; ++i) {
        units.setTextMatrix(i + 1, 1, QString::fromLatin1(ids[i]));
        units.setTextMatrix(i + 1, 2, QString::fromLatin1(tags[i]));
    }
    auto tag_list = [&] {
        QStringList out;
        for (int r = 1; r <= 6; ++r) out << units.TextMatrix(r, 2);
        return out.join(u'|');
    };
    g_add_uid_prefix(grid_sessions_for_test(), &units);
    EXPECT_EQ(tag_list(), u"UID:uid:7|UID:Main|UID:|UID:UID:x|UID:|Gate"_s);
    g_remove_uid_prefix(grid_sessions_for_test(), &units);
    EXPECT_EQ(tag_list(), u"uid:7|Main||UID:x||Gate"_s);

    // The channel grid has no "Unit ID" column: nothing changes.
    set_cell(1, u"Alpha Tag"_s, u"Tag"_s);
    g_add_uid_prefix(grid_sessions_for_test(), &grid);
    EXPECT_EQ(cell(1, u"Alpha Tag"_s), u"Tag"_s);
}

TEST_F(GridTest, AlignmentPadsInTheJustifyWidthAndKeepsALongName) {
    struct Case {
        int mode;
        const char* text;
        QString expected;
    };
    // The width is 30. Centring puts half of the free room in front and adds nothing behind: for
    // "ABC" that is (30 - 3) / 2 = 13 blanks, and 15 for an empty text. Right alignment puts all
    // of it in front, 27 blanks for "ABC". Blanks inside the text stay.
    const Case cases[] = {
        {kAlignTrim, "  Fire   Dept  ", u"Fire   Dept"_s},
        {kAlignCenter, "", QString(15, u' ')},
        {kAlignRight, "", QString(30, u' ')},
        {kAlignCenter, "  ABC ", QString(13, u' ') + u"ABC"_s},
        {kAlignRight, "ABC", QString(27, u' ') + u"ABC"_s},
        // Longer than the width: left whole, without the two blanks in front.
        {kAlignCenter, nullptr, QString(40, u'n')},
        {kAlignRight, nullptr, QString(40, u'n')},
        {kAlignTrim, nullptr, QString(40, u'n')},  // trimming cuts nothing
        {3, " x ", u" x "_s},                      // no such mode
    };
    for (const Case& c : cases) {
        set_cell(1, u"Alpha Tag"_s,
                 c.text ? QString::fromLatin1(c.text) : u"  "_s + QString(40, u'n'));
        g_align_text(grid_sessions_for_test(), &grid, u"Alpha Tag"_s, c.mode);
        EXPECT_EQ(cell(1, u"Alpha Tag"_s), c.expected) << c.mode << " " << (c.text ? c.text : "40");
    }
    g_align_text(grid_sessions_for_test(), &grid, u"Comments"_s, kAlignTrim);
    EXPECT_TRUE(grid.Redraw());
}

TEST_F(GridTest, CaseModesRewriteEveryTagOrTheSelectedTags) {
    // Proper case also lowers the letters after the first. Alternating case goes by position and
    // counts the blank: in "scanner one" the blank is at position 7 from 0, so the o at 8 is upper
    // case again.
    const struct {
        int mode;
        const char* text;
        const char* expected;
    } cases[] = {
        {kCaseUpper, "Fire dept", "FIRE DEPT"},
        {kCaseLower, "Fire DEPT", "fire dept"},
        {kCaseProper, "FIRE DEPT north", "Fire Dept North"},
        {kCaseAlternate, "scanner one", "ScAnNeR OnE"},
    };
    for (const auto& c : cases) {
        set_cell(3, u"Alpha Tag"_s, QString::fromLatin1(c.text));
        g_case_alpha(grid_sessions_for_test(), &grid, c.mode);
        EXPECT_EQ(cell(3, u"Alpha Tag"_s), QString::fromLatin1(c.expected)) << c.text;
    }

    for (int r = 1; r <= 3; ++r) set_cell(r, u"Alpha Tag"_s, u"ab"_s);
    go_to(2, u"Alpha Tag"_s);
    // The cursor is on row 2, so the selection covers rows 2 and 3, and row 1 has to keep its
    // small letters.
    grid.setRowSel(3);
    g_case_alpha_selection(grid_sessions_for_test(), &grid, kCaseUpper);
    EXPECT_EQ(rows_of(grid, col_of(u"Alpha Tag"_s)), u"ab|AB|AB"_s);

    // Into the next column, in another column, or dragged upwards: nothing changes.
    grid.setColSel(col_of(u"Alpha Tag"_s) + 1);
    g_case_alpha_selection(grid_sessions_for_test(), &grid, kCaseLower);
    go_to(1, u"Mode"_s);
    g_case_alpha_selection(grid_sessions_for_test(), &grid, kCaseLower);
    // The cursor is on row 3 and the selection ends at row 1, a drag upwards. Lower case is asked
    // for because it would turn the "AB" of rows 2 and 3 back into "ab".
    go_to(3, u"Alpha Tag"_s);
    grid.setRowSel(1);
    g_case_alpha_selection(grid_sessions_for_test(), &grid, kCaseLower);
    EXPECT_EQ(rows_of(grid, col_of(u"Alpha Tag"_s)), u"ab|AB|AB"_s);
}
