// The site frequencies of a trunked system as channel rows of the bank grids, for the models
// that keep no systems: each model writes its own mode word and digital columns.

#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "rr/client/client_helpers.h"
#include "rr/import/import_columns.h"
#include "rr/other_models/builders.h"
#include "rr/other_models/shared_rules.h"

namespace {

// The columns this builder writes, by number, as the bank grids of these models lay them out.
namespace col {
// Frequency, name and mode serve several models. kScan is written for model 101 only, kDigital and
// kColour for 260, and kTone with kToneCode for 1030.
constexpr int kFrequency = 1, kName = 2, kMode = 3, kDigital = 4, kColour = 5, kScan = 7, kTone = 8,
              kToneCode = 9;
}

// The digital codes of one site row, already prepared: ran is empty when it names no single code,
// and an empty colour has become "Search".
struct SiteChannel {
    QString ran, nac, colour;
};

// What a model writes besides frequency and name; a later cell overwrites an earlier one.
std::vector<std::pair<int, QString>> model_cells(int model, const ImportSelection& s,
                                                 const SiteChannel& ch) {
    const QString type = upper_type(s);
    // Compared with exact case, unlike the type, which is put in upper case first.
    const bool idas = s.Label2[1] == u"Icom IDAS Type D" || s.Label2[1] == u"Icom IDAS Type C";
    std::vector<std::pair<int, QString>> cells;
    auto put = [&](bool holds, int column, const QString& text) {
        if (holds) cells.emplace_back(column, text);
    };
    // General cells come before special ones because the caller writes them in this order: an NXDN
    // site on model 101 gets "AUTO/FM" and then "D-CR" in the mode column.
    switch (model) {
        case 101:
            put(true, col::kMode, QStringLiteral("AUTO/FM"));
            put(true, col::kScan, QStringLiteral("All"));
            put(type == u"NXDN", col::kMode, QStringLiteral("D-CR"));
            put(type == u"PROJECT 25", col::kMode, QStringLiteral("P-25"));
            put(type == u"TETRA", col::kMode, QStringLiteral("TETRA"));
            break;
        case 125:
            put(true, col::kMode, QStringLiteral("FM"));
            break;
        case 260:
            put(true, col::kMode, QStringLiteral("AUTO"));
            put(type == u"DMR", col::kDigital, QStringLiteral("DMR"));
            put(type == u"DMR", col::kColour, ch.colour);
            put(type == u"NXDN", col::kDigital, QStringLiteral("NXDN"));
            // Must follow the NXDN line, so that an IDAS system ends with its own word in the
            // digital column.
            put(idas, col::kDigital, QStringLiteral("IDAS"));
            // A missing RAN is written as "0" for IDAS and stays empty for other NXDN systems.
            put(type == u"NXDN", col::kColour,
                idas && ch.ran.isEmpty() ? QStringLiteral("0") : ch.ran);
            break;
        case 1030:
            put(true, col::kMode, QStringLiteral("FM"));
            put(type == u"NXDN", col::kMode, QStringLiteral("NXDN-VN"));
            // The tone type and its code go in together or not at all, so no row names a RAN or
            // NAC without its value.
            put(type == u"NXDN" && !ch.ran.isEmpty(), col::kTone, QStringLiteral("RAN"));
            put(type == u"NXDN" && !ch.ran.isEmpty(), col::kToneCode, ch.ran);
            put(type == u"PROJECT 25", col::kMode, QStringLiteral("P25"));
            put(type == u"PROJECT 25" && !ch.nac.isEmpty(), col::kTone, QStringLiteral("P25"));
            put(type == u"PROJECT 25" && !ch.nac.isEmpty(), col::kToneCode, ch.nac);
            break;
        case 705:
            put(true, col::kMode, QStringLiteral("AUTO/FM"));
            break;
        // A model not listed gets just the frequency and the name.
        default:
            break;
    }
    return cells;
}

}  // namespace

// Reduces a RAN text to its number: "RAN=12" gives "12", while the three spellings with 99 give an
// empty text. The comparison comes first, as it needs the prefix still in place.
QString site_ran(const QString& text) {
    QString ran = text;
    if (ran == u"RAN=99" || ran == u"99" || ran == u"RAN>99") ran.clear();
    return ran.remove(QStringLiteral("RAN="));
}

// Searches from the bank's first row at every call, so the caller must fill the row it gets or it
// will be given the same one again.
int next_free_bank_row(ImportContext& c, int& bank, bool& ended) {
    int row = 0;
    return next_free_bank_row(c, bank, row, ended);
}

// Moves row on before testing it, so pass 0 to start at row 1, or the last row taken to go on
// behind it. A result of -1 with ended set means the bank is full and Check14 is off; without
// ended, the grid or row does not exist.
int next_free_bank_row(ImportContext& c, int& bank, int& row, bool& ended) {
    for (;;) {
        if (++row > c.m.num_chan) {
            if (!c.s.Check14) {
                ended = true;
                return -1;
            }
            // With num_chan at 100, the step after row 100 of bank 2 is row 1 of bank 3.
            ++bank;
            row = 1;
        }
        FlexGrid* g = c.w.grid(EditorMember::convgrid, bank);
        // A bank or row the window does not have takes nothing.
        if (!g || row >= g->Rows()) return -1;
        if (val(g->TextMatrix(row, col::kFrequency)) == 0) return row;
    }
}

void create_site1030(ImportContext& c) {
    const ImportSelection& s = c.s;
    OtherModelTables& t = c.t;
    t.site_freq_count = 0;
    // Passed by reference to the search below, which raises it when the import runs over into the
    // next bank.
    t.import_bank = s.Combo7;
    const DataList& l = s.ListView2;
    bool ended = false;
    for (int r = 0; r < l.count() && !ended; ++r) {
        if (!l.row(r).checked) continue;
        const double mhz = val(l.text(r, lv2::kFreq));
        SiteChannel ch{site_ran(l.text(r, lv2::kRan)), l.text(r, lv2::kNac),
                       l.text(r, lv2::kColorCode)};
        if (ch.colour.isEmpty()) ch.colour = QStringLiteral("Search");
        const int row = next_free_bank_row(c, t.import_bank, ended);
        if (row < 0) {
            // A missing grid or row is counted as refused and the loop goes on; a full bank ends
            // it through its condition.
            if (!ended) ++t.refused_grid_cells;
            continue;
        }
        // The row found stays empty, so the next checked frequency gets it.
        if (mhz == 0) continue;
        FlexGrid* g = c.w.grid(EditorMember::convgrid, t.import_bank);
        set_grid_cell(t, g, row, col::kFrequency, format_freq5(mhz));
        set_grid_cell(t, g, row, col::kName, s.Text1);
        for (const auto& [column, text] : model_cells(c.m.model_code, s, ch))
            set_grid_cell(t, g, row, column, text);
    }
    // Comes after the rows because it may strip the spaces from Text1 and shorten it, and the rows
    // take Text1 as it was. It names the bank in Combo7, not those the import ran over into.
    banknames96(c);
}
