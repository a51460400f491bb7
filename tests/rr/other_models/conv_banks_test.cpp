// Conventional frequencies into the bank grids of the bank models: the starting channel, the
// walk over free rows and banks, the tag, and the mode and squelch cells found by header.

#include <map>

#include "other_models_fixture.h"
#include "rr/other_models/builders.h"

// Runs maak_detemp against three fake bank grids and checks where each frequency lands and what is
// written beside it. A test calls setup() for the model, bank and starting channel, then
// lay_out_banks(), which must follow because it fills the grids of the editor in use, then adds
// list rows with conv() and calls build(). written() reports the rows taken, cells() the filled
// columns of one row by header text. The headers matter as much as the data: the builder finds its
// mode and squelch columns through them, so the same list row gives different cells under another
// layout.
class ConvBanksTest : public OtherModelsTest {
  protected:
    // Begins with the two columns every layout here has; ModeAndSquelchCells drops them with
    // mid(2) and puts them back when it lays out the grid.
    static QStringList all_headers() {
        return {"Frequency", "Name",    "Mode",    "Tone",   "TSQL", "DTCS",      "CTCSS",   "DCS",
                "PL/DPL",    "SQ Mode", "SQ Code", "P25NAC", "NXDN", "DMR Color", "DMR Slot"};
    }
    void lay_out_banks(const QStringList& headers, int rows = 10) {
        for (FlexGrid& g : editor->convgrid) FakeBankEditor::lay_out(g, headers, rows);
    }
    // Ten channels counted from 0 match the ten rows lay_out_banks() makes by default, so channel
    // 0 is row 1 and channel 9 is row 10. The tests work out their expected rows from this.
    void setup(int model, const QString& start, int bank = 0) {
        restart();
        m.model_code = model;
        m.num_chan = 10;
        m.num_offs = 1;
        m.tag_width = 16;
        s.option1 = 0;
        s.Combo7 = bank;
        s.Text9 = start;
    }
    void build() {
        ImportContext ctx = context();
        maak_detemp(ctx);
    }
    // bank:row of every row of the fake banks whose frequency starts with "4".
    QStringList written() const {
        // Relies on the test data: imported frequencies begin with 4 and rows filled beforehand
        // hold 155.0, so the latter drop out of the result.
        QStringList out;
        for (int b = 0; b < 3; ++b)
            for (int r = 1; r < editor->convgrid[size_t(b)].Rows(); ++r)
                if (editor->convgrid[size_t(b)].TextMatrix(r, 1).startsWith(u'4'))
                    out << QStringLiteral("%1:%2").arg(b).arg(r);
        return out;
    }
    // The non-empty cells of a row by header, the frequency aside.
    std::map<QString, QString> cells(int bank, int row) const {
        const FlexGrid& g = editor->convgrid[size_t(bank)];
        std::map<QString, QString> out;
        // Starts at column 2 to skip the frequency. Empty cells are left out, so comparing the
        // whole map also catches a cell that was written but should have stayed blank.
        for (int c = 2; c < g.Cols(); ++c)
            if (!g.TextMatrix(row, c).isEmpty()) out[g.TextMatrix(0, c)] = g.TextMatrix(row, c);
        return out;
    }
};

TEST_F(ConvBanksTest, StartingChannel) {
    struct Case {
        const char* text;
        const char* normalised;
        const char* first;  // bank:row of the first frequency, "" for none
    };
    // The text is rounded and reduced by the ten channels, then written back to the box: "23"
    // becomes 3, which is row 4, and "10" becomes 0, which is row 1. "99999999999" ends at 10, one
    // past the last channel, which would be row 11, so nothing is placed.
    const Case cases[] = {
        {"-3", "1", "0:2"},  // num_offs, then reduced
        {"23", "3", "0:4"},
        {"abc", "0", "0:1"},
        {"2.5", "2", "0:3"},  // halves to the even number
        {"3.5", "4", "0:5"},
        {"10", "0", "0:1"},
        // Too large to reduce: the last channel, so the bank is full at once.
        {"99999999999", "10", ""},
    };
    for (const Case& c : cases) {
        setup(125, c.text);
        lay_out_banks({"Frequency", "Name"});
        conv("460.1000", "Fire", "", "");
        build();
        EXPECT_EQ(s.Text9, c.normalised) << c.text;
        // An empty list has no first element to take, and the overlarge number does give an empty
        // list.
        const QStringList w = written();
        EXPECT_EQ(w.isEmpty() ? QString() : w.first(), c.first) << c.text;
    }
}

