// The site frequencies of a 96-family bank as rows of its channel grid.

#include "other_models_fixture.h"
#include "rr/other_models/builders.h"

// Checks how create_site96 places a site's frequencies in the channel grid of the selected bank.
// One table of cases varies the system type and the frequency filters, and compares the filled
// rows, the chk_cc value and the editor calls. The grid and the chk_cc slot are prepared first,
// then the editor is bound, the selection is filled and the builder runs.
TEST_F(OtherModelsTest, BankSites96) {
    struct Case {
        const char* type;
        bool primary, alternate, all;
        // The row number is part of the text because EDACS leaves gaps. A frequency with channel
        // number n lands in row n + 1: number 5 gives row 6 and number 1 gives row 2. Motorola
        // fills rows from 1 in list order.
        QStringList rows;  // "row:frequency:name:kind" of the filled rows
        // Expected to be 1 for the Motorola cases with primary on, and 0 for Motorola with only
        // all on and for EDACS even with primary on.
        int chk_cc;
    };
    const Case cases[] = {
        {"Motorola", true, false, false, {"1:851.1:Metro:MOT", "2:851.3:Metro:MOT"}, 1},
        {"Motorola",
         true,
         true,
         false,
         {"1:851.1:Metro:MOT", "2:851.2:Metro:MOT", "3:851.3:Metro:MOT"},
         1},
        {"Motorola",
         false,
         false,
         true,
         {"1:851.1:Metro:MOT", "2:851.2:Metro:MOT", "3:851.3:Metro:MOT", "4:851.4:Metro:MOT"},
         0},
        {"Motorola",
         true,
         false,
         true,
         {"1:851.1::MOT", "2:851.2::MOT", "3:851.3::MOT", "4:851.4::MOT"},
         1},
        {"EDACS",
         true,
         false,
         false,
         {"2:851.1::EDACS", "4:851.3::EDACS", "5:851.4::EDACS", "6:851.2::EDACS"},
         0},
    };
    for (const Case& c : cases) {
        restart();
        m.model_code = 96;
        FakeBankEditor::lay_out(editor->convgrid[1], {"f", "n", "k"}, 10);
        // Starts at 0, so a 1 after the build can only come from the builder.
        editor->values[{EditorMember::chk_cc, 1}] = 0;
        w = EditorMembers{};
        editor->bind(w);
        s.Combo7 = 1;
        s.CboSystem = "Metro";
        s.Label2[0] = c.type;
        s.check8[0] = c.primary;
        s.check8[1] = c.alternate;
        s.check8[3] = c.all;
        site("A");
        freq(0, "851.1", "1", "d");
        // The channel numbers run 1, 5, 3, 4, out of order on purpose, so placing by number and
        // placing by list order give different rows. The last field is what the filters look at:
        // "d" passes primary, "a" passes alternate, and the empty one gets through only with all,
        // except for EDACS, which takes the four of them with primary alone.
        freq(0, "851.2", "5", "a");
        freq(0, "851.3", "3", "d");
        freq(0, "851.4", "4", "");
        ImportContext ctx = context();
        create_site96(ctx);
        QStringList rows;
        const FlexGrid& g = editor->convgrid[1];
        // Empty rows are skipped but the row number is kept, so a frequency in the wrong row shows
        // up as a difference.
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.TextMatrix(r, 1).isEmpty())
                rows << QStringLiteral("%1:%2:%3:%4")
                            .arg(r)
                            .arg(g.TextMatrix(r, 1), g.TextMatrix(r, 2), g.TextMatrix(r, 3));
        EXPECT_EQ(rows, c.rows) << c.type << c.primary << c.alternate << c.all;
        EXPECT_EQ((editor->values[{EditorMember::chk_cc, 1}]), c.chk_cc) << c.type;
        // The list must match exactly, so leeg_status runs once and no other editor call is
        // recorded.
        EXPECT_EQ(editor->calls, QStringList{"leeg_status"});
    }
}

TEST_F(OtherModelsTest, BankSites96CountsAndDuplicates) {
    m.model_code = 96;
    FakeBankEditor::lay_out(editor->convgrid[0], {"f", "n", "k"}, 60);
    editor->convgrid[0].setTextMatrix(5, 1, "860.0000");  // already in the grid
    s.Combo7 = 0;
    s.CboSystem = "Metro";
    s.Label2[0] = "Motorola";
    site("A");
    freq(0, "860.0000");
    // With the duplicate this makes 60 frequencies, from 851.0000 up in steps of 0.025, enough to
    // go past the last row the builder fills.
    for (int i = 0; i < 59; ++i) freq(0, QString::number(851 + i * 0.025, 'f', 4));
    ImportContext ctx = context();
    create_site96(ctx);
    // The duplicate is counted: the next frequency lands in row 2.
    EXPECT_EQ(editor->convgrid[0].TextMatrix(1, 1), "");
    EXPECT_EQ(editor->convgrid[0].TextMatrix(2, 1), "851.0000");
    // Frequency i of the loop lands in row i + 2, so row 49 holds i = 47: 851 + 47 * 0.025 =
    // 852.175. Row 50 stays empty although the grid has room for it.
    EXPECT_EQ(editor->convgrid[0].TextMatrix(49, 1), "852.1750");
    EXPECT_EQ(editor->convgrid[0].TextMatrix(50, 1), "");
    // The count covers the frequencies offered, not the rows written, so it includes the duplicate
    // and those past row 49.
    EXPECT_EQ(tables.site_freq_count, 60);
    // No bank: nothing is written, the refusals are counted, leeg_status still runs.
    restart();
    s.Combo7 = -1;
    s.Label2[0] = "Motorola";
    site("A");
    freq(0, "851.0");
    ImportContext none = context();
    create_site96(none);
    // One frequency gives three refused cells, as many as the columns a written row fills:
    // frequency, name and kind.
    EXPECT_EQ(tables.refused_grid_cells, 3);
    EXPECT_EQ(editor->calls, QStringList{"leeg_status"});
}
