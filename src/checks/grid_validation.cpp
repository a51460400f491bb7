#include "checks/grid_validation.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "checks/frequency_check.h"
#include "checks/number_rules.h"
#include "checks/squelch_cells.h"
#include "checks/text_cleaners.h"
#include "checks/value_sets.h"
#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "core/text_shaping.h"
#include "core/value_text.h"
#include "listfiles/squelch_codes.h"
#include "platform/busy_indicator.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "vocabulary/column_table.h"
#include "vocabulary/squelch_modes.h"

namespace {

// A column whose values come from a fixed set: what the set takes, the value that replaces
// anything else, and whether only rows in use are checked.
struct ValueSet {
    GridRule rule;
    bool (*accepts)(const QString&);
    const char* replacement;
    bool in_use;
};

const ValueSet kValueSets[] = {
    {GridRule::Mode, check_mode, "FM", true},
    {GridRule::DelayTime, check_delay_time, "2", true},
    {GridRule::VolumeOffset, check_volume_offset, "0", true},
    {GridRule::AlertTone, check_alert_tone, "Off", true},
    {GridRule::AlertLevel, check_alert_level, "Auto", true},
    {GridRule::AlertLight, check_alert_light, "Off", true},
    {GridRule::AlertPattern, check_alert_pattern, "On", true},
    {GridRule::AudioType, check_audio_type, "All", false},
    {GridRule::OnOff, check_on_off, "", false},
};

const ValueSet& value_set_of(GridRule rule) {
    for (const ValueSet& set : kValueSets)
        if (set.rule == rule) return set;
    return kValueSets[0];  // not reached: each value-set rule has its row
}

class GridChecker {
  public:
    GridChecker(FlexGrid& grid, ListSettings& p, const QStringList& stored_lines)
        : grid_(grid), p_(p) {
        held_.resize(std::max(grid.Cols(), 1));
        for (const QString& line : stored_lines) {
            const QStringList fields = line.split(u',');
            for (int c = 1; c < grid.Cols() && c < fields.size(); ++c)
                if (!fields[c].isEmpty()) held_[c].insert(fields[c]);
        }
    }

    void run() {
        for (int r = 1; r < grid_.Rows(); ++r)
            if (used(r)) last_used_ = r;
        if (last_used_ == 0) return;
        grid_.setRedraw(false);
        {
            const BusyScope busy;
            for (int c = 1; c < grid_.Cols(); ++c) check_column(c, grid_.TextMatrix(0, c));
        }
        grid_.setRedraw(true);
        if (changed_) mark_current_system_changed(p_);
    }

    std::vector<RejectedCell> rejected;

  private:
    // The column under header; -1 when the grid has none.
    int column_of(const QString& header) const {
        for (int c = 0; c < grid_.Cols(); ++c)
            if (grid_.TextMatrix(0, c) == header) return c;
        return -1;
    }

    bool used(int r) const { return !grid_.TextMatrix(r, 1).isEmpty(); }
    QString cell(int r, int c) const { return grid_.TextMatrix(r, c); }

    // The cell holds a value its column holds in the store.
    bool held(int r, int c) const {
        const QString& text = grid_.TextMatrix(r, c);
        return !text.isEmpty() && held_[c].contains(to_field_text(text));
    }

    void put(int r, int c, const QString& text) {
        if (held(r, c)) return;
        put_always(r, c, text);
    }

    void put_always(int r, int c, const QString& text) {
        if (grid_.TextMatrix(r, c) == text) return;
        grid_.setTextMatrix(r, c, text);
        changed_ = true;
    }

    void reject(int r, int c) {
        if (held(r, c)) return;
        rejected.push_back(mark_rejected(grid_, r, c, cell(r, c)));
    }

    // A cleaned or checked value; one that would empty a key cell (column 1) or a frequency
    // the check cannot read stays as typed and is reported.
    void put_checked(int r, int c, const QString& value, bool keep_when_empty) {
        if (value.isEmpty() && !cell(r, c).isEmpty() && (keep_when_empty || c == 1)) {
            reject(r, c);
            return;
        }
        put(r, c, value);
    }

    // Every data row; used_only limits the rule to rows in use.
    template <typename Rule>
    void each_row(bool used_only, Rule rule) {
        for (int r = 1; r < grid_.Rows(); ++r)
            if (!used_only || used(r)) rule(r);
    }

    // A cell outside the value set becomes the default; in_use limits it to rows in use.
    void value_set(int c, const ValueSet& set) {
        each_row(set.in_use, [&](int r) {
            if (!set.accepts(cell(r, c))) put(r, c, QString::fromLatin1(set.replacement));
        });
    }

