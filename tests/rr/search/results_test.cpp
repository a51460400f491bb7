// The result list's commands: the page buttons a row click turns on, the pages they open, and
// the copy to the clipboard.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTreeWidget>

#include "rr/search/search_text.h"
#include "search_fixture.h"

namespace {

// Fills the result list by hand, so the row click, the page buttons and the copy are tested
// without a search. click_row() selects a row and calls the click handler, which lights the
// buttons; Command3_Click() then opens a page, and pages.opened records its address. The buttons
// keep their state when the selection changes without a click, so a test can set the two apart.
class ResultsTest : public SearchTest {
  protected:
    // The window with one row per id triple (sid, aid, ctid), no login needed.
    frm_rr_search* with_rows(const QList<QStringList>& ids) {
        store_account();
        frm_rr_search* w = open();
        // Stops the pending login, which would otherwise start as soon as events run.
        w->Timer1->stop();
        for (const QStringList& id : ids) {
            // Creates one empty string per column, so the cells can be set by column index in any
            // order.
            QStringList cells(rr_search_col::kCount);
            cells[rr_search_col::kFrequency] = "154.43";
            cells[rr_search_col::kDescription] = "Row";
            cells[rr_search_col::kState] = "NY / New York";
            cells[rr_search_col::kScid] = "1";
            // value() gives an empty string when a list holds fewer than three ids.
            cells[rr_search_col::kSid] = id.value(0);
            cells[rr_search_col::kAid] = id.value(1);
            cells[rr_search_col::kCtid] = id.value(2);
            w->ListView2->addTopLevelItem(new QTreeWidgetItem(cells));
        }
        return w;
    }
    static void click_row(frm_rr_search* w, int i) {
        // Clearing first leaves just the one row selected, and an index of -1 clicks with none.
        // The handler comes last because it works from the selection.
        w->ListView2->clearSelection();
        if (i >= 0) w->ListView2->topLevelItem(i)->setSelected(true);
        w->ListView2_Click();
    }
    // The order is that of the Command3 buttons: county, system, agency, callsign.
    static QList<bool> lit(const frm_rr_search* w) {
        return {w->page_button_on(0), w->page_button_on(1), w->page_button_on(2),
                w->page_button_on(3)};
    }
};

// An id of "0" means that the row has no such item, so only ids other than 0 light a button. The
// last case returns to row 0, which leaves lit buttons for the check without a selection.
TEST_F(ResultsTest, ARowClickLightsTheButtonsOfItsIds) {
    frm_rr_search* w =
        with_rows({{"4321", "77", "100"}, {"0", "0", "0"}, {"0", "0", "200"}, {"0", "5", "0"}});
    const QColor green(0, 255, 0);
    const struct {
        int row;
        QList<bool> on;  // county, system, agency, callsign
    } cases[] = {
        {0, {true, true, true, false}},   {1, {false, false, false, false}},
        {2, {true, false, false, false}}, {3, {false, false, true, false}},
        {0, {true, true, true, false}},
    };
    for (const auto& c : cases) {
        click_row(w, c.row);
        EXPECT_EQ(lit(w), c.on) << c.row;
        // Compares in both directions: a lit button must be green and an unlit one must not be.
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(w->Command3[b]->palette().color(QPalette::Button) == green, c.on[b]);
    }
    // No selection: the buttons keep their colours.
    click_row(w, -1);
    EXPECT_EQ(lit(w), QList<bool>({true, true, true, false}));
}

TEST_F(ResultsTest, PageButtonsOpenTheSelectedRowsPages) {
    frm_rr_search* w = with_rows({{"4321", "77", "100"}, {"0", "0", "200"}});
    click_row(w, 0);
    // Four clicks open three pages, because the callsign button is not lit. The pages are listed
    // in click order.
    for (int b = 0; b < 4; ++b) w->Command3_Click(b);
    EXPECT_EQ(pages.opened, QList<QUrl>({
                                QUrl("https://www.radioreference.com/modules.php?name=RR&ctid=100"),
                                QUrl("https://www.radioreference.com/apps/db/?sid=4321"),
                                QUrl("https://www.radioreference.com/modules.php?name=RR&aid=77"),
                            }));
    pages.opened.clear();
    click_row(w, 1);
    for (int b = 0; b < 4; ++b) w->Command3_Click(b);
    EXPECT_EQ(pages.opened,
              QList<QUrl>({QUrl("https://www.radioreference.com/modules.php?name=RR&ctid=200")}));
}

// "0", "x" and "1.5" are not usable ids, so a button that is still green from row 0 must open
// nothing for this row.
TEST_F(ResultsTest, AGreenButtonActsOnlyOnARowThatNamesItsItem) {
    frm_rr_search* w = with_rows({{"4321", "77", "100"}, {"0", "x", "1.5"}});
    click_row(w, 0);
    // The colours stay while the selection moves or goes, as after a new search.
    w->ListView2->clearSelection();
    for (int b = 0; b < 3; ++b) w->Command3_Click(b);
    // Selects without calling the handler, which is what keeps the colours of row 0.
    w->ListView2->topLevelItem(1)->setSelected(true);
    for (int b = 0; b < 3; ++b) w->Command3_Click(b);
    EXPECT_TRUE(pages.opened.isEmpty());
    EXPECT_EQ(lit(w), QList<bool>({true, true, true, false}));
}

TEST_F(ResultsTest, ThePagesHostIsTheConfiguredSite) {
    // Saved before the window opens; the page path stays the same and only the host changes.
    save_setting("rr_site", "db.example.org", "rr");
    frm_rr_search* w = with_rows({{"0", "0", "100"}});
    click_row(w, 0);
    w->Command3_Click(0);
    EXPECT_EQ(pages.opened,
              QList<QUrl>({QUrl("https://db.example.org/modules.php?name=RR&ctid=100")}));
}

TEST_F(ResultsTest, CopyPutsTheTenShownColumnsOnTheClipboard) {
    frm_rr_search* w = with_rows({});
    QApplication::clipboard()->setText("kept");
    w->Command4_Click();
    // With no rows the copy leaves the clipboard as it was and does not empty it.
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
    for (int i = 0; i < 3; ++i) {
        QStringList cells;
        for (int c = 0; c < rr_search_col::kCount; ++c)
            cells << QStringLiteral("r%1c%2").arg(i).arg(c);
        w->ListView2->addTopLevelItem(new QTreeWidgetItem(cells));
    }
    w->Command4_Click();
    QString expected;
    for (int i = 0; i < 3; ++i) {
        // Only the first ten columns are copied, so the ids stay out. Each cell is followed by a
        // tab, the tenth too, and each row ends with CR LF.
        for (int c = 0; c < 10; ++c) expected += QStringLiteral("r%1c%2\t").arg(i).arg(c);
        expected += "\r\n";
    }
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
}

TEST_F(ResultsTest, TheCountyByTagSearchDoesNothing) {
    frm_rr_search* w = with_rows({{"1", "1", "1"}});
    // Compared with the count after the click, so requests made earlier do not matter.
    const int asked = int(stand.method_requests().size());
    w->Command1_Click();
    EXPECT_EQ(stand.method_requests().size(), asked);
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(w->ListView2->topLevelItemCount(), 1);
}

}  // namespace
