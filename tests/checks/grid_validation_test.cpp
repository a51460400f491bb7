// The whole-grid check and the main window's validation that runs it.
#include "checks/grid_validation.h"

#include "grid/check_hooks.h"
#include "grid/grid_fixture.h"
#include "listfiles_ui/program_session.h"
#include "support/test_sessions.h"

using namespace Qt::StringLiterals;

namespace {

class GridValidation : public GridTest {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        list_settings().options[7] = u"Custom 1"_s;
        list_settings().current_system = 5;
    }
    QString row_text(int row, std::initializer_list<const char*> headers) const {
        QStringList out;
        for (const char* h : headers) out << cell(row, QString::fromLatin1(h));
        return out.join(u'|');
    }
};

// A one-column grid under header plus a key column, for the rules the editor grids lack.
void single_column(FlexGrid& g, const QString& header, const QStringList& cells) {
    g.setCols(3);
    g.setRows(static_cast<int>(cells.size()) + 1);
    g.setTextMatrix(0, 1, u"Key"_s);
    g.setTextMatrix(0, 2, header);
    for (int r = 0; r < cells.size(); ++r) {
        g.setTextMatrix(r + 1, 1, u"k"_s);
        g.setTextMatrix(r + 1, 2, cells[r]);
    }
}

QString column_text(const FlexGrid& g, int c) {
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r) out << g.TextMatrix(r, c);
    return out.join(u'|');
}

}  // namespace

TEST_F(GridValidation, AGridWithNoRowInUseIsLeftAlone) {
    set_cell(2, u"Mode"_s, u"xyz"_s);
    EXPECT_TRUE(g_check_grid(&grid, list_settings()).empty());
    EXPECT_EQ(cell(2, u"Mode"_s), u"xyz"_s);
    EXPECT_EQ(list_settings().unsaved_changes, 0);
}

TEST_F(GridValidation, EmptyCellsOfARowInUseTakeTheirDefaults) {
    set_cell(1, u"Frequency"_s, u"146.52"_s);
    g_check_grid(&grid, list_settings());
    EXPECT_EQ(row_text(1, {"Frequency", "Mode", "SQ Mode", "Service Type", "Delay Time",
                           "Volume Offset", "Alert Tone", "Alert Level", "Alert Light",
                           "Alert Pattern", "Avoid", "Attenuator", "Priority", "NumberTag"}),
              u"146.520000|FM|All|Custom 1|2|0|Off|Auto|Off|On||||"_s);
    EXPECT_EQ(row_text(2, {"Mode", "SQ Mode", "Service Type", "Alert Pattern"}), u"|||"_s)
        << "rows not in use get no defaults";
    EXPECT_EQ(list_settings().system_changed[5], -1);
}

TEST_F(GridValidation, AcceptedValuesStayAsTyped) {
    set_cell(1, u"Frequency"_s, u"146.520000"_s);
    const char* const kept[][2] = {
        {"Mode", " Fm "},
        {"SQ Mode", "RAN"},
        {"Delay Time", "-10"},
        {"Volume Offset", "3"},
        {"Alert Tone", "9"},
        {"Alert Level", "15"},
        {"Alert Light", "cyan"},
        {"Alert Pattern", "Slow Blink"},
        {"Attenuator", "on"},
        {"Priority", "On"},
        {"Service Type", "Railroad"},
        {"Avoid", "whatever"},
    };
    for (const auto& k : kept) set_cell(1, QString::fromLatin1(k[0]), QString::fromLatin1(k[1]));
    set_cell(2, u"Frequency"_s, u"155.000000"_s);
    set_cell(2, u"SQ Mode"_s, u"IDAS"_s);
    set_cell(2, u"Alert Pattern"_s, u"Fast Blink"_s);
    set_cell(2, u"Mode"_s, u"FM"_s);
    const auto second_pass = [&] {
        list_settings().unsaved_changes = 0;
        g_check_grid(&grid, list_settings());
    };
    g_check_grid(&grid, list_settings());
    for (const auto& k : kept)
        EXPECT_EQ(cell(1, QString::fromLatin1(k[0])), QString::fromLatin1(k[1])) << k[0];
    EXPECT_EQ(row_text(2, {"SQ Mode", "Alert Pattern"}), u"IDAS|Fast Blink"_s);
    second_pass();
    EXPECT_EQ(list_settings().unsaved_changes, 0) << "a grid already valid is not marked changed";
}

