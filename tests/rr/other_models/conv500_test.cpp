// Conventional frequencies appended to the channel grid of the 500 group's main window.

#include "other_models_fixture.h"
#include "rr/other_models/builders.h"

// Checks what maak_detemp500 appends to a channel grid: the cells of a new row, the scan-list
// column with its side effects on the window, and the stop at the channel limit. Each test walks a
// table of cases. A case calls setup(), adjusts the selection, adds list rows with conv() and runs
// build(), then reads the result from grid1, qtext and check2, which the window holds by address,
// and from the recorded calls and prompts. setup() is an ordinary method, not the framework's
// hook, so a case that left it out would run on the state of the one before.
class Conv500Test : public OtherModelsTest {
  protected:
    void setup() {
        restart();
        m.model_code = 0;
        m.channel_limit = 100;
        // Fifteen headers, because row_cells() reads as far as column 15. With no data rows the
        // grid holds its header alone, so the first frequency lands in row 1.
        FakeBankEditor::lay_out(grid1, QStringList(15, "h"), 0);
        w.add_grid(EditorMember::grid1, 0, &grid1);
        qtext = {};
        // Both arrays outlive a case and must be emptied here: in ScanLists the case that writes
        // "C" to qtext[2] is followed by one that expects it blank.
        check2 = {};
        for (int k = 0; k < 20; ++k) {
            // The window's index runs ten ahead of the array's, so qtext[2] is the text the window
            // knows as 12, while check2 keeps the same index on both sides.
            w.add_text(EditorMember::qtext, k + 10, &qtext[size_t(k)]);
            w.add_value(EditorMember::Check2, k, &check2[size_t(k)]);
        }
        // Stands in for the window's own verb and records its arguments, which lets a test see
        // that the bulk step ran once, with kind 0, on the row just added.
        w.verbs.g_apply_bulk_fields = [this](FlexGrid*, int kind, int row) {
            calls << QStringLiteral("bulk %1 %2").arg(kind).arg(row);
        };
    }
    void build() {
        ImportContext ctx = context();
        maak_detemp500(ctx);
    }
    // Columns 1 to 5 and 15 of a row.
    QStringList row_cells(int r) const {
        QStringList out;
        for (int c : {1, 2, 3, 4, 5, 15}) out << grid1.TextMatrix(r, c);
        return out;
    }
    FlexGrid grid1;
    std::array<QString, 20> qtext;
    std::array<int, 20> check2{};
};

TEST_F(Conv500Test, RowCells) {
    const QString d16 = "North Fire Disp.";
    const QString d17 = "North Fire Disp 2";
    const QString d70 = QString("Station ").repeated(9).left(70);
    // Descriptions are QString because some are built at run time; the three flags go to Check3,
    // Check5 and Check7 in that order.
    struct Case {
        QString desc;
        const char* alpha;
        bool spaces, short_tag, upper;
        const char* mode;
        const char* tone;
        QStringList cells;  // columns 1 to 5 and 15
    };
    const QString f = "460.1000";
    // The mode id decides column 15: 1, 2, 3 and 4 give FM, AUTO, AM and NFM, and 6 or an empty id
    // gives AUTO. A tag of 16 characters stays whole; one of 17 loses its blanks if Check3 is set
    // and is cut to 16 in either case, so "North Fire Disp 2" becomes "NorthFireDisp2" or,
    // upper-cased without Check3, "NORTH FIRE DISP " with its last blank kept.
    const Case cases[] = {
        {"Fire", "", false, false, false, "1", "CSQ", {f, "Fire", "", "SEARCH", "", "FM"}},
        {"Fire",
         "",
         false,
         false,
         false,
         "2",
         "100.0 PL",
         {f, "Fire", "", "CTCSS", "100.0", "AUTO"}},
        {"Fire", "", false, false, false, "3", "293 NAC", {f, "Fire", "", "P25", "293", "AM"}},
        {"Fire", "", false, false, false, "4", "754 DPL", {f, "Fire", "", "DCS", "754", "NFM"}},
        // A NAC beginning with a letter reads as no number.
        {"Fire", "", false, false, false, "6", "F7E NAC", {f, "Fire", "", "", "", "AUTO"}},
        {"Fire", "", false, false, false, "", "136.5PL", {f, "Fire", "", "", "", "AUTO"}},
        {"Fire", "", false, false, false, "", "", {f, "Fire", "", "", "", "AUTO"}},
        {"Fire", "", false, false, false, "", "5 CC", {f, "Fire", "", "", "", "AUTO"}},
        {"Fire", "", false, false, false, "", "2 RAN", {f, "Fire", "", "", "", "AUTO"}},
        {"Fire",
         "",
         false,
         false,
         false,
         "",
         "999.9 PL",
         {f, "Fire", "", "CTCSS", "999.9", "AUTO"}},
        {d16, "", true, false, false, "", "", {f, d16, "", "", "", "AUTO"}},
        {d17, "", true, false, false, "", "", {f, "NorthFireDisp2", "", "", "", "AUTO"}},
        {d17, "", false, false, true, "", "", {f, "NORTH FIRE DISP ", "", "", "", "AUTO"}},
        {d70, "", true, false, false, "", "", {f, "StationStationSt", "", "", "", "AUTO"}},
        {d17,
         "Fire Dispatch A1",
         true,
         true,
         false,
         "",
         "",
         {f, "Fire Dispatch A1", "", "", "", "AUTO"}},
        {d17, "", true, true, false, "", "", {f, "NorthFireDisp2", "", "", "", "AUTO"}},
    };
    for (const Case& c : cases) {
        setup();
        s.Check3 = c.spaces;
        s.Check5 = c.short_tag;
        s.Check7 = c.upper;
        s.option2 = -1;  // no scan-list choice
        conv("460.1000", c.desc, c.alpha, "", c.tone, {}, c.mode);
        build();
        // An assertion that ends the test, since the cell checks below need row 1 to exist.
        ASSERT_EQ(grid1.Rows(), 2) << c.desc.toStdString() << " " << c.tone;
        EXPECT_EQ(row_cells(1), c.cells) << c.desc.toStdString() << " " << c.tone;
        EXPECT_EQ(calls, (QStringList{"bulk 0 1"}));
        EXPECT_EQ(editor->calls, (QStringList{"count_objects"}));
    }
}

