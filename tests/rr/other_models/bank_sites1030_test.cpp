// The site frequencies of the sites-only models as rows of the bank grids.

#include "other_models_fixture.h"
#include "rr/other_models/builders.h"

// Runs create_site1030 for the sites-only models and checks the cells it leaves in the editor's
// bank grids. A test sizes the grids with lay_out_banks, fills the selection and model settings,
// adds a site with its frequencies and then calls build(), which takes a fresh context. The
// selection, tables and editor are shared between the cases of one test, so a case begins with
// restart() and lays out its grids again. One test looks at what goes into a row, the other at
// which bank and row it goes to.
class BankSitesTest : public OtherModelsTest {
  protected:
    void lay_out_banks(int rows) {
        for (FlexGrid& g : editor->convgrid) FakeBankEditor::lay_out(g, QStringList(9, "h"), rows);
    }
    // Bank numbers start at 0 and row numbers at 1. The result starts at column 1, so its entry 0
    // is the frequency cell and its entry 6 is column 7.
    QStringList row_cells(int bank, int row) {
        QStringList out;
        for (int c = 1; c <= 9; ++c) out << editor->convgrid[size_t(bank)].TextMatrix(row, c);
        return out;
    }
    void build() {
        ImportContext ctx = context();
        create_site1030(ctx);
    }
};

TEST_F(BankSitesTest, ModelCells) {
    struct Case {
        int model;
        const char* type;
        const char* flavor;
        const char* colour;
        const char* ran;
        const char* nac;
        QStringList cells;  // columns 1 to 9 of the first row
    };
    // The frequency goes in as "851.0125" and must come out with five decimals, so a builder that
    // copied the text unchanged would fail every case.
    const QString f = "851.01250";
    const Case cases[] = {
        {101, "Motorola", "", "", "RAN=", "", {f, "Metro", "AUTO/FM", "", "", "", "All", "", ""}},
        {101, "NXDN", "", "", "RAN=2", "", {f, "Metro", "D-CR", "", "", "", "All", "", ""}},
        {101, "TETRA", "", "", "", "", {f, "Metro", "TETRA", "", "", "", "All", "", ""}},
        {125, "Project 25", "", "", "", "293", {f, "Metro", "FM", "", "", "", "", "", ""}},
        {260, "DMR", "", "", "", "", {f, "Metro", "AUTO", "DMR", "Search", "", "", "", ""}},
        {260, "DMR", "", "5", "", "", {f, "Metro", "AUTO", "DMR", "5", "", "", "", ""}},
        {260,
         "NXDN",
         "Icom IDAS Type C",
         "",
         "RAN=",
         "",
         {f, "Metro", "AUTO", "IDAS", "0", "", "", "", ""}},
        {260,
         "NXDN",
         "Narrowband",
         "",
         "RAN=7",
         "",
         {f, "Metro", "AUTO", "NXDN", "7", "", "", "", ""}},
        {260,
         "Other",
         "Icom IDAS Type D",
         "",
         "RAN=",
         "",
         {f, "Metro", "AUTO", "IDAS", "", "", "", "", ""}},
        {705, "NXDN", "", "", "RAN=2", "", {f, "Metro", "AUTO/FM", "", "", "", "", "", ""}},
        {1030, "NXDN", "", "", "RAN=2", "", {f, "Metro", "NXDN-VN", "", "", "", "", "RAN", "2"}},
        {1030, "NXDN", "", "", "RAN=99", "", {f, "Metro", "NXDN-VN", "", "", "", "", "", ""}},
        {1030, "Project 25", "", "", "", "293", {f, "Metro", "P25", "", "", "", "", "P25", "293"}},
        {1030, "Project 25", "", "", "", "", {f, "Metro", "P25", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        restart();
        m.model_code = c.model;
        m.num_chan = 10;
        lay_out_banks(10);
        // Bank 0 is selected, which is why the result is read from grid 0, row 1.
        s.Combo7 = 0;
        s.option1 = 0;
        s.Text1 = "Metro";
        s.Label2[0] = c.type;
        s.Label2[1] = c.flavor;
        site("A");
        freq(0, "851.0125", "1", "", true, c.colour, c.ran, c.nac);
        build();
        EXPECT_EQ(row_cells(0, 1), c.cells) << c.model << " " << c.type << " " << c.flavor;
    }
}

TEST_F(BankSitesTest, FreeRowsAndBanks) {
    struct Case {
        // Rows 1 to taken of the starting bank are filled beforehand, so the first free row is
        // taken + 1.
        int bank, taken;
        bool multiple;
        int freqs;
        QStringList where;  // bank:row of each written frequency
        // The bank number the import ends on. In the last case bank 2 is full and multiple is on,
        // so it moves to 3, although the grids read here are 0 to 2.
        int last_bank;
    };
    const Case cases[] = {
        {2, 3, false, 2, {"2:4", "2:5"}, 2},
        {0, 9, true, 3, {"0:10", "1:1", "1:2"}, 1},
        {0, 9, false, 3, {"0:10"}, 0},
        // Past the last bank grid of the window nothing is written.
        {2, 10, true, 2, {}, 3},
    };
    for (const Case& c : cases) {
        restart();
        m.model_code = 125;
        m.num_chan = 10;
        lay_out_banks(10);
        s.Combo7 = c.bank;
        s.Check14 = c.multiple;
        s.option1 = 0;
        for (int r = 1; r <= c.taken; ++r)
            editor->convgrid[size_t(c.bank)].setTextMatrix(r, 1, "1.0");
        // Text that is no number marks a free row.
        if (c.taken < 10) editor->convgrid[size_t(c.bank)].setTextMatrix(c.taken + 1, 1, "abc");
        site("A");
        // A frequency of zero must not use up a free row, otherwise the rows expected after it
        // would shift by one.
        freq(0, "0");  // takes no row
        // These frequencies start with 8, which tells them apart from the "1.0" and "abc" placed
        // beforehand when the grids are scanned below.
        for (int i = 0; i < c.freqs; ++i) freq(0, QString::number(860 + i));
        build();
        QStringList where;
        for (int b = 0; b < 3; ++b)
            for (int r = 1; r <= 10; ++r)
                if (editor->convgrid[size_t(b)].TextMatrix(r, 1).startsWith(u'8'))
                    where << QStringLiteral("%1:%2").arg(b).arg(r);
        // For bank 0 with nine rows taken and multiple on, 860 fills row 10 and the next two go on
        // in bank 1, rows 1 and 2. With multiple off, the same start keeps only 860 and drops the
        // other two.
        EXPECT_EQ(where, c.where) << c.bank << " " << c.taken << " " << c.multiple;
        EXPECT_EQ(tables.import_bank, c.last_bank);
    }
}