TEST_F(ConvBanksTest, FreeRowsAndBanks) {
    struct Case {
        const char* what;
        int bank;
        const char* start;
        bool multiple;
        int taken;  // rows 1 to taken of the chosen bank hold a frequency
        int items;
        QStringList where;
        int last_bank;
    };
    // Start 8 is row 9, so three items fill rows 9 and 10 and the third goes to bank 1, row 1, if
    // Check14 is set, or is dropped if not. Start 3 in bank 1 is row 4, but rows 1 to 5 are taken,
    // so the first free one is 6.
    const Case cases[] = {
        {"next bank from row 1", 0, "8", true, 0, 3, {"0:9", "0:10", "1:1"}, 1},
        {"full bank ends the pass", 0, "8", false, 0, 3, {"0:9", "0:10"}, 0},
        {"taken rows passed over", 1, "3", false, 5, 2, {"1:6", "1:7"}, 1},
        // The walk stops at the last bank grid the window has, and the list runs out.
        {"past the last bank", 2, "9", true, 0, 4, {"2:10"}, 3},
        {"no bank chosen", -1, "0", true, 0, 12, {}, -1},
    };
    for (const Case& c : cases) {
        setup(125, c.start, c.bank);
        s.Check14 = c.multiple;
        lay_out_banks({"Frequency", "Name"});
        if (c.bank >= 0)
            for (int r = 1; r <= c.taken; ++r)
                editor->convgrid[size_t(c.bank)].setTextMatrix(r, 1, "155.0");
        // Its frequency also begins with 4, so written() would show it if the builder took
        // unchecked rows.
        conv("461.0000", "Unchecked", "", "", {}, {}, {}, {}, {}, false);  // takes no row
        for (int i = 0; i < c.items; ++i) conv(QString::number(460 + i), "Fire", "", "");
        build();
        EXPECT_EQ(written(), c.where) << c.what;
        // The bank index is left where the walk ended: 3 after leaving the last of the grids 0 to
        // 2, and still -1 when no bank was chosen.
        EXPECT_EQ(tables.import_bank, c.last_bank) << c.what;
        // The status is refreshed once per build, even when no frequency was placed.
        EXPECT_EQ(editor->calls.count("leeg_status"), 1) << c.what;
    }
}

TEST_F(ConvBanksTest, Tags) {
    const QString d16 = "North Fire Disp.";   // 16 characters
    const QString d17 = "North Fire Disp 2";  // 17
    const QString d70 = QString("Station ").repeated(9).left(70);
    struct Case {
        int model;
        QString desc;
        const char* alpha;
        bool spaces, short_tag, upper;
        const char* tag;
    };
    // Tags are 16 wide here. A 17-character description loses its blanks when Check3 is set and is
    // cut otherwise. In the entity case the first 16 characters end at "Rescu"; five of them are
    // the entity, which shrinks to one character, leaving 12.
    const Case cases[] = {
        {125, d16, "", true, false, false, "North Fire Disp."},
        {125, d17, "", true, false, false, "NorthFireDisp2"},
        {125, d17, "", false, false, false, "North Fire Disp "},
        {125, d70, "", true, false, true, "STATIONSTATIONST"},
        // The short tag never loses its blanks; an empty one falls back to the description.
        {125, d17, "Fire Dispatch A1", true, true, false, "Fire Dispatch A1"},
        {125, d17, "", true, true, false, "NorthFireDisp2"},
        {125, d16, "Fire", true, false, false, "North Fire Disp."},
        // Cut before the filter: the markup shortens the tag.
        {125, "Fire &amp; Rescue Dispatch", "", false, false, false, "Fire & Rescu"},
        {75, d16, "", false, false, false, "keep"},
    };
    for (const Case& c : cases) {
        setup(c.model, "0");
        lay_out_banks({"Frequency", "Name"});
        // A known text in the name cell separates "not written" from "written empty": model 75
        // must leave it, while the other cases overwrite it.
        editor->convgrid[0].setTextMatrix(1, 2, "keep");
        s.Check3 = c.spaces;
        s.Check5 = c.short_tag;
        s.Check7 = c.upper;
        conv("460.1000", c.desc, c.alpha, "");
        build();
        EXPECT_EQ(editor->convgrid[0].TextMatrix(1, 2), c.tag)
            << c.model << " " << c.desc.toStdString();
    }
}

