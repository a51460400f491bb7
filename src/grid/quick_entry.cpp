/*
 * Turns a single key-down on a grid cell into a whole cell value. g_grid_keydown deals with the
 * Ctrl and Alt combinations first, then with Space on a cell reading On or Off, and passes other
 * keys to column_keys, which picks the rule by the column's quick_keys. Values are stored through
 * put, and so through commit_current_cell, not by writing to the grid directly. The service-type
 * keys also depend on earlier presses, remembered in GridState. A key that the column's rule does
 * not name leaves the cell unchanged.
 */
#include "grid/quick_entry.h"

#include <initializer_list>

#include "checks/row_commit.h"
#include "grid/grid_keys.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "grid/row_verbs.h"
#include "listfiles/list_session.h"
#include "platform/flex_grid.h"
#include "vocabulary/column_table.h"
#include "vocabulary/option_lists.h"

namespace {

// Both the cap on the names quick_service_types returns and the position at which the cycle wraps;
// the two have to agree.
constexpr int kServiceTypeCycle = 28;

// The keys are key-down codes. Letters and main-row digits share their values with the capital
// letters and digits of ASCII, so 'S' matches the S key whatever the Shift state. The
// initializer_list does not own its elements: the tables are built inside the call to put_for_key
// and must not be kept after it.
struct KeyValue {
    std::initializer_list<int> keys;
    const char* value;
};

bool is_minus(int key) {
    return key == kKeyPadMinus || key == kKeyMinus;
}

// Writes into every selected cell, as the column's list spells the value.
void put(const GridSessions& s, FlexGrid& grid, const QString& value) {
    commit_current_cell(s.list, grid, value, EntryFrom::Picked, true);
}

// Writes the value of the first entry naming the key; false when none does.
bool put_for_key(const GridSessions& s, FlexGrid& grid, int key,
                 std::initializer_list<KeyValue> table) {
    for (const KeyValue& kv : table)
        for (int k : kv.keys)
            if (k == key) {
                put(s, grid, QString::fromLatin1(kv.value));
                return true;
            }
    return false;
}

// A minus turns the cell's value negative, each listed text once, in order.
void put_negative(const GridSessions& s, FlexGrid& grid,
                  std::initializer_list<std::pair<const char*, const char*>> map) {
    // Reads the current cell only, though put then writes to the whole selection. The match is
    // exact: in a delay column an empty cell or "5" becomes "-5" and "10" becomes "-10", while
    // "30" or a value already negative stays as it is.
    const QString text = grid.Text();
    for (const auto& [from, to] : map)
        if (text == QLatin1String(from)) {
            put(s, grid, QString::fromLatin1(to));
            return;
        }
}

// A flag only one row may have On clears the rest of its column before it turns On.
void flag_keys(const GridSessions& s, FlexGrid& grid, const ColumnSpec& column, int key) {
    const bool exclusive = column.one_on_per_grid;
    const auto on = [&](bool clear_first) {
        if (clear_first) g_clear_column(s.list, s.grid, &grid);
        put(s, grid, QStringLiteral("On"));
    };
    // A flag_letter of 0 means the column has no letter. Without the test for it, key code 0,
    // which stands for a key the engine has no code for, would match and turn the flag on.
    if ((column.flag_letter != 0 && key == column.flag_letter) || key == '1' || key == 'N' ||
        key == kKeyPad1) {
        on(exclusive);
    } else if (key == '0' || key == 'F' || key == kKeyPad0) {
        put(s, grid, QStringLiteral("Off"));
    } else if (key == kKeySpace && grid.Text().isEmpty()) {
        on(exclusive);
    }
}

void service_type_keys(const GridSessions& s, FlexGrid& grid, int key) {
    GridState& g = s.grid;
    const QStringList names = quick_service_types();
    // Positions count from 1. One outside the list gives an empty string, which the callers below
    // skip, so the list may hold fewer names than the cycle has positions.
    auto name_at = [&](int i) { return i >= 1 && i <= names.size() ? names[i - 1] : QString(); };
    // Repeating the letter that last picked a name steps to the next position, whatever letter
    // that name begins with. If L found position 5, a second L gives 6. The test against 0 keeps a
    // key without a code from counting as a repeat.
    if (key == kKeySpace || key == kKeyPadPlus ||
        (g.service_type_last_key != 0 && key == g.service_type_last_key)) {
        // Wraps from 28 to 1. From the initial 0, the first Space gives 1, and keypad minus gives
        // 28 because 0 - 1 is below 1. The index outlives enter_cell, so Space in the next cell
        // goes on from the last position.
        g.service_type_index =
            g.service_type_index + 1 > kServiceTypeCycle ? 1 : g.service_type_index + 1;
    } else if (key == kKeyPadMinus) {
        g.service_type_index =
            g.service_type_index - 1 < 1 ? kServiceTypeCycle : g.service_type_index - 1;
    } else {
        // Takes the first name whose initial equals the key code. As letter codes are those of
        // capitals, a name starting with a small letter is not found this way. Key and position
        // are remembered for the repeat above.
        for (int i = 1; i <= kServiceTypeCycle; ++i) {
            const QString name = name_at(i);
            if (!name.isEmpty() && name[0].unicode() == key) {
                put(s, grid, name);
                g.service_type_last_key = key;
                g.service_type_index = i;
                return;
            }
        }
        // Without this return a key that matches no name would fall through and write the name at
        // the remembered position again.
        return;
    }
    // Past the end of a short list nothing is written, but the index has already moved, so further
    // presses reach a name again.
    const QString name = name_at(g.service_type_index);
    if (!name.isEmpty()) put(s, grid, name);
}

void column_keys(const GridSessions& s, FlexGrid& grid, const ColumnSpec& column, int key) {
    switch (column.quick_keys) {
        case QuickKeys::None:
            break;
        case QuickKeys::ColorCode:
            put_for_key(s, grid, key, {{{'S'}, "Srch"}});
            break;
        case QuickKeys::DmrSlot:
            put_for_key(s, grid, key, {{{'A'}, "Any"}, {{'1'}, "1"}, {{'2'}, "2"}});
            break;
        case QuickKeys::ServiceType:
            service_type_keys(s, grid, key);
            break;
        case QuickKeys::DelayTime:
            // Minus works on the value already in the cell, the other keys replace it. '1' and '3'
            // stand for 10 and 30, while '2', '4' and '5' stand for themselves.
            if (is_minus(key))
                put_negative(s, grid, {{"", "-5"}, {"5", "-5"}, {"10", "-10"}});
            else
                put_for_key(s, grid, key,
                            {{{'F', '0'}, "0"},
                             {{'1'}, "10"},
                             {{'D', 'N', '2'}, "2"},
                             {{'3'}, "30"},
                             {{'4'}, "4"},
                             {{'5'}, "5"}});
            break;
        case QuickKeys::VolumeOffset:
            if (is_minus(key))
                put_negative(s, grid, {{"", "-1"}, {"1", "-1"}, {"2", "-2"}, {"3", "-3"}});
            else
                put_for_key(s, grid, key, {{{'0'}, "0"}, {{'1'}, "1"}, {{'2'}, "2"}, {{'3'}, "3"}});
            break;
        case QuickKeys::AlertLight:
            put_for_key(s, grid, key,
                        {{{'F'}, "Off"},
                         {{'R'}, "Red"},
                         {{'B'}, "Blue"},
                         {{'G'}, "Green"},
                         {{'M'}, "Magenta"},
                         {{'C'}, "Cyan"},
                         {{'W'}, "White"},
                         {{'Y'}, "Yellow"}});
            break;
        case QuickKeys::AlertPattern:
            put_for_key(s, grid, key,
                        {{{'O', 'N', '1'}, "On"}, {{'S'}, "Slow Blink"}, {{'F'}, "Fast Blink"}});
            break;
        case QuickKeys::AudioType:
            put_for_key(s, grid, key, {{{'A'}, "Analog"}, {{'L'}, "All"}, {{'D'}, "Digital"}});
            break;
        case QuickKeys::AlertTone:
            // The codes of '1' to '9' are also their character codes, so QChar(key) yields the
            // digit as text: 55 becomes "7".
            if (key == 'F')
                put(s, grid, QStringLiteral("Off"));
            else if (key >= '1' && key <= '9')
                put(s, grid, QString(QChar(key)));
            break;
        case QuickKeys::AlertLevel:
            // One key has to cover ten levels, so '0' stands for 10.
            if (key == 'A')
                put(s, grid, QStringLiteral("Auto"));
            else if (key >= '1' && key <= '9')
                put(s, grid, QString(QChar(key)));
            else if (key == '0')
                put(s, grid, QStringLiteral("10"));
            break;
        case QuickKeys::Mode:
            put_for_key(
                s, grid, key,
                {{{'A'}, "AM"}, {{'F'}, "FM"}, {{'N', 'P'}, "NFM"}, {{'T', 'U', 'O'}, "AUTO"}});
            break;
        case QuickKeys::SquelchMode:
            put_for_key(s, grid, key,
                        {{{'A', 'F', 'N', '0'}, "All"},
                         {{'T', 'C'}, "CTCSS"},
                         {{'D'}, "DCS"},
                         {{'P'}, "P25"},
                         {{'R'}, "RAN"}});
            break;
        case QuickKeys::SquelchCode:
            // On one cell a key begins a code in the cell's editor ("S" or "Srch" a search);
            // on several rows "S" is the search for each of them.
            if (key == 'S' && grid.Row() != grid.RowSel()) put(s, grid, QStringLiteral("Search"));
            break;
        case QuickKeys::Flag:
            flag_keys(s, grid, column, key);
            break;
    }
}

}  // namespace

