// The in-cell editors, the set bar and the type-ahead of editable combos.
#include "grid/cell_editors.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include "grid/set_bar.h"
#include "grid_fixture.h"
#include "listfiles_ui/program_session.h"
#include "platform/numbers.h"

using namespace Qt::StringLiterals;

// Puts the cursor on a cell chosen by its header, calls the editor code and checks what the grid,
// the combo, the text box and the host were left with. The header decides which editor opens and
// what the set bar offers, so go_to() or set_cursor() has to come before open_cell_editor(), while
// fill_cell_choices() is handed the header directly. The type-ahead test works on the combo alone,
// with no cell involved.
TEST_F(GridTest, EachTextColumnOpensTheTextEditorWithItsLength) {
    const std::pair<const char*, int> cases[] = {
        {"Frequency", 16}, {"Alpha Tag", 64}, {"NumberTag", 3}};
    for (const auto& [header, length] : cases) {
        go_to(2, QString::fromLatin1(header));
        grid.setText(u"12"_s);
        // Three letters left from an earlier edit: they account for the "# 3" in the panel and
        // must give way to the cell's "12".
        host.txt_conv.setText(u"abc"_s);
        open_cell_editor(&grid, &host.cmb_conv, &host.txt_conv, &host.ctc);
        EXPECT_EQ(host.txt_conv.maxLength(), length) << header;
        EXPECT_EQ(host.txt_conv.text(), u"12"_s);
        EXPECT_EQ(host.txt_conv.cursorPosition(), 2);
        EXPECT_TRUE(host.txt_conv.isVisibleTo(&host));
        EXPECT_EQ(host.panels[1], u"# 3"_s) << "the length the editor had before it opened";
        EXPECT_FALSE(host.delete_enabled);
    }
    EXPECT_EQ(text_editor_max_length(u"TGID"_s), 5);
    EXPECT_EQ(text_editor_max_length(u"Mode"_s), std::nullopt);
}

TEST_F(GridTest, TheSquelchCodeListFollowsTheRowsSquelchMode) {
    go_to(2, u"SQ Code"_s);
    set_cell(2, u"SQ Mode"_s, u"DCS"_s);
    open_cell_editor(&grid, &host.cmb_conv, &host.txt_conv, &host.ctc);
    EXPECT_EQ(host.cmb_conv.itemText(1), u"023"_s);
    // An empty mode gives the tone list, so entry 1 becomes 67.0 where DCS gave the code 023. The
    // list is filled on opening, hence the second call.
    set_cell(2, u"SQ Mode"_s, QString());
    open_cell_editor(&grid, &host.cmb_conv, &host.txt_conv, &host.ctc);
    EXPECT_EQ(host.cmb_conv.itemText(1), u"67.0"_s);
    EXPECT_TRUE(host.cmb_conv.isVisibleTo(&host));
}

TEST_F(GridTest, HeadersWithoutAnEditorOpenNothingOrSaySo) {
    grid.setTextMatrix(0, 3, u"PL/DPL"_s);
    grid.setTextMatrix(0, 4, u"Scan Lists"_s);
    grid.set_cursor(1, 3);
    open_cell_editor(&grid, &host.cmb_conv, &host.txt_conv, &host.ctc);
    grid.set_cursor(1, 4);
    open_cell_editor(&grid, &host.cmb_conv, &host.txt_conv, &host.ctc);
    // One message in all: "PL/DPL" opens nothing and says nothing, while "Scan Lists" is reported
    // by name.
    EXPECT_EQ(prompts.messages(), QStringList{u"not defined:Scan Lists"_s});
}

