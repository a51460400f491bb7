// The chooser on its own: how it orders what it is given, what it says of a choice, the
// user's or one made for the user, and what it leaves unsaid.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "rr/import_ui/import_cascade.h"
#include "support/test_env.h"

namespace {

using CascadeChooserTest = ZormTest;

// The texts in the order the list shows them, with a Select entry at row 0 if there is one; a
// cleared list gives an empty result.
QStringList texts_of(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

// The selection carried by the latest signal, taken from its first argument. At least one signal
// must have been recorded, because last() needs a list that is not empty.
CascadeSelection last_said(const QSignalSpy& spy) {
    return spy.last().at(0).value<CascadeSelection>();
}

TEST_F(CascadeChooserTest, ListsKeepTheirSelectEntryFirstAndTheRestSortedWithoutASignal) {
    // A signal spy can record an argument of an own type only if the type is registered before the
    // spy is made.
    qRegisterMetaType<CascadeSelection>();
    ImportCascade c(2);
    QSignalSpy said(&c, &ImportCascade::selection_changed);
    c.fill(CascadeLevel::State, QStringLiteral(">>>  Select State <<<"),
           {{"NY / New York", {2, 36, RrSource::Country}},
            {"ak / Alaska", {0, 2, RrSource::Country}},
            {"CA / California", {1, 6, RrSource::Country}}});
    // Sorting ignores case: by character code "ak" would come after "CA" and "NY".
    EXPECT_EQ(
        texts_of(c.list(CascadeLevel::State)),
        QStringList({">>>  Select State <<<", "ak / Alaska", "CA / California", "NY / New York"}));
    // Nothing is chosen after a fill, not even the Select entry.
    EXPECT_EQ(c.list(CascadeLevel::State)->currentIndex(), -1);
    c.fill(CascadeLevel::System, QStringLiteral("   >>> Select <<<"),
           {{"Parks", {0, 4, RrSource::State}}});
    // Adding sorts the new entries in among the old ones. Parks and Fire both have index 0, so an
    // entry's source is needed to tell which list its index belongs to.
    c.add(CascadeLevel::System,
          {{"Fire", {0, 9, RrSource::County}}, {"zoo", {1, 8, RrSource::County}}});
    EXPECT_EQ(texts_of(c.list(CascadeLevel::System)),
              QStringList({"   >>> Select <<<", "Fire", "Parks", "zoo"}));
    c.clear(CascadeLevel::State);
    EXPECT_EQ(c.list(CascadeLevel::State)->count(), 0);
    // Filling, adding and clearing stay silent; otherwise a program refilling a list would look
    // like a user choosing from it.
    EXPECT_TRUE(said.isEmpty());
}

TEST_F(CascadeChooserTest, AChoiceIsSaidWithItsLevelAndEverythingChosen) {
    qRegisterMetaType<CascadeSelection>();
    ImportCascade c(2);
    c.fill_countries();
    // Made before the spy and without a signal, yet the country is part of the selection reported
    // below.
    c.select_country_quietly(2);
    c.fill(CascadeLevel::County, QStringLiteral(">>>  Select  <<<"),
           {{"Bronx", {2, 101, RrSource::State}}, {"Albany", {1, 100, RrSource::State}}});
    c.fill(CascadeLevel::System, QStringLiteral("   >>> Select <<<"),
           {{"State Police", {1, 5, RrSource::State}}});
    QSignalSpy said(&c, &ImportCascade::selection_changed);

    // The row counts in the sorted list: 0 is Select, 1 Albany and 2 Bronx, although Bronx was
    // given first.
    c.choose(CascadeLevel::County, 2);
    ASSERT_EQ(said.size(), 1);
    CascadeSelection s = last_said(said);
    EXPECT_EQ(s.changed, CascadeLevel::County);
    EXPECT_EQ(s.country.id, 2);
    EXPECT_EQ(s.county.id, 101);
    EXPECT_EQ(s.county.index, 2);
    EXPECT_EQ(s.county_row, 2);
    EXPECT_EQ(s.county_text, "Bronx");
    // The system list has an entry, but none is chosen, so its row is -1, as is the view.
    EXPECT_EQ(s.system_row, -1);
    EXPECT_EQ(s.view, -1);
    // The same entry again is a choice again, as the user's is.
    c.choose(CascadeLevel::County, 2);
    EXPECT_EQ(said.size(), 2);
    // The user's choice in a list says the same.
    Q_EMIT c.list(CascadeLevel::System)->activated(1);
    EXPECT_EQ(said.size(), 3);
    EXPECT_EQ(last_said(said).changed, CascadeLevel::System);

    const struct {
        int view;
        const char* caption;
    } views[] = {
        {0, "Trunk Systems"}, {1, "Conventional Frequencies"}, {2, "Agencies"}, {3, "NationWide"}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.view);
        EXPECT_EQ(c.view_button(v.view)->text(), v.caption);
        // Emptied each round, so the size of 1 below counts this click alone.
        said.clear();
        c.view_button(v.view)->click();
        ASSERT_EQ(said.size(), 1);
        EXPECT_EQ(last_said(said).changed, CascadeLevel::View);
        EXPECT_EQ(last_said(said).view, v.view);
        EXPECT_TRUE(c.view_checked(v.view));
    }
    said.clear();
    c.choose_view(1);
    ASSERT_EQ(said.size(), 1);
    EXPECT_EQ(last_said(said).view, 1);
    // Clearing the view choice says nothing; the nationwide choice is not among those cleared.
    c.clear_view();
    EXPECT_EQ(said.size(), 1);
    for (int v = 0; v < 3; ++v) EXPECT_FALSE(c.view_checked(v));
    c.view_button(3)->setChecked(true);
    c.clear_view();
    EXPECT_TRUE(c.view_checked(3));
}

TEST_F(CascadeChooserTest, CountriesByIdAndTheControlsBesideTheLists) {
    ImportCascade c(2);
    c.fill_countries();
    QComboBox* countries = c.list(CascadeLevel::Country);
    EXPECT_EQ(countries->itemText(0), "Select");
    // Fifteen countries and the Select entry.
    EXPECT_EQ(countries->count(), 16);
    EXPECT_FALSE(c.country_chosen());
    const struct {
        qint32 stored;
        const char* shown;
    } cases[] = {{223, "United Kingdom"}, {160, "Norway"}, {999, "USA"}, {0, "USA"}};
    // The stored value is an id, not a row: 223 is far beyond the 16 rows. An unknown id falls
    // back to USA; 999 comes after Norway, so the fallback really replaces the earlier choice.
    for (const auto& t : cases) {
        c.select_country_quietly(t.stored);
        EXPECT_EQ(countries->currentText(), t.shown) << t.stored;
        EXPECT_TRUE(c.country_chosen());
    }
    EXPECT_EQ(c.county_caption()->text(), "County:");
    EXPECT_EQ(c.system_caption()->text(), "Trunk Systems:");
    c.set_system_caption(QStringLiteral("Agency:"));
    EXPECT_EQ(c.system_caption()->text(), "Agency:");
    // A list's tooltip is the text the user chose, for entries wider than the list.
    c.fill(CascadeLevel::County, QString(), {{"Statewide", {0, 7, RrSource::State}}});
    // With an empty Select text no such entry is added, so row 0 is already Statewide.
    c.list(CascadeLevel::County)->setCurrentIndex(0);
    EXPECT_EQ(c.list(CascadeLevel::County)->toolTip(), "Statewide");

    QPushButton county(QStringLiteral("View")), system(QStringLiteral("View"));
    // The chooser becomes the buttons' parent, though they are local variables of this test.
    c.place_page_buttons(&county, &system);
    EXPECT_EQ(county.parentWidget(), &c);
    c.resize(600, 120);
    c.show();
    QSignalSpy row(&c, &ImportCascade::views_row_clicked);
    // Only the left button counts as a click on the row.
    QTest::mouseClick(c.views_row(), Qt::RightButton, {}, QPoint(1, 1));
    EXPECT_TRUE(row.isEmpty());
    QTest::mouseClick(c.views_row(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(row.size(), 1);
    // A Qt parent deletes its children when it goes, and these two live on the stack, so they are
    // taken back first.
    county.setParent(nullptr);
    system.setParent(nullptr);
}

}  // namespace
