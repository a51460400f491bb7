// Rows brought in from outside enter a department grid by the rules of the user's own entry:
// each value as its column's check, list or flag takes it, a squelch code with the kind its
// source names or its text gives under the row's mode, and what does not read is named.
#include "checks/entered_rows.h"

#include <QClipboard>
#include <QGuiApplication>

#include "checks/squelch_cells.h"
#include "grid/check_hooks.h"
#include "grid/clipboard.h"
#include "grid/grid_fixture.h"

using namespace Qt::StringLiterals;

namespace {

class EnteredRows : public GridTest {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        install_grid_checks(grid_sessions());
    }
    RowsEntered enter(int first_row, const std::vector<EnteredRow>& rows) {
        return enter_rows(grid, first_row, rows, list_settings());
    }
    QString cells(int row, const QStringList& headers) const {
        QStringList out;
        for (const QString& h : headers) out << cell(row, h);
        return out.join(u'|');
    }
};

TEST_F(EnteredRows, EachValueIsKeptAsItsColumnTakesATypedOrPickedValue) {
    const struct {
        const char* header;
        const char* text;
        const char* kept;
    } cases[] = {
        {"Frequency", " 146,52 ", "146.520000"},  // the frequency check, a comma as decimal sign
        {"Alpha Tag", "Fire, North", "Fire, North"},
        {"Mode", "nfm", "NFM"},  // an entry of the list, in its own spelling
        {"Avoid", "on", "On"},
        {"Attenuator", "OFF", "Off"},
        {"Delay Time", "5", "5"},
        {"NumberTag", "1500", "999"},  // the number tag's check
        {"Priority", "On", "On"},
    };
    EnteredRow row{7, {}};
    for (const auto& c : cases)
        row.values.push_back({QString::fromLatin1(c.header), QString::fromLatin1(c.text), {}});
    const RowsEntered out = enter(1, {row});
    EXPECT_EQ(out.rows, 1);
    EXPECT_EQ(out.not_kept, QStringList());
    for (const auto& c : cases)
        EXPECT_EQ(cell(1, QString::fromLatin1(c.header)), QString::fromLatin1(c.kept)) << c.header;
    // What the row was not given shows what the save writes for a new channel.
    EXPECT_EQ(cells(1, {u"Volume Offset"_s, u"Alert Tone"_s, u"Alert Pattern"_s}), u"0|Off|On"_s);
}

// A value comes as the grid shows what the list file holds: a service type by a name of the
// list or by its number (which the grid shows for a number without a name), no number tag as
// "Off". A number past the service types' table and a name not on the list are named.
TEST_F(EnteredRows, AValueIsTakenAsTheGridShowsWhatTheListHolds) {
    const struct {
        const char* header;
        const char* text;
        const char* kept;  // "" where it is not kept
    } cases[] = {
        {"Service Type", "Fire Dispatch", "Fire Dispatch"},
        {"Service Type", "fire dispatch", "Fire Dispatch"},
        {"Service Type", "3", "Fire Dispatch"},
        {"Service Type", "5", "5"},               // no name: kept as its number
        {"Service Type", "217", "Racing Teams"},  // the last one
        {"Service Type", "218", ""},
        {"Service Type", "Fire Dispatcher", ""},
        {"NumberTag", "off", "Off"},
        {"NumberTag", "0", "0"},
    };
    std::vector<EnteredRow> rows;
    int source = 1;
    for (const auto& c : cases)
        rows.push_back({source++,
                        {{u"Frequency"_s, u"155.5"_s, {}},
                         {QString::fromLatin1(c.header), QString::fromLatin1(c.text), {}}}});
    const RowsEntered out = enter(1, rows);
    QStringList refused;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QString header = QString::fromLatin1(cases[i].header);
        if (*cases[i].kept)
            EXPECT_EQ(cell(int(i) + 1, header), QString::fromLatin1(cases[i].kept))
                << cases[i].header << ": " << cases[i].text;
        else
            refused << u"Row %1, %2: %3"_s.arg(i + 1).arg(header,
                                                          QString::fromLatin1(cases[i].text));
    }
    EXPECT_EQ(out.not_kept, refused);
}

// The kind travels from where the code came: the source's tone or code column, a mark of its
// own, or the mode the row was given before it; nothing guesses it from the digits.
TEST_F(EnteredRows, ASquelchCodeKeepsTheKindItsSourceGaveIt) {
    const struct {
        const char* mode;       // the row's SQ Mode value, "" for none
        const char* code;       // the SQ Code value
        const char* list_mode;  // the source column's kind
        const char* kept_mode;
        const char* kept_code;
        SquelchKind kind;
    } cases[] = {
        {"", "100", "CTCSS", "CTCSS", "100.0", SquelchKind::Ctcss},
        {"", "23", "DCS", "DCS", "023", SquelchKind::Dcs},
        {"", "100.0 PL", "", "CTCSS", "100.0", SquelchKind::Ctcss},
        {"", "NAC=293", "", "P25", "293", SquelchKind::Nac},
        {"P25", "123", "", "P25", "123", SquelchKind::Nac},  // a NAC under its mode, not DCS 123
        {"dcs", "123", "", "DCS", "123", SquelchKind::Dcs},
        {"DMR", "CC 7", "", "DMR", "7", SquelchKind::ColourCode},
    };
    std::vector<EnteredRow> rows;
    int source = 1;
    for (const auto& c : cases)
        rows.push_back(
            {source++,
             {{u"Frequency"_s, u"155.5"_s, {}},
              {u"SQ Mode"_s, QString::fromLatin1(c.mode), {}},
              {u"SQ Code"_s, QString::fromLatin1(c.code), QString::fromLatin1(c.list_mode)}}});
    const RowsEntered out = enter(1, rows);
    EXPECT_EQ(out.not_kept, QStringList());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const int r = int(i) + 1;
        EXPECT_EQ(cells(r, {u"SQ Mode"_s, u"SQ Code"_s}),
                  QString::fromLatin1(cases[i].kept_mode) + u'|' +
                      QString::fromLatin1(cases[i].kept_code))
            << cases[i].code;
        EXPECT_EQ(code_kind(r), cases[i].kind) << cases[i].code;
        EXPECT_TRUE(squelch_row_fits(grid, r, squelch_columns(grid))) << cases[i].code;
    }
}

