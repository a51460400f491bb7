// Pasted cells go through the same check as typed ones: what the check reads is stored as it
// normalises it, what it cannot read is not stored at all.
#include <QClipboard>
#include <QGuiApplication>

#include "checks/rejected_cells.h"
#include "grid/check_hooks.h"
#include "grid/clipboard.h"
#include "grid/grid_fixture.h"

using namespace Qt::StringLiterals;

namespace {

class CheckedPaste : public GridTest {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        install_grid_checks(grid_sessions());
    }
    void paste_at(int row, const QString& header, const QString& clipboard) {
        QGuiApplication::clipboard()->setText(clipboard);
        go_to(row, header);
        g_paste(grid_sessions(), &grid);
    }
};

TEST_F(CheckedPaste, OneValueIsStoredAsItsColumnsCheckGivesIt) {
    const struct {
        const char* header;
        const char* pasted;
        const char* stored;
    } cases[] = {
        {"Frequency", "151.625 MHz", "151.625000"},
        {"Frequency", "146,52", "146.520000"},  // a lone comma is the decimal sign
        {"Alpha Tag", "Fire, North; 2", "Fire, North; 2"},
        {"SQ Code", "nac=f2a", "F2A"},
        {"NumberTag", "1500", "999"},
        {"Mode", "NFM", "NFM"},  // a list column without a typed-value rule
    };
    for (const auto& c : cases) {
        const QString header = QString::fromLatin1(c.header);
        set_cell(1, header, u"old"_s);
        paste_at(1, header, QString::fromLatin1(c.pasted));
        EXPECT_EQ(cell(1, header), QString::fromLatin1(c.stored)) << c.header << ": " << c.pasted;
    }
    EXPECT_EQ(prompts.messages(), QStringList());
}

TEST_F(CheckedPaste, AValueTheCheckCannotReadKeepsTheOldTextAndIsListedOnce) {
    set_cell(1, u"Frequency"_s, u"155.000000"_s);
    set_cell(2, u"Frequency"_s, u"156.000000"_s);
    // A block of two rows: the first frequency reads, the second does not; the tags do.
    paste_at(1, u"Frequency"_s, u"146,52\tTag one\r\nabc\tTag two\r\n"_s);
    EXPECT_EQ(cell(1, u"Frequency"_s), u"146.520000"_s);
    EXPECT_EQ(cell(2, u"Frequency"_s), u"156.000000"_s);
    EXPECT_EQ(cell(1, u"Alpha Tag"_s) + u'|' + cell(2, u"Alpha Tag"_s), u"Tag one|Tag two"_s);
    const int freq = col_of(u"Frequency"_s);
    EXPECT_EQ(grid.cell_back_color(2, freq), kRejectedCellColor);
    EXPECT_NE(grid.cell_back_color(1, freq), kRejectedCellColor);
    EXPECT_EQ(prompts.messages(),
              QStringList{u"These values could not be read and were not pasted (marked in the "
                          "grid):\nFrequency, row 2: abc"_s});
}

}  // namespace

// A frequency pasted into an empty row makes a new channel, which shows the defaults the save
// writes; a row in use keeps its cells.
TEST_F(CheckedPaste, ANewChannelPastedShowsTheDefaultsTheSaveWrites) {
    list_settings().options[7] = u"Law Tac"_s;
    set_cell(2, u"Frequency"_s, u"155.000000"_s);
    paste_at(1, u"Frequency"_s, u"146.52\r\n151.625\r\n"_s);
    EXPECT_EQ(cell(1, u"Avoid"_s) + u'|' + cell(1, u"Mode"_s) + u'|' + cell(1, u"Service Type"_s) +
                  u'|' + cell(1, u"Delay Time"_s),
              u"Off|AUTO|Law Tac|2"_s);
    EXPECT_EQ(cell(2, u"Frequency"_s), u"151.625000"_s);
    EXPECT_EQ(cell(2, u"Mode"_s), QString()) << "a row in use is no new channel";
}
