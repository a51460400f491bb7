// The import's text helpers and the copy of the trees' marks.

#include "builder_fixture.h"
#include "listfiles_ui/program_session.h"
#include "rr/import/frequency_view.h"

// The import's name rule: service_name for this system's builders, which keeps "," and ";",
// and filter_sp for the other models, whose lines hold a comma as ";".
TEST(ServiceName, CleansEveryServiceText) {
    struct Case {
        QString in, name, other_models;
    };
    const Case cases[] = {
        {"Fire & Rescue's 1", "Fire & Rescue's 1", "Fire & Rescue's 1"},
        {"A &amp; B", "A & B", "A & B"},
        {"&quot;Net&quot;", "'Net'", "'Net'"},
        {"&amp;quot;", "'", "'"},  // the "&" written as "&amp;" first, then the quote
        {"a,b,c", "a,b,c", "a;b;c"},
        {"Bus, transit; Claremont", "Bus, transit; Claremont", "Bus; transit; Claremont"},
        {"say \"hi\"", "say 'hi'", "say 'hi'"},
        // The code page's letters stay, as a typed name keeps them.
        {QString::fromUtf8("Caf\u00e9 \u20ac1 \u0160"),
         QString::fromUtf8("Caf\u00e9 \u20ac1 \u0160"),
         QString::fromUtf8("Caf\u00e9 \u20ac1 \u0160")},
        // A C1 code goes, and what lies beyond the code page.
        {QString::fromUtf8("a\u0085b\u00a0c"), QString::fromUtf8("ab\u00a0c"),
         QString::fromUtf8("ab\u00a0c")},
        {QString::fromUtf8("\u4e2d\u6587x"), "x", "x"},
        // Every control character goes, as from a typed or pasted name.
        {"Tab\tDept", "TabDept", "TabDept"},
        {"tab\there\rcr", "tabherecr", "tabherecr"},
        {QString("a\nb"), "ab", "ab"},
        {QString(QChar(0)) + "z", "z", "z"},
        {QString(QChar(1)) + "x" + QChar(31) + QChar(11) + QChar(14) + QChar(127), "x", "x"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(service_name(c.in), c.name) << c.in.toStdString();
        EXPECT_EQ(filter_sp(c.in), c.other_models) << c.in.toStdString();
    }
}

TEST(RecordField, KeepsOneFieldOnOneLine) {
    // A value's comma is held as the record line holds it; a ";" stays a ";".
    EXPECT_EQ(record_field("a,b;\r\nc"), "a\tb;c");
    EXPECT_EQ(record_field("Tab\tDept"), "TabDept");
    EXPECT_EQ(record_field("plain"), "plain");
}

TEST(PlainNumber, NeverUsesAnExponent) {
    struct Case {
        double v;
        const char* text;
    };
    const Case cases[] = {{861.9875, "861.9875"},
                          {859, "859"},
                          {-74.006, "-74.006"},
                          {25, "25"},
                          {0.00001, "0.00001"},
                          {1e15, "1000000000000000"},
                          {-0.0, "0"},
                          {40.7128, "40.7128"},
                          {1.5e-7, "0.00000015"}};
    for (const Case& c : cases) EXPECT_EQ(plain_rr_number(c.v), c.text) << c.text;
}

class SystekstTest : public BuilderTest {};

TEST_F(SystekstTest, BankNameChoices) {
    struct Case {
        int option;
        QString text1, text10, name, text1_after, text10_after;
    };
    const QString long_name = QString(70, u'x');
    const Case cases[] = {
        {0, "Some County, NY", "Mine", "", "Some County, NY", "Mine"},
        {1, "Some County, NY", "Mine", "SomeCounty,NY", "SomeCounty,NY", "Mine"},
        {1, "Bus; Claremont", "Mine", "Bus;Claremont", "Bus;Claremont", "Mine"},
        {2, "Some County, NY", "My [Own] \"Net\" \u00e9\x01", "My [Own] \"Net\" \u00e9",
         "SomeCounty,NY", "My [Own] \"Net\" \u00e9"},
        {2, "Some County", "", "", "SomeCounty", ""},
        {1, long_name, "", long_name.left(64), long_name.left(64), ""},
        {2, "", long_name, long_name.left(64), "", long_name.left(64)},
    };
    for (const Case& c : cases) {
        s.option1 = c.option;
        s.Text1 = c.text1;
        s.Text10 = c.text10;
        create_systekst(run.b, s, list_settings().tag_width);
        EXPECT_EQ(run.b.import_system_name, c.name);
        EXPECT_EQ(s.Text1, c.text1_after);
        EXPECT_EQ(s.Text10, c.text10_after);
    }
}

TEST_F(SystekstTest, SyncCopiesTheTreesMarks) {
    site("North");
    site("South");
    freq(0, "851.0125");
    freq(1, "852.5");
    tg("100", "A", "", "Cat");
    tg("200", "B", "", "Cat");
    conv("154.43000", "x", "", "Sub");
    mark_trees();
    // Marks in the lists that the trees do not hold go; a site without its frequencies stays.
    tv1.set_checked(tv1.find(s.ListView2.row(0).key), false);
    tv1.set_checked(tv1.find(s.ListView2.row(1).key), false);
    tv2.set_checked(tv2.find(s.ListView1.row(1).key), false);
    sync_listviews(s);
    EXPECT_TRUE(s.ListView4.row(0).checked);
    EXPECT_FALSE(s.ListView2.row(0).checked);
    EXPECT_TRUE(s.ListView1.row(0).checked);
    EXPECT_FALSE(s.ListView1.row(1).checked);
    EXPECT_FALSE(s.ListView3.row(0).checked);  // trunked: the conventional list gets none
    s.view_type = 1;
    sync_listviews(s);
    EXPECT_TRUE(s.ListView3.row(0).checked);
    EXPECT_EQ(count_checked_listitems(s.ListView1) + count_checked_listitems(s.ListView2) +
                  count_checked_listitems(s.ListView4),
              0);
    // Nothing checked anywhere: nothing checked in any list.
    tv1.for_each([&](TreeNode* n) { tv1.set_checked(n, false); });
    sync_listviews(s);
    EXPECT_EQ(count_checked_listitems(s.ListView3), 0);
}