TEST_F(ConvBanksTest, ModeAndSquelchCells) {
    using Cells = std::map<QString, QString>;
    // Expected holds the filled cells after the frequency column. The name is not among them,
    // because this test passes an empty description.
    struct Case {
        int model;
        QStringList headers;  // after frequency and name
        const char* mode;
        const char* tone;
        const char* colour;
        const char* slot;
        Cells expected;
    };
    const QStringList all = ConvBanksTest::all_headers().mid(2);
    const QStringList sq = {"Mode", "SQ Mode", "SQ Code"};
    // The model picks the words: mode 4 is "FM-N" for 1030 and "NFM" for 300, and an empty mode is
    // "AUTO/FM" for 101. It also limits the squelch kinds: "293 NAC" gives P25 with code 293 for
    // 1030 but "All" with no code for 260. With mode 6, model 300 writes the colour code, or
    // "Search" when there is none, and takes slot 2 but not slot 3.
    const Case cases[] = {
        {125, {"Mode"}, "", "", "", "", {{"Mode", "FM"}}},
        {101, {"Mode"}, "", "", "", "", {{"Mode", "AUTO/FM"}}},
        {101, {"Mode"}, "7", "", "", "", {{"Mode", "D-CR"}}},
        {101, {"Mode"}, "3", "", "", "", {{"Mode", "AM"}}},
        {1030, {"Mode"}, "4", "", "", "", {{"Mode", "FM-N"}}},
        {1030, {"Mode"}, "8", "", "", "", {{"Mode", "D-STAR"}}},
        {300, {"Mode"}, "9", "", "", "", {{"Mode", "FM"}}},
        {300, {"Mode"}, "4", "", "", "", {{"Mode", "NFM"}}},
        {1030, sq, "6", "", "7", "", {{"Mode", "FM"}, {"SQ Mode", "All"}}},
        {300, sq, "6", "", "7", "", {{"Mode", "FM"}, {"SQ Mode", "DMR"}, {"SQ Code", "7"}}},
        {300, sq, "6", "", "", "", {{"Mode", "FM"}, {"SQ Mode", "DMR"}, {"SQ Code", "Search"}}},
        {260,
         sq,
         "7",
         "",
         "",
         "",
         {{"Mode", "AUTO"}, {"SQ Mode", "Digital"}, {"SQ Code", "Search"}}},
        {260, sq, "1", "", "", "", {{"Mode", "FM"}, {"SQ Mode", "All"}}},
        {260, sq, "1", "293 NAC", "", "", {{"Mode", "FM"}, {"SQ Mode", "All"}}},
        {1030,
         sq,
         "1",
         "293 NAC",
         "",
         "",
         {{"Mode", "FM"}, {"SQ Mode", "P25"}, {"SQ Code", "293"}}},
        {1030, sq, "1", "2 RAN", "", "", {{"Mode", "FM"}, {"SQ Mode", "RAN"}, {"SQ Code", "2"}}},
        {260, sq, "1", "5 CC", "", "", {{"Mode", "FM"}, {"SQ Mode", "DMR"}, {"SQ Code", "5"}}},
        {1030,
         sq,
         "1",
         "136.5 PL",
         "",
         "",
         {{"Mode", "FM"}, {"SQ Mode", "CTCSS"}, {"SQ Code", "136.5"}}},
        {300,
         sq,
         "1",
         "754 DPL",
         "",
         "",
         {{"Mode", "FM"}, {"SQ Mode", "DCS3"}, {"SQ Code", "754"}}},
        {300,
         all,
         "1",
         "136.5 PL",
         "",
         "",
         {{"Mode", "CTCSS"},
          {"Tone", "TSQL"},
          {"TSQL", "136.5"},
          {"CTCSS", "136.5"},
          {"PL/DPL", "136.5"},
          {"SQ Mode", "CTCSS"},
          {"SQ Code", "136.5"}}},
        // No blank before the marker: no kind, and the text matches no table.
        {300, all, "1", "136.5PL", "", "", {{"Mode", "FM"}}},
        // Whole texts only: the table holds "67.0".
        {300, {"PL/DPL"}, "", "67 PL", "", "", {}},
        {300, {"PL/DPL", "Mode"}, "", "023 DPL", "", "", {{"Mode", "DCS"}, {"PL/DPL", "023"}}},
        // The kind-blind steps take a NAC that reads as a DCS code for one.
        {300, {"PL/DPL", "P25NAC"}, "", "245 NAC", "", "", {{"PL/DPL", "245"}, {"P25NAC", "245"}}},
        {300, {"NXDN"}, "", "2 RAN", "", "", {{"NXDN", "2"}}},
        // " DMR" loses only its blank.
        {260, sq, "1", "3 DMR", "", "", {{"Mode", "FM"}, {"SQ Mode", "DMR"}, {"SQ Code", "3DMR"}}},
        {300,
         {"Mode", "SQ Mode", "DMR Color", "DMR Slot"},
         "6",
         "",
         "",
         "2",
         {{"Mode", "FM"}, {"SQ Mode", "All"}, {"DMR Color", "Search"}, {"DMR Slot", "2"}}},
        {300,
         {"Mode", "SQ Mode", "DMR Color", "DMR Slot"},
         "6",
         "",
         "9",
         "3",
         {{"Mode", "FM"}, {"SQ Mode", "All"}, {"DMR Color", "9"}}},
        // Without a "Mode" column the mode id is never read, so no DMR steps.
        {300, {"DMR Color"}, "6", "", "9", "1", {}},
        {101, {"PL/DPL"}, "", "254.1 PL", "", "", {{"PL/DPL", "254.1"}}},
        {300, {"CTCSS", "DCS"}, "", "CSQ", "", "", {}},
        {300, {"CTCSS", "DCS"}, "", "999.9 PL", "", "", {}},
    };
    for (const Case& c : cases) {
        setup(c.model, "0");
        lay_out_banks(QStringList{"Frequency", "Name"} + c.headers);
        conv("460.1000", "", "", "", c.tone, {}, c.mode, {}, c.colour);
        // The slot is written straight into the list, after conv() has made the row. The row is 0
        // because setup() started from an empty list.
        s.ListView3.set(0, lv3::kSlot, c.slot);
        build();
        EXPECT_EQ(cells(0, 1), c.expected) << c.model << " mode " << c.mode << " tone " << c.tone
                                           << " headers " << c.headers.join(u',').toStdString();
    }
}