TEST_F(GridValidation, AFrequencyThatCannotBeReadIsKeptMarkedAndReported) {
    set_cell(1, u"Frequency"_s, u"146.52"_s);
    set_cell(2, u"Frequency"_s, u"0"_s);
    set_cell(2, u"Alpha Tag"_s, u"Tower"_s);
    set_cell(3, u"Frequency"_s, u"abc"_s);
    const std::vector<RejectedCell> rejected = g_check_grid(&grid, list_settings());
    const int freq = col_of(u"Frequency"_s);
    EXPECT_EQ(rejected, (std::vector<RejectedCell>{{2, freq, u"Frequency"_s, u"0"_s},
                                                   {3, freq, u"Frequency"_s, u"abc"_s}}));
    EXPECT_EQ(key_column(), u"146.520000|0|abc|||||||"_s);
    EXPECT_EQ(grid.cell_back_color(2, freq), kRejectedCellColor);
    EXPECT_NE(grid.cell_back_color(1, freq), kRejectedCellColor);
    EXPECT_EQ(row_text(2, {"Alpha Tag", "Mode", "SQ Mode"}), u"Tower|FM|All"_s)
        << "the channel stays in use";
    EXPECT_EQ(prompts.beeps(), 1) << "the checker beeps for the zero";
}

// A row without a squelch mode of its own ("All" is what the check gives one) takes the mode
// of its code; a code its mode cannot hold, which the list would lose or write in a form no
// scanner reads, stays as it is and is reported.
TEST_F(GridValidation, SquelchCodesGetTheModeTheyBelongToOrAreReported) {}

// A code keeps the kind it entered with: the check gives a row without a mode the mode of its
// code's kind, and reports a row whose mode does not take its code's kind instead of reading
// the digits another way. A code set without a kind is entered now, as typed under its mode.
TEST_F(GridValidation, SquelchCodesKeepTheirKindsAndTheRowsThatCannotBeWrittenAreReported) {
    using K = SquelchKind;
    const struct {
        SquelchKind kind;
        const char* code;
        const char* mode;  // before
        const char* code_after;
        const char* mode_after;
        bool reported;
    } cases[] = {
        {K::Ctcss, "67.0", "", "67.0", "CTCSS", false},
        {K::Dcs, "023", "", "023", "DCS", false},
        {K::Nac, "293", "", "293", "P25", false},
        {K::Nac, "123", "", "123", "P25", false},
        {K::Search, "Search", "", "Search", "CTCSS", false},
        {K::Search, "Search", "DCS", "Search", "DCS", false},
        {K::Search, "Search", "P25", "Search", "P25", false},
        {K::None, "", "", "", "All", false},
        {K::Ctcss, "100.0", " ctcss", "100.0", "CTCSS", false},
        {K::ColourCode, "5", "dmr", "5", "DMR", false},
        {K::Ran, "63", "RAN", "63", "RAN", false},
        {K::Area, "1", "IDAS", "1", "IDAS", false},
        {K::Ctcss, "100.0", "Tone", "100.0", "CTCSS", false},
        // A raw text under no mode goes back as it was read.
        {K::Raw, "TONE=C100.0;L/O", "", "TONE=C100.0;L/O", "", false},
        // The list file has no form for a dPMR code: the save would refuse it.
        {K::Dpmr, "200", "dPMR", "200", "dPMR", true},
        // A mode that does not take the code's kind is the user's: code, kind and mode stay,
        // and the row is reported. Real cards hold many NACs of three octal digits.
        {K::Nac, "123", "CTCSS", "123", "CTCSS", true},
        {K::Nac, "660", "DCS", "660", "DCS", true},
        {K::Nac, "023", "DMR", "023", "DMR", true},
        {K::ColourCode, "1", "P25", "1", "P25", true},
        {K::Ran, "5", "DMR", "5", "DMR", true},
        {K::Area, "1", "RAN", "1", "RAN", true},
        {K::Dcs, "023", "P25", "023", "P25", true},
        {K::Ctcss, "100.0", "All", "100.0", "All", true},
        {K::Search, "Search", "RAN", "Search", "RAN", true},
        {K::Raw, "abc", "CTCSS", "abc", "CTCSS", true},
        // Set without a kind: entered now as typed under the row's mode, or reported.
        {K::None, "100.0", "", "100.0", "CTCSS", false},
        {K::None, "67", "CTCSS", "67.0", "CTCSS", false},
        {K::None, "D023", "", "023", "DCS", false},
        {K::None, "search", "", "Search", "CTCSS", false},
        {K::None, "123", "", "123", "All", true},
        {K::None, "293", "CTCSS", "293", "CTCSS", true},
    };
    grid.setRows(static_cast<int>(std::size(cases)) + 1);
    int r = 1;
    for (const auto& c : cases) {
        set_cell(r, u"Frequency"_s, u"146.520000"_s);
        set_code(r, c.kind, QString::fromLatin1(c.code));
        set_cell(r, u"SQ Mode"_s, QString::fromLatin1(c.mode));
        ++r;
    }
    const std::vector<RejectedCell> rejected = g_check_grid(&grid, list_settings());
    const int code_col = col_of(u"SQ Code"_s);
    r = 1;
    for (const auto& c : cases) {
        EXPECT_EQ(row_text(r, {"SQ Code", "SQ Mode"}),
                  QString::fromLatin1(c.code_after) + u'|' + QString::fromLatin1(c.mode_after))
            << c.code << " / " << c.mode;
        if (c.kind != K::None) {
            EXPECT_EQ(code_kind(r), c.kind) << c.code << " / " << c.mode;
        }
        const RejectedCell mark{r, code_col, u"SQ Code"_s, QString::fromLatin1(c.code_after)};
        EXPECT_EQ(std::find(rejected.begin(), rejected.end(), mark) != rejected.end(), c.reported)
            << c.code << " / " << c.mode;
        ++r;
    }
}