TEST_F(Conv500Test, ScanLists) {
    struct Case {
        int option;
        int bank;
        bool rename;
        const char* group;
        const char* column3;
        QStringList window_calls;
    };
    // Option 0 copies Label5 as it stands. Option 2 writes a minus and the bank index plus one, so
    // bank 1 gives "-2" and no bank, -1, gives "-0". Option 1 writes the group's place in the
    // import table: "C" is third, hence "-3".
    const Case cases[] = {
        {0, 0, false, "B", "-1-3", {"count_objects"}},
        {2, 1, false, "B", "-2", {"count_objects"}},
        {2, -1, false, "B", "-0", {"count_objects"}},
        {1, 0, false, "C", "-3", {"count_objects"}},
        {1, 0, true, "C", "-3", {"Command11_Click 4", "count_objects"}},
        // A group past the counted twenty, or none, leaves the column alone.
        {1, 0, true, "U", "", {"count_objects"}},
    };
    for (const Case& c : cases) {
        setup();
        s.option2 = c.option;
        s.Combo7 = c.bank;
        s.Label5 = "-1-3";
        s.check8[4] = c.rename;
        // Fills places 1 to 21 with "A" to "U", one more than the twenty that count, so that "U"
        // is present in the table and still finds no scan list.
        for (int k = 1; k <= 21; ++k)
            tables.import_group_table.set({k, 1}, QString(QChar(u'A' + k - 1)));
        const int r = conv("460.1000", "Fire", "", "");
        s.ListView3.set(r, lv3::kSubcatCat, c.group);
        build();
        EXPECT_EQ(grid1.TextMatrix(1, 3), c.column3) << c.option << " " << c.group;
        EXPECT_EQ(editor->calls, c.window_calls) << c.option << " " << c.group;
        // The tick alone is not enough: the case with group "U" has it too, and must leave both
        // the name and the check box untouched.
        const bool named = c.rename && QString(c.group) == u"C";
        EXPECT_EQ(qtext[2], named ? "C" : "") << c.option << " " << c.group;
        EXPECT_EQ(check2[2], named ? 1 : 0) << c.option << " " << c.group;
    }
}

// The limit is compared with the row count, header included: at a limit of 10, a grid of 9 rows
// takes one more. Three of the four list rows are checked, so two are left out; the unchecked one
// is missing from that count.
TEST_F(Conv500Test, FullGridPassesTheRestOverAndSaysHowMany) {
    struct Case {
        int limit, rows;  // rows of the grid before, header included
        int imported;
        QStringList message;
    };
    const Case cases[] = {
        {10,
         9,
         1,
         {"Import incomplete, left out: 2 frequency(ies) past the channel limit of 10 rows."}},
        {10, 5, 3, {}},
        {10,
         10,
         0,
         {"Import incomplete, left out: 3 frequency(ies) past the channel limit of 10 rows."}},
    };
    for (const Case& c : cases) {
        setup();
        m.channel_limit = c.limit;
        grid1.setRows(c.rows);
        for (int r = 1; r < c.rows; ++r) grid1.setTextMatrix(r, 1, "155.0000");
        conv("460.1000", "A", "", "");
        conv("460.2000", "Unchecked", "", "", {}, {}, {}, {}, {}, false);
        conv("460.3000", "B", "", "");
        conv("460.4000", "C", "", "");
        build();
        EXPECT_EQ(grid1.Rows(), c.rows + c.imported) << c.rows;
        // Row numbers start at 0 with the header, so the old row count is the index of the first
        // appended row. When nothing was imported that row does not exist.
        if (c.imported > 0) {
            EXPECT_EQ(grid1.TextMatrix(c.rows, 1), "460.1000") << c.rows;
        }
        // Drawing has to be on again after the build, including when the grid was full from the
        // start.
        EXPECT_TRUE(grid1.Redraw());
        EXPECT_EQ(prompts.messages(), c.message) << c.rows;
    }
}