QStringList quick_service_types() {
    QStringList names;
    for (const OptionItem& item : option_list_items(QStringLiteral("Service Type"), 0)) {
        // Names beyond the first 28 are left out. The order matters, since GridState remembers a
        // position in this list rather than a name.
        if (names.size() == kServiceTypeCycle) break;
        names << item.text;
    }
    return names;
}

void g_grid_keydown(const GridSessions& s, FlexGrid* grid, int key_code, int shift) {
    if ((shift & kAltMask) && key_code == kKeyInsert) return;
    // Tested before the column rules because C, U and D are quick keys as well: in a squelch mode
    // column Ctrl+C would otherwise write "CTCSS" and Ctrl+D "DCS".
    if (shift & kCtrlMask) {
        if (key_code == 'C') return;
        if (key_code == 'U') {
            g_move_row_up(s.list, s.shell, grid);
            return;
        }
        if (key_code == 'D') {
            g_move_row_down(s.list, s.shell, grid);
            return;
        }
    }
    if (!grid) {
        grid_trace_missing(s.shell, "g_grid_keydown", false);
        return;
    }
    // The rule comes from the header text in row 0 above the cursor, so it follows the column
    // wherever that stands in the grid.
    const ColumnSpec& column = column_spec(grid->TextMatrix(0, grid->Col()));
    // The Space toggle goes by this exact text. On anything else, an empty cell included, Space
    // goes to the column's own rule.
    const QString text = grid->Text();
    // An alert tone's "Off" is one of its tones, not half of a flag.
    if (key_code == kKeySpace && column.quick_keys != QuickKeys::AlertTone &&
        (text == u"On" || text == u"Off"))
        put(s, *grid, text == u"On" ? QStringLiteral("Off") : QStringLiteral("On"));
    else
        column_keys(s, *grid, column, key_code);
}