TEST_F(GridValidation, RowsNotInUseGetOnlyTheEveryRowRules) {
    set_cell(1, u"Frequency"_s, u"146.520000"_s);
    set_cell(3, u"SQ Mode"_s, u"Tone"_s);
    set_code(4, SquelchKind::Dcs, u"023"_s);
    set_cell(5, u"NumberTag"_s, u"-3"_s);
    set_cell(6, u"NumberTag"_s, u"1500"_s);
    set_cell(7, u"NumberTag"_s, u"007"_s);
    set_cell(2, u"Priority"_s, u"Yes"_s);
    set_cell(1, u"Priority"_s, u"on"_s);
    set_cell(8, u"Attenuator"_s, u"Yes"_s);
    g_check_grid(&grid, list_settings());
    EXPECT_EQ(cell(3, u"SQ Mode"_s), QString()) << "an unaccepted mode is emptied only";
    EXPECT_EQ(cell(4, u"SQ Mode"_s), u"DCS"_s);
    EXPECT_EQ(cell(5, u"NumberTag"_s), QString());
    EXPECT_EQ(cell(6, u"NumberTag"_s), u"999"_s);
    EXPECT_EQ(cell(7, u"NumberTag"_s), u"7"_s);
    EXPECT_EQ(cell(1, u"Priority"_s), u"on"_s);
    EXPECT_EQ(cell(2, u"Priority"_s), u"Yes"_s) << "rows below the last row in use are not read";
    EXPECT_EQ(cell(8, u"Attenuator"_s), QString());
    EXPECT_EQ(cell(2, u"Mode"_s), QString());
}

TEST_F(GridValidation, TalkgroupAndSiteColumns) {
    FlexGrid talkgroups;
    setup_tgrid(talkgroups, grid_headers(), list_settings(), settings_store());
    talkgroups.setTextMatrix(1, 1, u"I12a"_s);
    talkgroups.setTextMatrix(2, 1, u"abc"_s);  // would clean to nothing: kept and reported
    talkgroups.setTextMatrix(1, 2, QString(80, u'n') + u"\""_s);
    const std::vector<RejectedCell> rejected = g_check_grid(&talkgroups, list_settings());
    EXPECT_EQ(rejected, (std::vector<RejectedCell>{{2, 1, u"Talkgroup"_s, u"abc"_s}}));
    EXPECT_EQ(talkgroups.TextMatrix(1, 1) + u'|' + talkgroups.TextMatrix(2, 1), u"i12|abc"_s);
    EXPECT_EQ(talkgroups.TextMatrix(1, 2), QString(64, u'n'));
    const int audio = 4;
    ASSERT_EQ(talkgroups.TextMatrix(0, audio), u"AudioType"_s);
    EXPECT_EQ(talkgroups.TextMatrix(5, audio), u"All"_s) << "every row, in use or not";

    FlexGrid sites;
    setup_fgrid(sites, grid_headers(), list_settings(), settings_store());
    sites.setRows(5);
    const int lcn = 2;
    ASSERT_EQ(sites.TextMatrix(0, lcn), u"LCN"_s);
    sites.setTextMatrix(1, 1, u"851.0125"_s);
    sites.setTextMatrix(1, lcn, u"0"_s);
    sites.setTextMatrix(2, lcn, u"45"_s);
    g_check_grid(&sites, list_settings());
    EXPECT_EQ(column_text(sites, lcn), u"1|30|1|1"_s);
}

