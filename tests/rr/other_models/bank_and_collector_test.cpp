// The bank-name setters and the trunk-frequency collector of the 330 family.

#include "other_models_fixture.h"
#include "rr/other_models/builders.h"

TEST_F(OtherModelsTest, BankNames) {
    using Setter = void (*)(ImportContext&);
    // Option 1 takes the name from Text1 and option 2 from Text10, while 0 changes nothing. The
    // bank is a position in the name table counted from 0, and -1 means none is selected.
    struct Case {
        Setter setter;
        int option;
        QString text1, text10;
        int bank;
        QString stored, text1_after, text10_after;
        int apply_calls;
    };
    // Longer than the tag width of 64, so the stored name shows the cut. The "[" added to it in
    // the case has to disappear as well.
    const QString long_name(70, u'x');
    // Option 1 removes spaces with each setter, but only banknames250 turns a comma into a
    // semicolon. Option 2 cleans Text10 and leaves Text1 as it was. banknames96 and banknames1030
    // call the editor once when an option is set; banknames250 never does here.
    const Case cases[] = {
        {banknames96, 1, "North County, Fire", "", 1, "NorthCounty,Fire", "NorthCounty,Fire", "",
         1},
        {banknames1030, 1, "North County, Fire", "", 1, "NorthCounty,Fire", "NorthCounty,Fire", "",
         1},
        {banknames250, 1, "North County, Fire", "", 1, "NorthCounty;Fire", "NorthCounty;Fire", "",
         0},
        {banknames96, 2, "A B", long_name + "[", 1, QString(64, u'x'), "A B", QString(64, u'x'), 1},
        {banknames250, 2, "A,B", "My=Bank\x01", 2, "My=Bank", "A,B", "My=Bank", 0},
        {banknames96, 0, "A B", "C", 1, "old", "A B", "C", 0},
        // No bank: the texts are still cleaned and the list still rebuilt.
        {banknames96, 1, "A B", "", -1, "old", "AB", "", 1},
    };
    for (const Case& c : cases) {
        restart();
        m.num_banks = 3;
        m.tag_width = 64;
        s.bank_number_offset = 1;
        s.option1 = c.option;
        s.Text1 = c.text1;
        s.Text10 = c.text10;
        s.Combo7 = c.bank;
        // A marker that no setter would write: it survives only if the list is not rebuilt, which
        // is expected for option 0.
        s.Combo7_items = {"untouched"};
        OtherModelTables& t = tables;
        t.bank_names.set({0}, "A");
        t.bank_names.set({1}, "old");
        t.bank_names.set({2}, "C");
        // Drops calls made during the preparation, so that only the setter's own are counted.
        editor->calls.clear();
        ImportContext ctx = context();
        c.setter(ctx);
        // With no bank selected, cell 1 is read instead, to see that its old name was not
        // overwritten.
        EXPECT_EQ(t.bank_names.at({c.bank < 0 ? 1 : c.bank}), c.stored) << c.text1.toStdString();
        EXPECT_EQ(s.Text1, c.text1_after);
        EXPECT_EQ(s.Text10, c.text10_after);
        EXPECT_EQ(editor->calls.size(), c.apply_calls);
        EXPECT_EQ(s.Combo7, c.bank);
        if (c.option == 0)
            EXPECT_EQ(s.Combo7_items, QStringList{"untouched"});
        else
            EXPECT_EQ(s.Combo7_items.size(), 3);
    }
    // Offset 1 and banks A, B, C.
    restart();
    m.num_banks = 3;
    // The offset is added to the position for display only: cell 0 reads "Bank 1", while Combo7
    // stays at position 1 for "Bank 2".
    s.bank_number_offset = 1;
    s.option1 = 1;
    s.Text1 = "B";
    s.Combo7 = 1;
    tables.bank_names.set({0}, "A");
    tables.bank_names.set({2}, "C");
    ImportContext ctx = context();
    banknames96(ctx);
    EXPECT_EQ(s.Combo7_items, (QStringList{"Bank 1: A", "Bank 2: B", "Bank 3: C"}));
    EXPECT_EQ(s.Combo7, 1);
    // More banks than the table holds: the list stops at bank 100.
    m.num_banks = 150;
    banknames96(ctx);
    // Positions 0 to 100 make 101 entries out of the 150 asked for. The context made earlier sees
    // the new num_banks, so it need not be built again.
    EXPECT_EQ(s.Combo7_items.size(), 101);
}