TEST_F(GridTest, TheSetBarOffersButtonsAListOrAnEntryBoxByTheListsLength) {
    constexpr int kWholeTag = -1;  // an entry box that shows a whole tag
    struct Case {
        const char* header;
        int buttons;
        bool list;
        int list_width;
        bool text;
        int edit_width;
        int edit_length;
    };
    // Each header gets one of three forms: a few choices become buttons, a longer list goes into
    // the list panel, and a column without choices gets an entry box. The fields of the other two
    // forms have to be 0 or false, so nothing is left over from the header before.
    const Case cases[] = {
        {"Alert Light", 8, false, 0, false, 0, 0},       {"Mode", 4, false, 0, false, 0, 0},
        {"Delay Time", 0, true, 2500, false, 0, 0},      {"Alert Tone", 0, true, 4000, false, 0, 0},
        {"Alpha Tag", 0, false, 0, true, kWholeTag, 64}, {"Frequency", 0, false, 0, true, 1935, 20},
    };
    for (const Case& c : cases) {
        fill_cell_choices(&host.cmb_conv, QString::fromLatin1(c.header), &grid, QString());
        const SetBarState& bar = host.set_bar;
        EXPECT_EQ(bar.buttons.size(), c.buttons) << c.header;
        EXPECT_EQ(bar.buttons_panel, c.buttons > 0) << c.header;
        EXPECT_EQ(bar.list_panel, c.list) << c.header;
        EXPECT_EQ(bar.list_panel_width, c.list_width) << c.header;
        EXPECT_EQ(bar.text_panel, c.text) << c.header;
        if (c.edit_width == kWholeTag) {
            // At least as designed, and wide enough for a tag of 64 broad letters.
            EXPECT_GE(bar.edit_text_width, 6200);
            EXPECT_GE(twips_to_pixels(bar.edit_text_width),
                      QFontMetrics(QGuiApplication::font()).horizontalAdvance(QString(64, u'N')));
        } else {
            EXPECT_EQ(bar.edit_text_width, c.edit_width) << c.header;
        }
        EXPECT_EQ(bar.edit_text_max_length, c.edit_length) << c.header;
        EXPECT_EQ(bar.list_entries.size(), host.cmb_conv.count() + 1);
        EXPECT_EQ(bar.list_entries.back(), QString()) << "the list ends with an empty entry";
    }
    fill_cell_choices(&host.cmb_conv, u"Alert Light"_s, &grid, QString());
    EXPECT_EQ(host.set_bar.buttons[0].left, 760);
    // The buttons stand side by side without a gap: 760 + 1000 = 1760.
    EXPECT_EQ(host.set_bar.buttons[1].left, 1760);
    EXPECT_EQ(host.set_bar.buttons[1].width, 1000);
}

TEST_F(GridTest, TheButtonOfTheCellsValueIsSelectedOnCellEntryOnly) {
    go_to(2, u"Mode"_s);
    grid.setText(u"NFM"_s);
    fill_cell_choices(&host.cmb_conv, u"Mode"_s, &grid, QString());
    int selected = 0;
    for (const SetBarButton& b : host.set_bar.buttons)
        selected += b.selected && b.caption == u"NFM";
    EXPECT_EQ(selected, 1);
    // Opening the editor fills the set bar again, this time with no button selected; the value is
    // then shown by the combo.
    open_cell_editor(&grid, &host.cmb_conv, &host.txt_conv, &host.ctc);
    for (const SetBarButton& b : host.set_bar.buttons) EXPECT_FALSE(b.selected);
    EXPECT_EQ(host.cmb_conv.currentText(), u"NFM"_s);
}

TEST_F(GridTest, PopupCommandsFollowTheColumn) {
    host.system_type = u"Edacs"_s;
    fill_cell_choices(&host.cmb_conv, u"Alpha Tag"_s, &grid, QString());
    EXPECT_TRUE(host.popup_enabled[17] && host.popup_enabled[18] && host.popup_enabled[19]);
    EXPECT_FALSE(host.popup_visible[24]);
    // Command 17 was enabled for the tag column, so this call has to switch off what the previous
    // column left on.
    fill_cell_choices(&host.cmb_conv, u"Talkgroup"_s, &grid, QString());
    EXPECT_FALSE(host.popup_enabled[17]);
    EXPECT_TRUE(host.popup_visible[24] && host.popup_visible[25]);
    EXPECT_FALSE(host.popup_visible[26]);
}