TEST_F(GridValidation, ListEditorColumns) {
    FlexGrid g;
    single_column(g, u"Lo Chan:"_s, {u"12.7"_s, u"-4"_s, u"70000"_s, QString()});
    g_check_grid(&g, list_settings());
    EXPECT_EQ(column_text(g, 2), u"12|0|65535|"_s);
    single_column(g, u"Step:"_s, {u"12.5"_s, u"7"_s, QString()});
    g_check_grid(&g, list_settings());
    EXPECT_EQ(column_text(g, 2), u"12.500|5.000|"_s);
    single_column(g, u"Upper:"_s, {u"146.52"_s});
    g_check_grid(&g, list_settings());
    EXPECT_EQ(column_text(g, 2), u"146.52"_s) << "left alone by the whole-grid check";
}

TEST_F(GridValidation, ValidationChecksTheEditorsGridsAndListsWhatItKept) {
    install_grid_checks(grid_sessions());
    FlexGrid talkgroups;
    setup_tgrid(talkgroups, grid_headers(), list_settings(), settings_store());
    host.conv = &grid;
    host.trunk = &talkgroups;
    set_cell(1, u"Frequency"_s, u"146.52"_s);
    set_cell(4, u"Frequency"_s, u"0"_s);
    talkgroups.setTextMatrix(2, 1, u"100"_s);
    shell().hooks.valideer();
    EXPECT_EQ(cell(1, u"Frequency"_s), u"146.520000"_s);
    EXPECT_EQ(talkgroups.TextMatrix(2, 4), u"All"_s);
    EXPECT_EQ(host.panels[1], u"Values checked"_s);
    EXPECT_EQ(prompts.messages(),
              QStringList{u"These values could not be read and were kept as entered (marked in "
                          u"the grid):\nFrequency, row 4: 0"_s});

    prompts.clear();
    host.conv = nullptr;
    host.trunk = nullptr;
    shell().hooks.valideer();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(shell().List1.last().endsWith(u"g_r_elines no_invoer"_s));
}

TEST_F(GridValidation, ValuesTheStoreHoldsStayWhatIsNewIsNormalised) {
    // The department's stored line: a raw audio option the reader kept (so no squelch mode),
    // "Off" for no number tag, a name with a control code the file happened to hold.
    const QString name = u"\u00c9quipe [A]\x07"_s;
    const QString raw = u"TONE=C100.0;L/O"_s;
    const QStringList stored{u"1,9.500000,%1,,AM,,%2,,,,,,,,,Off,,Raw"_s.arg(name, raw)};
    set_cell(1, u"Frequency"_s, u"9.500000"_s);
    set_cell(1, u"Alpha Tag"_s, name);
    set_cell(1, u"Mode"_s, u"AM"_s);
    set_code(1, SquelchKind::Raw, raw);
    set_cell(1, u"NumberTag"_s, u"Off"_s);
    // A row the user made: the same kinds of values, none of them stored.
    set_cell(2, u"Frequency"_s, u"146.52"_s);
    set_cell(2, u"Alpha Tag"_s, u"Other\x07 [B]"_s);
    set_cell(2, u"SQ Code"_s, u"100.0"_s);
    set_cell(2, u"NumberTag"_s, u"007"_s);
    // A raw code with a squelch mode no list has is given "All", which writes it back as read.
    set_cell(3, u"Frequency"_s, u"155.000000"_s);
    set_code(3, SquelchKind::Raw, raw);
    set_cell(3, u"SQ Mode"_s, u"Tone"_s);

    EXPECT_EQ(g_check_grid(&grid, list_settings(), stored), std::vector<RejectedCell>{});
    const auto columns = {"Frequency", "Alpha Tag", "Mode", "SQ Mode", "SQ Code", "NumberTag"};
    EXPECT_EQ(row_text(1, columns), u"9.500000|%1|AM||%2|Off"_s.arg(name, raw));
    EXPECT_EQ(row_text(2, columns), u"146.520000|Other [B]|FM|CTCSS|100.0|7"_s);
    EXPECT_EQ(row_text(3, {"SQ Mode", "SQ Code"}), u"All|%1"_s.arg(raw));

    // Without the stored lines the first row is normalised like any other, but for its raw
    // code, which its kind keeps as read.
    g_check_grid(&grid, list_settings());
    EXPECT_EQ(row_text(1, {"Alpha Tag", "SQ Mode", "SQ Code", "NumberTag"}),
              u"\u00c9quipe [A]||%1|0"_s.arg(raw));
}
