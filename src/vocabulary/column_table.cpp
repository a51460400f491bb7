/*
 * Describes every known grid column in one constant table and answers questions from it: the spec
 * for a header, whether a key may go into a cell, and how long its text may be. Small constructors
 * give each row the settings of its kind, then chained steps overwrite what sets that column
 * apart. The table is built as a constant; the lookup by header is made from it on the first query
 * and only read afterwards. A header without a row gets one shared default spec, so callers always
 * receive a valid reference. Key checks and lengths work from the values a spec carries, not from
 * the header.
 */
#include "vocabulary/column_table.h"

#include <QHash>
#include <initializer_list>
#include <iterator>

#include "platform/key_codes.h"

namespace {

// Both ends belong to the range, so a single key is written with the same code twice: {46, 46} is
// the full stop alone.
struct CodeRange {
    int first;
    int last;
};

// Ranges may stand in any order and may touch or overlap, since the first match decides. An empty
// list accepts nothing.
bool in_ranges(int key, std::initializer_list<CodeRange> ranges) {
    for (const CodeRange& r : ranges)
        if (key >= r.first && key <= r.last) return true;
    return false;
}

using Keys = KeySet;
using Ed = CellEditor;
using Check = CellCheck;
using Rule = GridRule;
using Quick = QuickKeys;

// Help texts several columns share.
constexpr const char* kFrequencyHelp =
    "Enter frequency, press enter or TAB to store frequency. Use escape to restore original "
    "frequency.";
// Shared by "LCN" and "lcn", which are separate rows. The limits here are wording only: what a
// cell takes is set by the row's check, key sets and length, so a changed limit has to be changed
// there too.
constexpr const char* kLcnHelp =
    "Enter LCN for Edacs or LT systems (LT: 0-20 Edacs: 0-30). N/A for MOT systems.";
constexpr const char* kNumberTagHelp = "Enter number tag 0-999 (optional)";
constexpr const char* kVolumeOffsetHelp = "Enter volume offset: -3 to 3 (default = 0)";
// Besides the flags, the list column "Offset" and a run of plain columns show this text, so a new
// wording reaches all of them.
constexpr const char* kOnOffHelp =
    "Select ON or OFF. You can use shortcuts 0 or F = OFF, 1 or N = ON. Use double click or "
    "space bar to toggle data ON/OFF.";
constexpr const char* kSquelchCodeHelp =
    "Select subtone code use F2/doubleclick to edit, SQ Mode must be set before setting SQ "
    "Code. P25 code is in hex format 000 - FFF.";
// What the text editor takes of a typed code: the longest mark and code, "TONE=C100.0" and the
// like, with room for a raw text.
constexpr int kSquelchCodeLength = 24;
constexpr const char* kDelayHelp =
    "Enter delay time -10 to 30s. Negative delay will cause scanner to resume after selected "
    "interval. Use shortcuts 1,2,5,- etc. ";
constexpr const char* kTalkgroupHelp =
    "Enter talkgroup, press enter or TAB to store. Use F2/double click to edit. Format: "
    "MOT:1-65535 / EDA:AA-FFS / LTR:A-HH-UUU / AHHUUU ";
// Used by two columns of different kinds: "RF Gain", which is typed, and "RF-Gain", which is
// picked from a list. The wording has to suit both.
constexpr const char* kRfGainHelp = "set RG gain 0-99, also set AGC to manual";
// Promises a double click, so it belongs on rows that don't call not_opened(); none of the rows
// using it does.
constexpr const char* kToneHelp =
    "Select tone or code. Use double click or F2 to show the selection box.";
constexpr const char* kStepHelp = "Select the channel step.";
constexpr const char* kCarrierHelp = "Enter the carrier number.";
constexpr const char* kSearchModeHelp = "Select the search mode.";
constexpr const char* kGroupsHelp = "Enter the groups or sub bands.";

// Builds an entry: the kind's constructor below first, then what sets the column apart. Each
// step changes the temporary entry and hands it on.
struct Entry {
    // The spec under construction. Whatever neither the constructor nor a step sets keeps the
    // default of ColumnSpec. Entry has to stay an aggregate, without constructors of its own,
    // because the kind's constructors fill this member by nested braces.
    ColumnSpec s;