TEST_F(GridTest, EnterInTheComboStoresItsTextAndEscPutsTheOldTextBack) {
    list_settings().current_system = 5;
    go_to(2, u"Mode"_s);
    grid.setText(u"AM"_s);
    // The tag keeps the text the cell had before editing. Esc takes it from there: the grid goes
    // back to "AM" although Enter has stored "FM" and the cell holds "NFM" by then.
    grid.setTag(u"AM"_s);
    place_cell_combo(&grid, &host.cmb_conv);
    host.cmb_conv.setEditText(u"FM"_s);
    handle_combo_keydown(&host.cmb_conv, 13, &grid, &host);
    EXPECT_EQ(grid.Text(), u"FM"_s);
    EXPECT_EQ(list_settings().unsaved_changes, 1);
    EXPECT_EQ(list_settings().system_changed[5], -1);
    EXPECT_EQ(grid_state().cell_edit_done, 1);
    EXPECT_EQ(host.hidden, 1);

    // Both starting values are tried, since Esc must neither set the flag nor clear a change made
    // elsewhere.
    for (int before : {0, 1}) {
        list_settings().unsaved_changes = before;
        grid.setText(u"NFM"_s);  // a mouse choice had already changed the cell
        handle_combo_keydown(&host.cmb_conv, 27, &grid, &host);
        EXPECT_EQ(grid.Text(), u"AM"_s);
        EXPECT_EQ(list_settings().unsaved_changes, before) << "Esc leaves the flag as it was";
    }
}

TEST_F(GridTest, ACellNarrowerThanTheComboGetsTheComboAtItsMinimumWidth) {
    go_to(2, u"Mode"_s);
    // 600 is below the combo's minimum of 1000. Both are in twips, while QWidget widths are in
    // pixels, hence the conversion.
    grid.setColWidth(grid.Col(), 600);
    place_cell_combo(&grid, &host.cmb_conv);
    EXPECT_EQ(host.cmb_conv.width(), twips_to_pixels(1000));
}

TEST_F(GridTest, TypeAheadCompletesToTheFirstEntryAndSelectsTheTail) {
    QComboBox& c = host.cmb_conv;
    c.clear();
    c.addItems({u"AM"_s, u"FM"_s, u"NFM"_s, u"FMW"_s});
    c.setEditText(QString());
    // The typed f finds the first entry that begins with it, "FM", in spite of the case. The
    // completed tail "M" is selected, so the next key replaces it: m gives "FM" and w then "FMW";
    // x would give "Fx", which begins no entry, and the text stays.
    EXPECT_EQ(autocomplete_combo(&c, 'f', 0), 0);
    EXPECT_EQ(c.currentText(), u"FM"_s);
    EXPECT_EQ(c.lineEdit()->selectedText(), u"M"_s);
    autocomplete_combo(&c, 'x', 0);
    EXPECT_EQ(c.currentText(), u"FM"_s) << "no entry continues with x";
    EXPECT_EQ(c.lineEdit()->selectedText(), u"M"_s);
    autocomplete_combo(&c, 'm', 0);
    autocomplete_combo(&c, 'w', 0);
    EXPECT_EQ(c.currentText(), u"FMW"_s);
    c.lineEdit()->setText(u"Q"_s);
    c.lineEdit()->setCursorPosition(1);
    c.lineEdit()->setText(u"QZ"_s);
    c.lineEdit()->setCursorPosition(2);
    // 8 is Backspace. "QZ" becomes "Q", and as no entry begins with Q the text is emptied.
    autocomplete_combo(&c, 8, 0);
    EXPECT_EQ(c.currentText(), QString()) << "what is left begins no entry: the text empties";
}
