// The 500 group's control channels through the import command and directly.

#include "other_models_fixture.h"
#include "rr/other_models/builders.h"
#include "rr/other_models/shared_rules.h"

class Sites500Test : public OtherModelsTest {
  protected:
    // The system builder is not part of this test: each copy gets system 10 + copy.
    BuilderSet builders() {
        BuilderSet b;
        b.count_cc_500 = count_cc_500;
        b.create_site500 = create_site500;
        b.create_data500 = [](ImportContext& c, bool&) {
            c.t.trunk_system_number = 10 + c.t.copy_number;
        };
        return b;
    }
    QStringList slots(int system) {
        QStringList out;
        for (int slot = 1; slot <= 32; ++slot)
            if (!tables.trunk_freq_list.slot(system, slot).isEmpty()) out << QString::number(slot);
        return out;
    }
    static QString mhz(int i) { return QString::number(851 + i * 0.025, 'f', 4); }
};

TEST_F(Sites500Test, CopiesShareTheCollectedChannels) {
    struct Case {
        int channels, sites;
        int copy1, copy2;  // slots filled
    };
    for (const Case c : {Case{40, 2, 32, 8}, Case{32, 1, 32, 0}, Case{33, 1, 32, 1}}) {
        restart();
        s = ImportSelection{};
        s.Check12.fill(true);
        s.CboSystem = "Metro";
        s.Label2[0] = "Motorola";
        for (int k = 0; k < c.sites; ++k) site(QStringLiteral("S%1").arg(k));
        for (int i = 0; i < c.channels; ++i) freq(i % c.sites, mhz(i), "1", "d");
        // The same channel at a second site and channels of no control use are not collected.
        freq(0, mhz(0), "1", "a");
        freq(0, "860.5", "1", "");
        m.model_code = 0;
        prompts.clear();
        if (c.copy2) prompts.answer(MsgAnswer::Yes);
        run_other(builders());
        EXPECT_EQ(tables.checked_cc_count, c.channels);
        EXPECT_EQ(slots(10).size(), c.copy1);
        EXPECT_EQ(slots(11).size(), c.copy2);
        const TrunkFreqList& list = tables.trunk_freq_list;
        EXPECT_EQ(list.slot(10, 1), site_freq_text(mhz(0)));
        if (c.copy2) {
            EXPECT_EQ(list.slot(11, 1), site_freq_text(mhz(32)));
        }
    }
}

TEST_F(Sites500Test, CountKeepsTwoHundredAndOne) {
    site("A");
    for (int i = 0; i < 205; ++i) freq(0, mhz(i), "1", "d");
    freq(0, "0", "1", "d");
    ImportContext ctx = context();
    count_cc_500(ctx);
    EXPECT_EQ(tables.checked_cc_count, 206);
    EXPECT_EQ(tables.collected_cc_freqs.at({200}), site_freq_text(mhz(200)));
    EXPECT_EQ(tables.refused_cells(), 0);
}

TEST_F(Sites500Test, EdacsByLcn) {
    site("A");
    s.Label2[0] = "EDACS";
    freq(0, "851.0125", "5");
    freq(0, "852.0125", "40");  // no such slot
    freq(0, "853.0125", "abc");
    freq(0, "854.0125", "7", "", false);
    OtherModelTables& t = tables;
    t.trunk_system_number = 3;
    t.site_freq_count = -1;
    int n = 0;
    ImportContext ctx = context();
    create_site500(ctx, n, 0, "A");
    EXPECT_EQ(slots(3), QStringList{"5"});
    EXPECT_EQ(t.trunk_freq_list.slot(3, 5), "0851.0125");
    EXPECT_EQ(t.refused_cells(), 2);  // LCN 40 and LCN 0
    // At most 33 rows in one import.
    for (int i = 0; i < 40; ++i) freq(0, mhz(i), QString::number(1 + i % 32));
    t.site_freq_count = -1;
    create_site500(ctx, n, 0, "A");
    EXPECT_GE(t.site_freq_count, 32);
    EXPECT_LE(slots(3).size(), 32);
    // No system: nothing stored.
    t.trunk_system_number = 0;
    t.site_freq_count = -1;
    t.trunk_freq_list = TrunkFreqList{};
    create_site500(ctx, n, 0, "A");
    EXPECT_EQ(slots(0), QStringList{});
}

TEST_F(Sites500Test, BackupFromTheRows) {
    struct Case {
        const char* type;
        bool primary, alternate, all;
        QStringList slots;
    };
    // The count starts at -1, so the first free slot probed is 0, which is no slot: that
    // frequency is refused.
    const Case cases[] = {
        {"Motorola", false, false, false, {"1", "2"}},
        {"Motorola", true, false, false, {}},
        {"Motorola", true, true, false, {"1"}},
        // The repeated channel is stored again: its first copy never reached a slot.
        {"Motorola", true, false, true, {"1", "2"}},
        {"LTR", true, false, false, {"4", "6", "9"}},
    };
    for (const Case& c : cases) {
        restart();
        s = ImportSelection{};
        site("A");
        freq(0, "851.0125", "4", "d");
        freq(0, "852.0125", "6", "a");
        freq(0, "851.0125", "9", "");  // the first channel again
        s.Label2[0] = c.type;
        s.check8[0] = c.primary;
        s.check8[1] = c.alternate;
        s.check8[3] = c.all;
        OtherModelTables& t = tables;
        t.trunk_system_number = 2;
        t.site_freq_count = -1;
        int n = 0;
        ImportContext ctx = context();
        create_site500_backup(ctx, n, 0, "A");
        EXPECT_EQ(slots(2), c.slots) << c.type << c.primary << c.alternate << c.all;
    }
}