TEST_F(OtherModelsTest, Collector330) {
    struct Row {
        const char* mhz;
        const char* lcn;
        const char* use;
    };
    // Five rows, of which three can be collected: an empty frequency and a 0 are skipped, even
    // where the use is "d".
    const Row rows[] = {{"851.0125", "7", "d"},
                        {"852.5", "2", "a"},
                        {"853", "3", ""},
                        {"", "4", ""},
                        {"0", "5", "d"}};
    struct Case {
        const char* type;
        bool primary, alternate, all;
        QStringList freqs;
        QStringList lcns;
    };
    const QString f1 = "0851.0125", f2 = "0852.5000", f3 = "0853.0000";
    // EDACS and LTR take every frequency with its channel number padded to three digits; NXDN, and
    // Motorola with no box set, take every one but empty the number. Motorola with the primary or
    // alternate box goes another way: it picks by use "d" or "a", or takes all with the third box,
    // and leaves the numbers alone.
    const Case cases[] = {
        {"EDACS", true, false, false, {f1, f2, f3}, {"007", "002", "003"}},
        {"LTR", false, false, true, {f1, f2, f3}, {"007", "002", "003"}},
        {"NXDN", true, false, false, {f1, f2, f3}, {"", "", ""}},
        {"Motorola", false, false, false, {f1, f2, f3}, {"", "", ""}},
        {"Motorola", true, false, false, {f1}, {"-", "-", "-"}},
        {"Motorola", false, true, false, {f2}, {"-", "-", "-"}},
        {"Motorola", true, true, false, {f1, f2}, {"-", "-", "-"}},
        {"Motorola", true, false, true, {f1, f2, f3}, {"-", "-", "-"}},
    };
    for (const Case& c : cases) {
        restart();
        s = ImportSelection{};
        site("A");
        for (const Row& r : rows) freq(0, r.mhz, r.lcn, r.use);
        s.Label2[0] = c.type;
        s.check8[0] = c.primary;
        s.check8[1] = c.alternate;
        s.check8[3] = c.all;
        TrunkFreqList& list = tables.trunk_freq_list;
        // Filled beforehand so that a number emptied by the collector can be told from one it
        // never touched.
        for (int e = 1; e <= 3; ++e) list.set(TrunkFreqList::kLcn, e, 5, "-");
        int sys = 5;
        ImportContext ctx = context();
        create_site330s(ctx, sys);
        QStringList freqs, lcns;
        // Looks one entry past the three possible ones, so an extra frequency would be noticed.
        for (int e = 1; e <= 4; ++e)
            if (!list.at(1, e, 5).isEmpty()) freqs << list.at(1, e, 5);
        for (int e = 1; e <= 3; ++e) lcns << list.at(3, e, 5);
        EXPECT_EQ(freqs, c.freqs) << c.type << c.primary << c.alternate << c.all;
        EXPECT_EQ(lcns, c.lcns) << c.type;
        EXPECT_EQ(tables.site_freq_count, c.freqs.size());
        // The system's position is passed by reference and must come back unchanged.
        EXPECT_EQ(sys, 5);
    }
    // The first way stores 99; the second 100.
    for (const bool second : {false, true}) {
        restart();
        s = ImportSelection{};
        site("A");
        // More than the list holds. Entry 99 comes from i = 98: 851 + 98 * 0.0125 = 852.225,
        // stored as 0852.2250.
        for (int i = 0; i < 120; ++i) freq(0, QString::number(851 + i * 0.0125, 'f', 4));
        // The primary box selects the second way. These frequencies have no use, so the box for
        // all of them has to be set too, or none would be picked.
        s.check8[0] = second;
        s.check8[3] = true;
        s.Label2[0] = "Motorola";
        int sys = 0;
        ImportContext ctx = context();
        create_site330s(ctx, sys);
        const TrunkFreqList& list = tables.trunk_freq_list;
        EXPECT_EQ(list.at(1, 99, 0), "0852.2250");
        EXPECT_EQ(list.at(1, 100, 0).isEmpty(), !second);
        // The count reaches 100 either way, although the first way leaves entry 100 empty, so it
        // is not the number of filled entries.
        EXPECT_EQ(tables.site_freq_count, 100);
        // The collector stops by itself at the limit and does not lean on the table to turn away
        // cells out of range.
        EXPECT_EQ(tables.refused_cells(), 0);
    }
}