TEST_F(EnteredRows, WhatDoesNotReadIsNamedAndTheRowsGoWhereTheyAreTold) {
    set_cell(1, u"Frequency"_s, u"151.000000"_s);
    const RowsEntered out =
        enter(2, {
                     {4, {{u"Frequency"_s, u"abc"_s, {}}, {u"Alpha Tag"_s, u"Lost"_s, {}}}},
                     {5, {{u"Frequency"_s, u""_s, {}}, {u"Alpha Tag"_s, u" "_s, {}}}},  // blank
                     {6,
                      {{u"Frequency"_s, u"453.25"_s, {}},
                       {u"Mode"_s, u"XYZ"_s, {}},
                       {u"SQ Code"_s, u"99"_s, u"CTCSS"_s}}},
                     {7, {{u"Alpha Tag"_s, u"No frequency"_s, {}}}},
                 });
    EXPECT_EQ(out.rows, 1);
    EXPECT_EQ(out.first_row, 2);
    EXPECT_EQ(cell(1, u"Frequency"_s), u"151.000000"_s) << "a row in use is left alone";
    EXPECT_EQ(cells(2, {u"Frequency"_s, u"Mode"_s, u"SQ Code"_s}), u"453.250000|AUTO|"_s);
    ASSERT_EQ(out.not_kept.size(), 4);
    EXPECT_EQ(out.not_kept[0], u"Row 4, Frequency: abc (the row was not imported)"_s);
    EXPECT_EQ(out.not_kept[1], u"Row 6, Mode: XYZ"_s);
    EXPECT_TRUE(out.not_kept[2].startsWith(u"Row 6, SQ Code: 99 ("_s))
        << out.not_kept[2].toStdString();
    EXPECT_EQ(out.not_kept[3], u"Row 7, Frequency:  (the row was not imported)"_s);
}

// A frequency the band's limits move is entered moved, and named with what it became; one that
// reads as itself, however written, is not.
TEST_F(EnteredRows, AFrequencyThatIsMovedIsNamedWithWhatItBecame) {
    const struct {
        const char* text;
        const char* kept;
        bool named;
    } cases[] = {
        {"9.5", "025.000000", true},
        {"154.4321", "154.432100", false},
        {"146,52", "146.520000", false},
        {"154.430000", "154.430000", false},
    };
    std::vector<EnteredRow> rows;
    int source = 1;
    for (const auto& c : cases)
        rows.push_back({source++, {{u"Frequency"_s, QString::fromLatin1(c.text), {}}}});
    const RowsEntered out = enter(1, rows);
    EXPECT_EQ(out.rows, int(std::size(cases)));
    QStringList named;
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cell(int(i) + 1, u"Frequency"_s), QString::fromLatin1(cases[i].kept));
        if (cases[i].named)
            named << u"Row %1, Frequency: %2 (entered as %3)"_s.arg(i + 1).arg(
                QString::fromLatin1(cases[i].text), QString::fromLatin1(cases[i].kept));
    }
    EXPECT_EQ(out.not_kept, named);
}

// The import and a paste of the same text leave the same cell, with the same kind: they go
// through one rule.
TEST_F(EnteredRows, AnImportedValueIsWhatThePasteOfItsTextGives) {
    const struct {
        const char* mode;
        const char* header;
        const char* text;
    } cases[] = {
        {"", "Frequency", "851.0125 MHz"}, {"", "Alpha Tag", "Réseau 8; Ch 2"},
        {"", "NumberTag", "12"},           {"P25", "SQ Code", "f2a"},
        {"CTCSS", "SQ Code", "67"},        {"", "SQ Code", "D023"},
        {"DCS", "SQ Code", "NAC=123"},
    };
    for (const auto& c : cases) {
        const QString header = QString::fromLatin1(c.header), text = QString::fromUtf8(c.text);
        for (int r : {1, 2}) {
            set_cell(r, u"Frequency"_s, u"155.000000"_s);
            set_cell(r, u"SQ Mode"_s, QString::fromLatin1(c.mode));
            set_code(r, SquelchKind::None, QString());
        }
        QGuiApplication::clipboard()->setText(text);
        go_to(1, header);
        g_paste(grid_sessions(), &grid);
        EnteredRow row{1, {{u"Frequency"_s, u"155.0"_s, {}}}};
        if (*c.mode) row.values.push_back({u"SQ Mode"_s, QString::fromLatin1(c.mode), {}});
        row.values.push_back({header, text, {}});
        enter(2, {row});
        EXPECT_EQ(cell(2, header), cell(1, header)) << c.header << ": " << c.text;
        EXPECT_EQ(code_kind(2), code_kind(1)) << c.header << ": " << c.text;
    }
    EXPECT_EQ(prompts.messages(), QStringList());
}

}  // namespace