    // Implicit on purpose: it lets a finished chain stand directly as an element of the ColumnSpec
    // table. Being constexpr, it keeps the whole table a compile-time constant, so no other static
    // initialiser can meet it half built.
    constexpr operator ColumnSpec() const { return s; }
    // Sets both fields each time. Called with the check alone it puts the grid rule back to None,
    // so a ruled() earlier in the same chain would be lost; pass the rule here, or call ruled()
    // afterwards.
    constexpr Entry checked(CellCheck check, GridRule rule = GridRule::None) {
        s.check = check;
        s.grid_rule = rule;
        return *this;
    }
    // For columns with a grid rule but no cell check, such as "Mode"; the check is left as it was.
    constexpr Entry ruled(GridRule rule) {
        s.grid_rule = rule;
        return *this;
    }
    // Shortcut keys are independent of the start keys: "ColorCode" has both, while "Mode" has
    // shortcuts and no typed text.
    constexpr Entry quick(QuickKeys keys) {
        s.quick_keys = keys;
        return *this;
    }
    // A flag's own letter for On; one_on: only one row of the grid may have it On.
    constexpr Entry letter(char key, bool one_on) {
        // Two rows use this: "Attenuator" with 'A' and false, so many rows of a grid may be On,
        // and "Priority" with 'P' and true, so only one may.
        s.flag_letter = key;
        s.one_on_per_grid = one_on;
        return *this;
    }
    constexpr Entry help(const char* text) {
        s.help = text;
        return *this;
    }
    constexpr Entry help_with_tag_width(const char* text) {
        // Marks a text holding %1 as the place of the tag width. The width isn't known when the
        // table is built, so the text is stored with its %1 still in it. A text with %1 given
        // through help() would lack the mark.
        s.help_names_tag_width = true;
        return help(text);
    }
    constexpr Entry numeric() {
        s.numeric_sort = true;
        return *this;
    }
    // Replaces the keys taken during editing and leaves the start keys alone. A plain column such
    // as "Name" gets its edit keys this way.
    constexpr Entry edited_by(KeySet keys) {
        s.edit_keys = keys;
        return *this;
    }
    // Overrides the editor that came with the kind: "SQ Code" begins with Combo from list() and
    // ends with SquelchCombo, and "Attenuator" is a flag that gains a Combo.
    constexpr Entry edited_in(CellEditor editor) {
        s.editor = editor;
        return *this;
    }
    constexpr Entry row_key() {
        s.row_key = true;
        return *this;
    }
    // A list column that also takes a text typed on its cell, in the text editor of length.
    constexpr Entry typed_from(KeySet start, int length) {
        // Start keys and length go together, since list() sets neither. "SQ Code" is the one row
        // that uses this, with a length of 24; its edit keys come from edited_by() separately.
        s.start_keys = start;
        s.max_length = length;
        return *this;
    }
    // A column whose double click does nothing, though it has an editor.
    constexpr Entry not_opened() {
        // Only the double click is switched off; the editor, its keys and its length stay in the
        // spec.
        s.opens_on_double_click = false;
        return *this;
    }
};

// A text column: typed in the text editor of the given length.
constexpr Entry text(const char* header, KeySet start, KeySet edit, int length) {
    // The outer braces make the Entry, the inner ones its ColumnSpec. Designated initialisers must
    // follow the order in which ColumnSpec declares its members, so reordering that struct breaks
    // these constructors.
    return {{.header = header,
             .kind = ColumnKind::Text,
             .start_keys = start,
             .edit_keys = edit,
             .editor = CellEditor::Text,
             .max_length = length}};
}
// A list column: picked from the option combo holding the list named as the header.
constexpr Entry list(const char* header) {
    // No start keys or length are given, so typing on the cell isn't provided for unless
    // typed_from() adds it.
    return {{.header = header, .kind = ColumnKind::List, .editor = CellEditor::Combo}};
}
// No editor is named here; a flag that needs one adds it with edited_in().
constexpr Entry flag(const char* header) {
    return {{.header = header, .kind = ColumnKind::Flag}};
}
constexpr Entry choice(const char* header, const char* first, const char* second) {
    // The two texts are the values the column can hold, in order: for "DTCS Polarity" the first is
    // Normal and the second Reverse.
    return {{.header = header,
             .kind = ColumnKind::Choice,
             .first_choice = first,
             .second_choice = second}};
}
// Sets nothing but header and kind, so each ability of a plain column, even an editor, shows in
// its row's chain.
constexpr Entry plain(const char* header) {
    return {{.header = header, .kind = ColumnKind::Plain}};
}
// A hidden column numbering the records: neither filling down nor deleting cells touches it.
constexpr Entry record_index(const char* header) {
    // No step of Entry sets the two skip marks, which is why "Object_ID", skipped by filling but
    // not by deleting, is written out as a bare ColumnSpec in the table.
    return {
        {.header = header, .kind = ColumnKind::Plain, .fill_skips = true, .delete_skips = true}};
}

// The answer for every header without a row. It lies outside the table, so all_column_specs()
// doesn't list it.
constexpr ColumnSpec kUnknownColumn{};

// Headers are keys and must match the grid's heading exactly, case and punctuation included:
// "Talkgroup" and "TalkGroup", or "Offset" and "Offset:", are different columns with different
// settings. Each header should occur once, because the lookup keeps the later of two equal rows
// without notice. The order of the rows matters only to callers walking all_column_specs().
constexpr ColumnSpec kColumns[] = {
    // Text columns.
    text("Frequency", Keys::FrequencyStart, Keys::FrequencyEdit, 16)
        .row_key()
        .checked(Check::Frequency, Rule::Frequency)
        .help(kFrequencyHelp)
        .numeric(),
    text("Start Frequency", Keys::FrequencyStart, Keys::FrequencyEdit, 16)
        .row_key()
        .checked(Check::Frequency)
        .help(kFrequencyHelp)
        .numeric(),
    text("End Frequency", Keys::FrequencyStart, Keys::FrequencyEdit, 16),
    text("Stop Frequency", Keys::Any, Keys::FrequencyEdit, 16)
        .row_key()
        .not_opened()
        .checked(Check::Frequency)
        .help(kFrequencyHelp)
        .numeric(),
    text("Offset Frequency", Keys::FrequencyStart, Keys::Any, 16)
        .checked(Check::Offset)
        .help("Enter the offset frequency in MHz."),
    text("Latitude", Keys::PositionStart, Keys::Any, 16),
    text("Longitude", Keys::PositionStart, Keys::Any, 16),
    text("Car#", Keys::NumberStart, Keys::FrequencyEdit, 3).help(kCarrierHelp),
    text("FIPS Code", Keys::NumberStart, Keys::IdEdit, 6),
    text("NumberTag", Keys::NumberStart, Keys::Any, 3)
        .checked(Check::NumberTag, Rule::NumberTag)
        .help(kNumberTagHelp)
        .numeric(),
    text("LCN", Keys::NumberStart, Keys::Any, 4)
        .checked(Check::Lcn, Rule::Lcn)
        .help(kLcnHelp)
        .numeric(),
    text("Bank Channel", Keys::NumberStart, Keys::Any, 3)
        .help("Enter the channel number within the bank."),
    text("TGID", Keys::NumberStart, Keys::IdEdit, 5),
    text("Unit ID", Keys::NumberStart, Keys::IdEdit, 9).checked(Check::UnitId).numeric(),
    text("RF Gain", Keys::NumberStart, Keys::Any, 3).not_opened().help(kRfGainHelp),
    text("ColorCode", Keys::NumberStart, Keys::Any, 4)
        .checked(Check::ColorCode)
        .quick(Quick::ColorCode)
        .help("Enter DMR color code 0-15, leave blank for search."),
    text("dPMR Scr. Key", Keys::NumberStart, Keys::Any, 6),
    text("NXDN Enc. Key", Keys::NumberStart, Keys::Any, 6),
    text("DCR Enc. Key", Keys::NumberStart, Keys::Any, 6),
    text("Talkgroup", Keys::TalkgroupStart, Keys::IdEdit, 9)
        .row_key()
        .checked(Check::Talkgroup, Rule::Talkgroup)
        .help(kTalkgroupHelp)
        .numeric(),
    text("Alpha Tag", Keys::TagStart, Keys::NameEdit, kTagWidthLength)
        .checked(Check::Name, Rule::Name)
        .help_with_tag_width(
            "Enter alpha tag, %1 characters are stored. Press enter or TAB to store. Use escape "
            "to restore original data. Use F2/double click to Edit."),
    text("Comments", Keys::TagStart, Keys::NameEdit, 60)
        .help("Enter comments (stored in the file only)."),
    text("P25NAC", Keys::NacStart, Keys::NacEdit, 3).help("Enter P25 NAC in hex format 000 - FFF."),
    text("NAC", Keys::NacStart, Keys::NacEdit, 3),

    // List columns.
    list("Delay Time").ruled(Rule::DelayTime).quick(Quick::DelayTime).help(kDelayHelp).numeric(),
    list("Volume Offset")
        .ruled(Rule::VolumeOffset)
        .quick(Quick::VolumeOffset)
        .help(kVolumeOffsetHelp)
        .numeric(),
    list("SQ Code")
        .edited_in(Ed::SquelchCombo)
        .typed_from(Keys::SquelchCodeStart, kSquelchCodeLength)
        .edited_by(Keys::SquelchCodeEdit)
        .checked(Check::SquelchCode, Rule::SquelchCode)
        .quick(Quick::SquelchCode)
        .help(kSquelchCodeHelp)
        .numeric(),
    list("SQ Mode")
        .ruled(Rule::SquelchMode)
        .quick(Quick::SquelchMode)
        .help("Select subtone mode, CTCSS, DCS, P25. You can use shortcuts: C=CTCSS D=DCS P=P25 "
              "or double click/F2 to edit data."),
    list("Service Type")
        .ruled(Rule::ServiceType)
        .quick(Quick::ServiceType)
        .help("Select Service type. You must select a service type else frequency or talkgroup "
              "is not scanned."),
    list("Mode")
        .ruled(Rule::Mode)
        .quick(Quick::Mode)
        .help("Select receive mode, you can use shortcuts, for example: A=AM, F=FM etc."),
    list("DMR Tslot").quick(Quick::DmrSlot).help("Enter DMR slot (for DMR trunk only)"),
    list("AudioType")
        .ruled(Rule::AudioType)
        .quick(Quick::AudioType)
        .help("Select All, Analog or Digital. You can use shortcuts: A=Analog D=Digital L=All."),
    list("Alert Light")
        .ruled(Rule::AlertLight)
        .quick(Quick::AlertLight)
        .help("Select Alert Color. You can use shortcuts: R=Red B=Blue Y=Yellow C-Cyan."),
    list("Alert Pattern")
        .ruled(Rule::AlertPattern)
        .quick(Quick::AlertPattern)
        .help("Select On, Slow or Fast. You can use shortcuts: S=Slow F=Fast O=On."),
    list("Alert Tone")
        .ruled(Rule::AlertTone)
        .quick(Quick::AlertTone)
        .help("Select the alert tone."),
    list("Alert Level")
        .ruled(Rule::AlertLevel)
        .quick(Quick::AlertLevel)
        .help("Select Auto (same as volume) or 1-15 alert audio level."),
    list("Digital Waiting").help("Select the digital waiting time in ms."),
    list("CTCSS-R").help(kToneHelp),
    list("DCS-R").help(kToneHelp),
    list("DTCS-R").help(kToneHelp),
    list("dPMR CC"),
    list("Common ID"),
    list("RF-Gain").help(kRfGainHelp),
    list("RAN"),
    list("SQL Type"),
    list("FuncTag"),
    list("Step SSB").help(kStepHelp),
    list("Step FM").help(kStepHelp),
    list("Step").help(kStepHelp),
    list("Filter"),
    list("CTCSS").help(kToneHelp),
    list("DCS").help(kToneHelp),
    list("Subtone"),
    list("Skip").help("Select skip setting. Use double click or F2 to show selection box."),
    list("TSQL").help(kToneHelp),
    list("DTCS").help(kToneHelp),
    list("Duplex").help("Select duplex: off, + or -."),
    list("Tone").help(kToneHelp),
    list("Bank Group").help("Select the bank group."),
    list("PL/DPL").edited_in(Ed::Silent).help(kToneHelp),
    // Other scanner families' list columns, reached only through their option combo.
    list("NXDN").not_opened(),
    list("Offset").not_opened().help(kOnOffHelp),
    list("Notch").not_opened(),
    list("AGC").not_opened().help("Select AGC mode, auto or manual."),
    list("NR").not_opened(),
    list("Voice Sql").not_opened(),
    list("Squelch").not_opened(),
    list("NXDN Ran").not_opened(),
    list("DMR Slot").not_opened(),
    list("Tetra Slot").not_opened(),
    list("DMR Color").not_opened(),
    list("IF Bandwidth").not_opened().help("Select the IF bandwidth."),
    list("BandWidth").not_opened(),

    // On/off flags.
    flag("Avoid").quick(Quick::Flag).help(kOnOffHelp),
    flag("Attenuator")
        .edited_in(Ed::Combo)
        .ruled(Rule::OnOff)
        .quick(Quick::Flag)
        .letter('A', false)
        .help(kOnOffHelp),
    flag("Priority").ruled(Rule::Priority).quick(Quick::Flag).letter('P', true).help(kOnOffHelp),
    flag("dPMR Scrambler"),
    flag("NXDN Encryption"),
    flag("DCR Encryption"),
    flag("Tone L/Out").help("Select ON to lock out the tone."),
    flag("LockOut"),
    flag("Delay").help(kOnOffHelp),
    flag("Trunk").help(kOnOffHelp),
    flag("RF Amplifier").help(kOnOffHelp),
    flag("Select").help(kOnOffHelp),
    flag("Record").help("Select ON or OFF to record this channel."),
    flag("VSC"),
    flag("AF Filter"),

    // Two-value columns.
    choice("DTCS Polarity", "Normal", "Reverse")
        .edited_in(Ed::Combo)
        .help("Select DTCS polarity Normal or Reverse. Use double click or F2 to toggle."),
    choice("Primary", "Yes", "").help("Use double click or F2 to mark the primary channel."),

    // Columns without in-cell editing of their own: the tools' fields, read-outs, and the
    // columns of other scanner families' grids, which this model's grids never show.
    plain("Tag (file only)").edited_in(Ed::Text),
    plain("Name").edited_by(Keys::NameEdit).checked(Check::Name, Rule::Name),
    plain("Talkgroup ID").row_key().edited_by(Keys::IdEdit).help(kTalkgroupHelp).numeric(),
    plain("TalkGroup").edited_by(Keys::IdEdit),
    plain("Base:").checked(Check::Frequency, Rule::Frequency),
    plain("Upper:").checked(Check::Frequency),
    plain("Step:").checked(Check::Step, Rule::Step),
    plain("Spacing:").checked(Check::Step),
    plain("Lo Chan:").checked(Check::ChannelNumber, Rule::ChannelNumber),
    plain("Hi Chan:").checked(Check::ChannelNumber, Rule::ChannelNumber),
    plain("Offset:").checked(Check::ChannelNumber, Rule::ChannelNumber),
    record_index("index"),
    record_index("tindex"),
    {.header = "Object_ID", .kind = ColumnKind::Plain, .fill_skips = true},
    plain("Signal").numeric(),
    plain("Hitcount").numeric(),
    plain("HitCount").numeric(),
    plain("CTCSS/DCS").numeric(),
    plain("Scan Lists").help("Enter the scan lists this channel belongs to.").numeric(),
    plain("Object-ID").help("The object ID (read only).").numeric(),
    plain("lcn").help(kLcnHelp),
    plain("Number Tag").help(kNumberTagHelp),
    plain("VolumeOffset").help(kVolumeOffsetHelp),
    plain("Dwell").help(kDelayHelp),
    plain("SQ Code_c").help(kSquelchCodeHelp),
    plain("SQ Code_d").help(kSquelchCodeHelp),
    plain("SQ Code_n").help(kSquelchCodeHelp),
    plain("SQ Code_dmr").help(kSquelchCodeHelp),
    plain("AutoMode").help(kOnOffHelp),
    plain("AFC").help(kOnOffHelp),
    plain("NB").help(kOnOffHelp),
    plain("Narrow FM").help(kOnOffHelp),
    plain("AudioBoost").help(kOnOffHelp),
    plain("Latch LED").help(kOnOffHelp),
    plain("SuperTrack").help(kOnOffHelp),
    plain("Digital AGC").help(kOnOffHelp),
    plain("Edacs Invert").help(kOnOffHelp),
    plain("Favorite").help(kOnOffHelp),
    plain("Skywarn").help(kOnOffHelp),
    plain("LTR Automove HR").help(kOnOffHelp),
    plain("Zeromatic").help(kOnOffHelp),
    plain("Special").help(kOnOffHelp),
    plain("Bankname").help_with_tag_width("Enter bankname, maximum %1 chacaters are stored"),
    plain("Car").help(kCarrierHelp),
    plain("Frequencies").help("Enter the frequencies of this system."),
    plain("Edit TTables").help("Double click to edit the trunk tables."),
    plain("LED Color")
        .help("Select LED color 0 - 7. Enter number or use double click or F2 to show selection "
              "box."),
    plain("LED Mode").help("Select LED mode, solid or flash."),
    plain("Backlight").help("Select the backlight setting."),
    plain("Search Mode").help(kSearchModeHelp),
    plain("SearchMode").help(kSearchModeHelp),
    plain("Alarm").help("Select ON or OFF for the alarm."),
    plain("Trunk System").help("Select the trunked system."),
    plain("Search Dir").help("Select the search direction, up or down."),
    plain("SRVC").row_key().help("Select the service search band."),
    plain("Type").row_key().help("Select the type."),
    plain("Groups").help(kGroupsHelp),
    plain("Sub Bands").help(kGroupsHelp),
    plain("TalkgroupE").help("Enter EDACS talkgroup, format AA-FFS."),
    plain("TalkgroupM").help("Enter Motorola talkgroup 1-65535."),
    plain("TalkgroupL").help("Enter LTR talkgroup, format A-HH-UUU."),
    plain("System Type").help("Select the system type."),
    plain("TType").help("Select the trunk type."),
    plain("Multi-Site").help("Select ON for a multi-site system."),
    plain("T-Tables").help("Select the trunk table."),
    plain("Threshold High").help("Enter the upper threshold."),
    plain("Threshold Low").help("Enter the lower threshold."),
    plain("Fleetmap").help("Select the fleet map."),
};

}  // namespace

