#pragma once
// What each editing-grid column is, in one table: how its cells are edited, which keys it
// takes, which check and whole-grid rule its values go through, its quick-entry keys, its
// status-bar help, how it sorts, and whether clean-up, filling down and deleting cells treat
// it apart. A grid column is known only by its header text, so the table is keyed by that
// text; every reader looks the header up once and reads the entry.
//
// The checks live in a library above this one, so an entry names its check and its rule as a
// kind; the checks library maps each kind to its function.

#include <QString>
#include <span>

// How a cell of the column is edited on the grid.
enum class ColumnKind : unsigned char {
    None,    // no entry: an unknown header
    Text,    // typed in the text editor; typing on the cell starts the edit
    List,    // picked from the option combo
    Flag,    // On or Off, flipped by a double click
    Choice,  // two values, cycled by a double click
    Plain,   // no in-cell editing of its own (other grids' columns, tool fields, read-outs)
};

// The character codes a column takes: the start sets say which typed characters may begin an
// edit of a text cell, the edit sets which may be typed while its text is edited.
enum class KeySet : unsigned char {
    None,
    Any,
    FrequencyStart,
    PositionStart,
    NumberStart,
    TalkgroupStart,
    TagStart,
    NacStart,
    SquelchCodeStart,
    FrequencyEdit,
    SquelchCodeEdit,
    IdEdit,
    NameEdit,
    NacEdit,
};

bool key_set_accepts(KeySet set, int key);

// The editor open_cell_editor lays over the cell.
enum class CellEditor : unsigned char {
    Undefined,     // none: opening one says "not defined:" and the header
    Silent,        // none, and nothing is said
    Text,          // the text editor, at max_length
    Combo,         // the option combo with the list named as the header
    SquelchCombo,  // the option combo with the squelch-code list of the row's squelch mode
};

// The check of a typed or pasted value (checks/cell_check).
enum class CellCheck : unsigned char {
    None,  // no check: a typed value says "define table cgrid"
    Frequency,
    Offset,
    Step,
    Talkgroup,
    SquelchCode,
    Name,
    Lcn,
    NumberTag,
    ChannelNumber,
    ColorCode,
    UnitId,
};

// The whole-grid rule of the column (checks/grid_validation).
enum class GridRule : unsigned char {
    None,
    Frequency,
    Step,
    ChannelNumber,
    Name,
    Talkgroup,
    Lcn,
    NumberTag,
    SquelchCode,
    ServiceType,
    Mode,
    SquelchMode,
    DelayTime,
    VolumeOffset,
    AlertTone,
    AlertLevel,
    AlertLight,
    AlertPattern,
    AudioType,
    OnOff,
    Priority,
};

// The single keys that write a value into the column's selected cells (grid/quick_entry).
enum class QuickKeys : unsigned char {
    None,
    ColorCode,
    DmrSlot,
    ServiceType,
    DelayTime,
    VolumeOffset,
    AlertLight,
    AlertPattern,
    AudioType,
    AlertTone,
    AlertLevel,
    Mode,
    SquelchMode,
    SquelchCode,
    Flag,
};

// The text editor's length of the alpha-tag column follows the model's tag width.
inline constexpr int kTagWidthLength = -1;

struct ColumnSpec {
    const char* header = "";
    ColumnKind kind = ColumnKind::None;
    // A text or list column whose double click opens its editor; a flag or choice column's
    // double click always flips its value.
    bool opens_on_double_click = true;
    KeySet start_keys = KeySet::None;
    KeySet edit_keys = KeySet::Any;
    CellEditor editor = CellEditor::Undefined;
    int max_length = 0;  // the text editor's length; 0 = none, kTagWidthLength = the tag width
    CellCheck check = CellCheck::None;
    GridRule grid_rule = GridRule::None;
    QuickKeys quick_keys = QuickKeys::None;
    char flag_letter = 0;          // a flag's own quick key for On
    bool one_on_per_grid = false;  // a flag only one row may have On
    // A choice column's double click: an empty cell or the second value becomes the first,
    // the first becomes the second.
    const char* first_choice = nullptr;
    const char* second_choice = nullptr;
    const char* help = nullptr;         // nullptr: "N/A " and the header
    bool help_names_tag_width = false;  // "%1" in help is the tag width
    bool numeric_sort = false;
    // The row's key: clean-up empties a row with text whose cell here is empty.
    bool row_key = false;
    // A record's bookkeeping column: filling down passes over it (fill_skips), deleting cells
    // too where delete_skips is set.
    bool fill_skips = false;
    bool delete_skips = false;
};

// Every entry, in table order, one a header.
std::span<const ColumnSpec> all_column_specs();
// The entry of a header, compared exactly; the unknown-column entry (kind None) for any other.
const ColumnSpec& column_spec(const QString& header);
// The text editor's maximum length of the column, tag_width (the model's) for a column as long
// as the tag width; 0 for none.
int text_length_of(const ColumnSpec& column, int tag_width);
