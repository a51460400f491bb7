// The checked conventional frequencies as channel rows of the bank grids of the models that
// keep their channels in banks, from the chosen bank and starting channel on. The grids differ
// per model, so every cell past frequency and tag is found by its column header.

#include <cmath>
#include <limits>

#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "rr/builder/import_helpers.h"
#include "rr/import/import_columns.h"
#include "rr/other_models/builders.h"
#include "rr/other_models/conv_tones.h"
#include "rr/other_models/shared_rules.h"

namespace {

// The columns found by header in the first bank grid; all banks share them. -1 is missing.
struct BankColumns {
    int pl_dpl, mode, tone, tsql, dtcs, ctcss, dcs, sq_mode, p25nac, dmr_color, nxdn, dmr_slot,
        sq_code;
};

BankColumns find_columns(const ImportContext& c) {
    FlexGrid* g = c.w.grid(EditorMember::convgrid, 0);
    auto col = [&](const char* header) { return c.w.g_get_colnum(g, QString::fromLatin1(header)); };
    // The look-ups run in this order so that an engine that notes them sees the same calls.
    BankColumns k{};
    k.pl_dpl = col("PL/DPL");
    k.mode = col("Mode");
    k.tone = col("Tone");
    k.tsql = col("TSQL");
    k.dtcs = col("DTCS");
    k.ctcss = col("CTCSS");
    k.dcs = col("DCS");
    k.sq_mode = col("SQ Mode");
    k.p25nac = col("P25NAC");
    k.dmr_color = col("DMR Color");
    k.nxdn = col("NXDN");
    k.dmr_slot = col("DMR Slot");
    k.sq_code = col("SQ Code");
    return k;
}

bool present(int column) {
    return column > 0;
}

// The starting channel brought into 0 to num_chan - 1, as the box shows it afterwards. A
// value too large for a whole number is not reduced and becomes the last channel instead.
void normalise_start(QString& text, const ModelValues& m) {
    if (val(text) < 0) text = QString::number(m.num_offs);
    const double v = val(text);
    const bool fits = std::isfinite(v) && std::fabs(v) < double(std::numeric_limits<int>::max());
    if (fits && m.num_chan > 0) text = QString::number(round_half_even(v) % m.num_chan);
    if (val(text) > m.num_chan - 1) text = QString::number(m.num_chan - 1 + m.num_offs);
}

// The mode word of a mode id for a model; the start value when the id gives none.
QString mode_word(const ModelValues& m, const QString& id) {
    QString mode = m.model_code == 101 ? QStringLiteral("AUTO/FM") : QStringLiteral("FM");
    if (id == u"3" && m.has_mode_am) mode = QStringLiteral("AM");
    if (id == u"4" && m.has_mode_nfm) mode = QStringLiteral("NFM");
    struct Word {
        int model;
        const char* id;
        const char* word;
    };
    static const Word words[] = {
        {101, "2", "P-25"},  {101, "6", "AUTO/FM"},  {101, "7", "D-CR"},    {101, "8", "DSTR"},
        {101, "9", "USB"},   {101, "10", "LSB"},     {101, "11", "YAES"},   {1030, "2", "P25"},
        {1030, "4", "FM-N"}, {1030, "7", "NXDN-VN"}, {1030, "8", "D-STAR"}, {1030, "9", "USB"},
        {1030, "10", "LSB"},
    };
    for (const Word& w : words)
        if (w.model == m.model_code && id == QLatin1String(w.id))
            mode = QString::fromLatin1(w.word);
    return mode;
}

// One row of a bank grid being written; a cell of a missing column is refused and counted.
struct BankRow {
    OtherModelTables& t;
    FlexGrid* g;
    int row;
    void put(int column, const QString& text) const { set_grid_cell(t, g, row, column, text); }
    QString at(int column) const {
        return g && g->contains(row, column) ? g->TextMatrix(row, column) : QString();
    }
};

void write_squelch(const ImportContext& c, const BankColumns& k, const BankRow& r,
                   const ReadTone& tone, const QString& mode_id, const QString& colour,
                   const QString& slot) {
    const int model = c.m.model_code;
    const bool ctcss = tone.ctcss > 0, dcs = tone.dcs > 0;
    const QString search_colour = colour.isEmpty() ? QStringLiteral("Search") : colour;
    if (model == 1030 || model == 260) {
        if (present(k.sq_mode) && present(k.sq_code) && !tone.value.isEmpty()) {
            const QString& kind = tone.kind;
            QString sq;
            if (kind == u"CTCSS" || kind == u"DCS") sq = kind;
            if (kind == u"P25" && model == 1030) sq = kind;
            if (kind == u"NXDN") sq = QStringLiteral("RAN");
            if (kind == u"DMR" && model == 260) sq = kind;
            if (!sq.isEmpty()) {
                r.put(k.sq_mode, sq);
                r.put(k.sq_code, tone.value);
            }
        }
        if (present(k.sq_mode) && r.at(k.sq_mode).isEmpty())
            r.put(k.sq_mode, QStringLiteral("All"));
    }
    if (present(k.ctcss) && tone.kind == u"CTCSS" && ctcss) {
        r.put(k.ctcss, tone.value);
        if (present(k.sq_mode)) r.put(k.sq_mode, QStringLiteral("CTCSS"));
    }
    if (present(k.dcs) && tone.kind == u"DCS" && dcs) {
        r.put(k.dcs, tone.value);
        if (present(k.sq_mode)) r.put(k.sq_mode, QStringLiteral("DCS"));
    }
    if (present(k.nxdn) && tone.kind == u"NXDN") r.put(k.nxdn, tone.value);
    if (present(k.dmr_color) && mode_id == u"6") {
        r.put(k.sq_mode, QStringLiteral("All"));
        r.put(k.dmr_color, search_colour);
        if (slot == u"1" || slot == u"2") r.put(k.dmr_slot, slot);
    }
    if (present(k.sq_code) && mode_id == u"6") {
        const bool all = model == 1030;
        r.put(k.sq_mode, all ? QStringLiteral("All") : QStringLiteral("DMR"));
        r.put(k.sq_code, all ? QString() : search_colour);
    }
    if (present(k.p25nac) && tone.kind == u"P25") r.put(k.p25nac, tone.value);
    // A tone of the CTCSS table or a DCS code into its column, and the word naming its kind
    // where the model has that squelch mode.
    auto by_table = [&](bool is_ctcss, bool is_dcs, int ctcss_col, int dcs_col, int word_col,
                        const char* ctcss_word, const char* dcs_word) {
        if (is_ctcss) {
            r.put(ctcss_col, tone.value);
            if (c.m.has_ctcss_mode) r.put(word_col, QString::fromLatin1(ctcss_word));
        }
        if (is_dcs) {
            r.put(dcs_col, tone.value);
            if (c.m.has_dcs_mode) r.put(word_col, QString::fromLatin1(dcs_word));
        }
    };
    // PL/DPL and Tone look at the code alone: a NAC that reads as a DCS code is taken as one.
    if (present(k.pl_dpl)) by_table(ctcss, dcs, k.pl_dpl, k.pl_dpl, k.mode, "CTCSS", "DCS");
    if (present(k.sq_mode))
        by_table(tone.kind == u"CTCSS" && ctcss, tone.kind == u"DCS" && dcs, k.sq_code, k.sq_code,
                 k.sq_mode, "CTCSS", "DCS3");
    if (present(k.tone) && present(k.tsql))
        by_table(ctcss, dcs, k.tsql, k.dtcs, k.tone, "TSQL", "DTCS");
}

}  // namespace