// Takes a character code, not a key number of the toolkit. A start set is meant for the key that
// begins a cell's text, an edit set for the keys that follow, so one column can answer differently
// for the same key: code 27 passes FrequencyStart but not FrequencyEdit.
bool key_set_accepts(KeySet set, int key) {
    // Comes before the switch so that it holds for Any as well: a key without a character code is
    // refused by every set.
    if (key < 0 || key >= kUncodedKey) return false;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new KeySet left out here.
    switch (set) {
        case KeySet::None:
            return false;
        case KeySet::Any:
            return true;
        // The start sets take no control code but Esc and, in the number and name columns,
        // Backspace and Tab, each of which has a step of its own: any other (Ctrl with a
        // letter) would become the cell's whole text.
        case KeySet::FrequencyStart:
            // Esc, space, full stop and digits. '4' (52) begins a frequency; '-' (45) is in no
            // range and is refused.
            return in_ranges(key, {{27, 27}, {32, 32}, {46, 46}, {48, 57}});
        case KeySet::PositionStart:
            // As for a frequency, plus the minus sign: 45 and 46 are neighbours, so one range
            // covers '-' and '.'.
            return in_ranges(key, {{27, 27}, {32, 32}, {45, 46}, {48, 57}});
        case KeySet::NumberStart:
            // Whole numbers only: neither '.' nor '-' can begin one, while Backspace and Tab (8
            // and 9) are let through.
            return in_ranges(key, {{8, 9}, {27, 27}, {32, 32}, {48, 57}});
        case KeySet::TalkgroupStart:
            return in_ranges(
                key, {{27, 27}, {32, 32}, {42, 42}, {45, 45}, {48, 57}, {73, 73}, {105, 105}});
        // A name or tag takes every character its file can hold, as a pasted one does.
        case KeySet::TagStart:
            // Tab and Backspace are named because they are control codes; printable characters are
            // left to is_file_text_key(), so this set follows any change to that rule.
            return in_ranges(key, {{8, 9}, {27, 27}}) || is_file_text_key(key);
        case KeySet::NacStart:
            // The gaps matter: 44 (comma) and 58 (colon) are left out, and of the letters only A
            // to F pass, in either case, as hex digits. 'G' (71) is refused.
            return in_ranges(key,
                             {{8, 9}, {27, 27}, {32, 43}, {45, 57}, {59, 60}, {65, 70}, {97, 102}});
        case KeySet::FrequencyEdit:
            // 0 to 24 lets the editing control codes through, among them Backspace (8), Enter (13)
            // and Ctrl+V (22); without them the text could not be corrected or pasted into. Space
            // and a minus sign are refused.
            return in_ranges(key, {{0, 24}, {46, 46}, {48, 57}});
        // A code is read by its own mark as well ("NAC=293", "TONE=C100.0", "100.0 PL"), so
        // the cell takes every character a mark is written in; the entry rule decides.
        case KeySet::SquelchCodeStart:
            // Space is shut out by its own test, since is_file_text_key() might accept it; it can
            // still be typed once editing has begun if that function allows it. Tab isn't listed,
            // unlike in the tag set.
            return in_ranges(key, {{8, 8}, {27, 27}}) || (key != 32 && is_file_text_key(key));
        case KeySet::SquelchCodeEdit:
            return in_ranges(key, {{0, 24}}) || is_file_text_key(key);
        case KeySet::IdEdit:
            return in_ranges(key, {{0, 24}, {42, 42}, {45, 45}, {48, 57}});
        case KeySet::NameEdit:
            return in_ranges(key, {{0, 24}}) || is_file_text_key(key);
        case KeySet::NacEdit:
            // Wider than the start set: letters beyond F pass. The single codes left out between
            // the ranges are 34 (double quote), 44 (comma), 61 (equals sign) and 92 (backslash),
            // and nothing above 'z' (122) is taken.
            return in_ranges(key, {{0, 24}, {31, 33}, {35, 43}, {45, 60}, {62, 91}, {93, 122}});
    }
    // Reached only by a value with no case above; such a set accepts no key.
    return false;
}

