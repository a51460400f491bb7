// The 250 and 433 bank builders: type codes, talkgroups, band plan, flags and site channels.

#include "other_models_fixture.h"
#include "rr/other_models/builders.h"

// Checks create_data250 and create_site250, which fill the tables of one bank: type code, flags,
// talkgroups and band plan from the first, site channels from the second. restart250() gives a
// test an empty state with bank 2 selected and channel tables in place. build() runs the data
// builder before the site builder, because the site frequencies can still change the type code set
// from the system data. Some tests call just one of the two to look at its part alone.
class Banks250Test : public OtherModelsTest {
  protected:
    void SetUp() override {
        OtherModelsTest::SetUp();
        restart250();
    }
    void restart250() {
        restart();
        s.option1 = 0;
        s.Combo7 = 2;
        // The channel tables are optional and have to be created here, or the site channel writes
        // would be refused.
        tables.legacy_channels.emplace(101, 20);
    }
    void build() {
        ImportContext ctx = context();
        create_data250(ctx);
        create_site250(ctx);
    }
    LegacyTrunkTable& lt() { return tables.legacy_trunk_table; }
    // The key order is field, channel, bank, unlike the trunk tables, which put the bank first.
    QString channel(int field, int ch) { return tables.legacy_channels->table.at({field, ch, 2}); }
};

TEST_F(Banks250Test, TypeCodesAndFlags) {
    struct Case {
        const char* type;
        const char* flavor;
        const char* band;
        bool rebanded;
        // LTR Standard shows the effect: variant 2 gives code 7 and variant 1008 gives code 8.
        int variant;
        // The two Project 25 cases differ only in this setting, which turns flag 0 from 0 to 1.
        bool tag_filters;
        // An empty text means the site has no frequency, so the code comes from the system data
        // alone.
        const char* site_mhz;
        const char* code;
        const char* flag0;
        const char* flag7;
    };
    const Case cases[] = {
        {"Motorola", "Type I", "", false, 2, false, "", "2", "1", "0"},
        {"Project 25", "Phase I", "UHF", false, 2, false, "", "1", "0", "-"},
        {"Project 25", "Phase I", "UHF", false, 2, true, "", "1", "1", "-"},
        {"LTR", "Standard", "", false, 2, false, "", "7", "0", "-"},
        {"LTR", "Standard", "", false, 1008, false, "", "8", "0", "-"},
        {"EDACS", "Narrowband", "", false, 2, false, "", "7", "0", "-"},
        {"EDACS", "Wide", "", false, 2, false, "", "6", "0", "-"},
        {"Motorola", "Type II", "", true, 1250, false, "", "10", "0", "-"},
        {"Motorola", "Type II", "VHF", false, 2, false, "", "5", "0", "-"},
        // A UHF plan at 800 MHz with its sites there, and a code 1 with one above 935.
        {"Motorola", "Type II", "UHF", false, 2, false, "851.0125", "1", "0", "-"},
        {"Motorola", "Type II", "", false, 2, false, "935.5", "3", "0", "-"},
    };
    for (const Case& c : cases) {
        restart250();
        s.Label2[0] = c.type;
        s.Label2[1] = c.flavor;
        s.Label20 = c.band;
        s.system_rebanded = c.rebanded;
        m.product_variant = c.variant;
        s.Check2 = c.tag_filters;
        // The mark is set after restart250() and before the build, so an untouched flag can be
        // told from one written as 0.
        lt().flags.set({2, 7}, "-");
        site("A");
        if (*c.site_mhz) freq(0, c.site_mhz);
        build();
        EXPECT_EQ(lt().type_codes.at({2}), c.code) << c.type << " " << c.flavor << c.band;
        EXPECT_EQ(lt().flags.at({2, 0}), c.flag0) << c.type;
        EXPECT_EQ(lt().flags.at({2, 7}), c.flag7) << c.type;
    }
}