    void check_column(int c, const QString& header) {
        const GridRule rule = column_spec(header).grid_rule;
        switch (rule) {
            case GridRule::None:
                break;
            case GridRule::Mode:
            case GridRule::DelayTime:
            case GridRule::VolumeOffset:
            case GridRule::AlertTone:
            case GridRule::AlertLevel:
            case GridRule::AlertLight:
            case GridRule::AlertPattern:
            case GridRule::AudioType:
            case GridRule::OnOff:
                value_set(c, value_set_of(rule));
                break;
            case GridRule::Frequency:
                each_row(false, [&](int r) {
                    QString entry = cell(r, c);
                    if (!entry.isEmpty()) put_checked(r, c, check_frequency(entry, p_), true);
                });
                break;
            case GridRule::Step:
                each_row(false, [&](int r) {
                    QString entry = cell(r, c);
                    put_checked(r, c, check_step(entry), false);
                });
                break;
            case GridRule::ChannelNumber:
                each_row(false, [&](int r) {
                    if (cell(r, c).isEmpty()) return;
                    const double v = std::floor(val(cell(r, c)));
                    put(r, c, plain_number(std::clamp(v, 0.0, 65535.0)));
                });
                break;
            case GridRule::Name:
                each_row(false, [&](int r) {
                    put_checked(r, c, clean_name(cell(r, c)).left(p_.tag_width), false);
                });
                break;
            case GridRule::Talkgroup:
                each_row(false, [&](int r) { put_checked(r, c, clean_tgid(cell(r, c)), false); });
                break;
            case GridRule::Lcn:
                each_row(false, [&](int r) { put(r, c, limited_number(cell(r, c), 1, 30)); });
                break;
            case GridRule::NumberTag:
                each_row(false, [&](int r) {
                    if (cell(r, c).isEmpty()) return;
                    const double v = val(cell(r, c));
                    put(r, c, v < 0 ? QString() : plain_number(std::min(v, 999.0)));
                });
                break;
            case GridRule::SquelchCode:
                check_squelch_codes(c);
                break;
            case GridRule::ServiceType:
                each_row(true, [&](int r) {
                    if (cell(r, c).isEmpty())
                        put(r, c, p_.options.value(Option::DefaultServiceType));
                });
                break;
            case GridRule::SquelchMode:
                check_squelch_modes(c);
                break;
            case GridRule::Priority:
                for (int r = 1; r <= last_used_; ++r)
                    if (!check_on_off(cell(r, c))) put(r, c, QString());
                break;
        }
    }

    // A row the list reader left without a squelch mode because its audio option has no
    // form of ours: both cells stay, so the option is written back as it was read.
    bool raw_squelch_row(int r, const SquelchColumns& cols) const {
        return cols.ok() && cell(r, cols.mode).isEmpty() &&
               squelch_cell(grid_, r, cols.code).kind == SquelchKind::Raw;
    }

    // A code carries its kind from where it entered; one set without a kind (a text written
    // into the cell by no entry of its own) is entered now as typed under the row's mode. A
    // code the row cannot write as it shows it (a kind its mode does not take, none at all, a
    // dPMR code) stays as it is and is reported: the check never gives a code another kind.
    void check_squelch_codes(int c) {
        const SquelchColumns cols{column_of(QStringLiteral("SQ Mode")), c};
        each_row(false, [&](int r) {
            const SquelchCode code = squelch_cell(grid_, r, c);
            if (code.text.isEmpty()) return;
            if (code.kind == SquelchKind::None) {
                if (enter_squelch_text(grid_, r, cols, code.text).isEmpty()) changed_ = true;
            } else if (cols.mode > 0 && cell(r, cols.mode).isEmpty() &&
                       code.kind != SquelchKind::Raw) {
                // A row without a mode, in use or not, takes the mode of its code's kind.
                put_always(r, cols.mode, squelch_mode_fitted(QString(), code.kind));
            }
            if (!used(r)) return;
            const Squelch row{cols.mode > 0 ? cell(r, cols.mode) : QString(),
                              squelch_cell(grid_, r, c)};
            if (!audio_option_form(row)) rejected.push_back(mark_rejected(grid_, r, c, code.text));
        });
    }

    // An unaccepted squelch mode is emptied; a row in use then takes the mode of its squelch
    // code's kind, or "All".
    void check_squelch_modes(int c) {
        const SquelchColumns cols{c, column_of(QStringLiteral("SQ Code"))};
        each_row(false, [&](int r) {
            if (raw_squelch_row(r, cols)) return;
            if (check_sq_mode(cell(r, c))) {
                put(r, c, squelch_mode_spelling(cell(r, c)));
                return;
            }
            put(r, c, QString());
            if (!used(r)) return;
            const SquelchKind kind =
                cols.code > 0 ? squelch_cell(grid_, r, cols.code).kind : SquelchKind::None;
            const QString mode = squelch_mode_fitted(QString(), kind);
            put(r, c, mode.isEmpty() ? QStringLiteral("All") : mode);
        });
    }

    FlexGrid& grid_;
    ListSettings& p_;
    std::vector<QSet<QString>> held_;  // per column, the values the store holds
    int last_used_ = 0;
    bool changed_ = false;
};

}  // namespace

std::vector<RejectedCell> g_check_grid(FlexGrid* grid, ListSettings& p,
                                       const QStringList& stored_lines) {
    if (!grid) return {};
    GridChecker checker(*grid, p, stored_lines);
    checker.run();
    return checker.rejected;
}