// A cleared flag takes away the word, not the number. Without has_ctcss_mode, "100.0 PL" leaves
// Mode at "FM" and Tone and SQ Mode blank, yet 100.0 still goes to TSQL, PL/DPL and SQ Code.
TEST_F(ConvBanksTest, CapabilityFlagsKeepTheModeWords) {
    using Cells = std::map<QString, QString>;
    struct Case {
        int model;
        bool am, nfm, ctcss, dcs;
        const char* mode;
        const char* tone;
        Cells expected;
    };
    const QStringList headers = {"Frequency", "Name",   "Mode",    "Tone",   "TSQL",
                                 "DTCS",      "PL/DPL", "SQ Mode", "SQ Code"};
    // Without AM or NFM a model falls back to its default word, "FM" for 300 and "AUTO/FM" for
    // 101. Model 1030 writes "FM-N" for mode 4 even with has_mode_nfm cleared.
    const Case cases[] = {
        {300, false, true, true, true, "3", "", {{"Mode", "FM"}}},
        {101, false, true, true, true, "3", "", {{"Mode", "AUTO/FM"}}},
        {300, true, false, true, true, "4", "", {{"Mode", "FM"}}},
        {1030, true, false, true, true, "4", "", {{"Mode", "FM-N"}, {"SQ Mode", "All"}}},
        {300,
         true,
         true,
         false,
         true,
         "1",
         "100.0 PL",
         {{"Mode", "FM"}, {"TSQL", "100.0"}, {"PL/DPL", "100.0"}, {"SQ Code", "100.0"}}},
        {300,
         true,
         true,
         true,
         false,
         "1",
         "023 DPL",
         {{"Mode", "FM"}, {"DTCS", "023"}, {"PL/DPL", "023"}, {"SQ Code", "023"}}},
    };
    for (const Case& c : cases) {
        setup(c.model, "0");
        // Set after setup(), which restarts the fixture, and before build(), which reads the
        // model.
        m.has_mode_am = c.am;
        m.has_mode_nfm = c.nfm;
        m.has_ctcss_mode = c.ctcss;
        m.has_dcs_mode = c.dcs;
        lay_out_banks(headers);
        conv("460.1000", "", "", "", c.tone, {}, c.mode);
        build();
        EXPECT_EQ(cells(0, 1), c.expected) << c.model << " mode " << c.mode << " tone " << c.tone;
    }
}

// Start 9 is row 10, so the second frequency moves on to bank 2. Naming and showing must still go
// to bank 1, the one chosen, and not to the bank where the walk ended.
TEST_F(ConvBanksTest, FinishNamesAndShowsTheChosenBank) {
    setup(125, "9", 1);
    s.Check14 = true;
    s.option1 = 1;
    s.Text1 = "Metro County";
    m.num_banks = 3;
    lay_out_banks({"Frequency", "Name"});
    // Hidden beforehand, so that the visibility check after the build proves the builder showed
    // it.
    editor->convgrid[1].setVisible(false);
    conv("460.1000", "", "", "");
    conv("460.2000", "", "", "");
    build();
    EXPECT_EQ(written(), (QStringList{"1:10", "2:1"}));
    EXPECT_TRUE(editor->convgrid[1].Visible());
    // The typed name is stored under the chosen bank's index and has lost its blank on the way.
    EXPECT_EQ(tables.bank_names.at({1}), "MetroCounty");
    // Order counts in this comparison: the names are applied first, then the status is refreshed.
    EXPECT_EQ(editor->calls, (QStringList{"apply_bnames", "leeg_status"}));
}