TEST_F(Banks250Test, TalkgroupsAndBandPlan) {
    s.Label2[0] = "LTR";
    s.Label20 = "VHF";
    // Three plan rows with different values in each column, so a mix-up of rows or columns shows
    // when the second row is read back.
    s.Label21 = {"136.0", "150.0", "160.0"};
    s.Label22 = {"0", "380", "500"};
    s.Label23 = {"12.5", "25", "6.25"};
    // Traced through: the entity becomes "&", the letters become capitals and the spaces go, which
    // gives FIRE&RESCUE..., and eight characters of that are FIRE&RES.
    m.tag_width = 8;
    s.Check3 = true;
    s.Check7 = true;
    tg("1234", "Fire &amp; Rescue \"A\"", "", "Fire");
    tg("12345", "Short", "", "Fire");
    tg("123456", "Six", "", "Fire");
    // The id is 0, so the last argument supplies the number. It is padded to six characters like
    // the others, dash included: 07-1 becomes 0007-1.
    tg("0", "Sub", "", "Fire", QString(), "D", QString(), true, "07-1");
    // Unchecked, so it takes no row and the next talkgroup lands in row 5.
    tg("99", "Skip", "", "Fire", QString(), "D", QString(), false);
    // With the four checked ones above this makes 154 talkgroups. From row 5 on, row r holds
    // 200000 + r - 5, so row 150 holds 200145.
    for (int i = 0; i < 150; ++i) tg(QString::number(200000 + i), "x", "", "Fire");
    // An older entry in the last row must be overwritten, which proves that the import reaches row
    // 150.
    lt().talkgroups.set({2, 150, 0}, "old");
    prompts.clear();
    ImportContext ctx = context();
    create_data250(ctx);
    // The warning starts above 100 talkgroups but does not stop the import, which carries on to
    // row 150.
    EXPECT_EQ(prompts.messages(),
              QStringList{"WARNING: You are importing more than 100 trunk id's but your scanner "
                          "can only store 100 TG id's per system!"});
    EXPECT_EQ(lt().talkgroups.at({2, 1, 0}), "001234");
    EXPECT_EQ(lt().talkgroups.at({2, 1, 1}), "FIRE&RES");
    EXPECT_EQ(lt().talkgroups.at({2, 2, 0}), "012345");
    EXPECT_EQ(lt().talkgroups.at({2, 3, 0}), "123456");
    EXPECT_EQ(lt().talkgroups.at({2, 4, 0}), "0007-1");
    EXPECT_EQ(lt().talkgroups.at({2, 5, 0}), "200000");
    EXPECT_EQ(lt().talkgroups.at({2, 150, 0}), "200145");
    EXPECT_EQ(lt().talkgroups.refused(), 4);  // talkgroups 151 to 154
    // The plan rows count from 0 here, so row 1 is the second entry. The fields are base, step and
    // offset, in another order than the labels are numbered.
    EXPECT_EQ(lt().band_plan.at({2, 1, 0}), "150.0");
    EXPECT_EQ(lt().band_plan.at({2, 1, 1}), "25");
    EXPECT_EQ(lt().band_plan.at({2, 1, 2}), "380");
    // No bank: nothing is written, every cell refused.
    restart250();
    s.Combo7 = -1;
    tg("100", "x", "", "A");
    ImportContext none = context();
    create_data250(none);
    // A missing bank must not fall back to bank 0.
    EXPECT_EQ(lt().talkgroups.at({0, 1, 0}), "");
    EXPECT_GT(tables.refused_cells(), 0);
}

TEST_F(Banks250Test, SiteChannels) {
    struct Case {
        const char* type;
        bool primary;
        int rows;
        QStringList channels;  // channels holding a frequency among 1 to 6
        // Counts the channels that carry "1" in field 3, over channels 1 to 101, and so excludes a
        // frequency that was there before the build. 60 frequencies give 49.
        int written;
    };
    const Case cases[] = {
        {"EDACS", false, 3, {"1", "3", "5"}, 3},
        {"Motorola", false, 3, {"1", "2", "3"}, 3},
        {"Motorola", false, 60, {"1", "2", "3", "4", "5", "6"}, 49},
        // Selective: channel 2 already holds a frequency and is passed over.
        {"Motorola", true, 3, {"1", "2", "3"}, 2},
    };
    for (const Case& c : cases) {
        restart250();
        s.Label2[0] = c.type;
        s.check8[0] = c.primary;
        site("A");
        // The channel numbers are 1, 3, 5 and so on. EDACS uses them as the channel, while
        // Motorola fills channels one after the other. The second frequency has no "d", so the
        // primary filter leaves it out.
        for (int i = 0; i < c.rows; ++i)
            freq(0, QString::number(851 + i * 0.025, 'f', 4), QString::number(1 + 2 * i),
                 i == 1 ? "" : "d");
        // Channel 2 is taken beforehand, so the two selected frequencies go to channels 1 and 3.
        // That makes three channels with a frequency but only two written.
        if (c.primary) tables.set_channel(1, 2, 2, "852.0");
        ImportContext ctx = context();
        create_site250(ctx);
        QStringList got;
        int written = 0;
        for (int ch = 1; ch <= 101; ++ch) {
            if (channel(3, ch) == u"1") ++written;
            if (ch <= 6 && !channel(1, ch).isEmpty()) got << QString::number(ch);
        }
        EXPECT_EQ(got, c.channels) << c.type << c.rows;
        EXPECT_EQ(written, c.written) << c.type << c.rows;
    }
    // This still reads the last case, where the third frequency, 851 + 2 * 0.025, went past the
    // occupied channel 2 into channel 3.
    EXPECT_EQ(channel(1, 3), "851.0500");
    EXPECT_EQ(tables.legacy_channels->values.at({12, 1, 2}), "7");
    // Without channel tables the writes are refused and counted, the codes still refined.
    restart250();
    // Takes away the tables that restart250() has just created.
    tables.legacy_channels.reset();
    s.Label2[0] = "Motorola";
    s.Label20 = "UHF";
    site("A");
    freq(0, "851.0125");
    build();
    EXPECT_EQ(lt().type_codes.at({2}), "1");
    EXPECT_EQ(tables.absent_channel_writes, 4);
}