// A view, not a copy: it points into the constant table, so it stays valid for the whole run and
// callers needn't own anything.
std::span<const ColumnSpec> all_column_specs() {
    return {std::begin(kColumns), std::end(kColumns)};
}

// The reference is to a constant of this unit, never to a temporary, so callers may keep it or
// compare its address.
const ColumnSpec& column_spec(const QString& header) {
    // Built once, on the first call; the language makes concurrent first calls wait for it. The
    // stored pointers stay good because the table they point into never moves.
    static const QHash<QString, const ColumnSpec*> by_header = [] {
        QHash<QString, const ColumnSpec*> map;
        // insert() replaces the value of an equal key, so a repeated header would hide the earlier
        // row.
        for (const ColumnSpec& s : kColumns) map.insert(QString::fromLatin1(s.header), &s);
        return map;
    }();
    // The default pointer makes the dereference valid for a missing or empty header too.
    return *by_header.value(header, &kUnknownColumn);
}

// tag_width counts only for a column whose length is the kTagWidthLength mark, as in "Alpha Tag":
// with a width of 16 that column gives 16, while "Comments" gives its own 60. The width is
// returned as passed, without a range check, and no real length may equal the mark.
int text_length_of(const ColumnSpec& column, int tag_width) {
    return column.max_length == kTagWidthLength ? tag_width : column.max_length;
}