void maak_detemp(ImportContext& c) {
    ImportSelection& s = c.s;
    OtherModelTables& t = c.t;
    const DataList& l = s.ListView3;
    const BankColumns k = find_columns(c);
    t.import_bank = s.Combo7;
    normalise_start(s.Text9, c.m);
    int row = int(val_int(s.Text9));
    QString mode_id;
    bool ended = false;
    // Without a chosen bank the walk would run into the first banks the user did not choose.
    const bool bank_chosen = s.Combo7 >= 0;
    const int items = l.count();
    for (int i = 0; i < items && bank_chosen && !ended; ++i) {
        if (!l.row(i).checked) continue;
        const int free_row = next_free_bank_row(c, t.import_bank, row, ended);
        if (free_row < 0) {
            if (!ended) ++t.refused_grid_cells;
            continue;
        }
        const BankRow r{t, c.w.grid(EditorMember::convgrid, t.import_bank), free_row};
        r.put(1, l.text(i, lv3::kFrequency));
        if (c.m.model_code != 75) r.put(2, conventional_tag(s, i, c.m.tag_width));
        if (present(k.mode)) {
            mode_id = l.text(i, lv3::kMode);
            r.put(k.mode, mode_word(c.m, mode_id));
            if (c.m.model_code == 260 && (mode_id == u"6" || mode_id == u"7")) {
                r.put(k.mode, QStringLiteral("AUTO"));
                r.put(k.sq_mode, QStringLiteral("Digital"));
                r.put(k.sq_code, QStringLiteral("Search"));
            }
        }
        // The tone is read without the mode id: here only the DMR steps look at it.
        write_squelch(c, k, r, read_tone(l.text(i, lv3::kSubtone), QString(), tone_rules_grid()),
                      mode_id, l.text(i, lv3::kColorCode), l.text(i, lv3::kSlot));
    }
    banknames96(c);
    if (FlexGrid* shown = c.w.grid(EditorMember::convgrid, s.Combo7)) {
        shown->Refresh();
        shown->setVisible(true);
    }
    c.w.call(EditorMember::leeg_status);
}
