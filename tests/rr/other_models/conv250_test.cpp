// The conventional builders of the 250, 433 and 95 banks: start channel, free-channel search,
// alpha tags, tone codes and the closing steps.

#include "other_models_fixture.h"
#include "rr/other_models/builders.h"
#include "vocabulary/tone_tables.h"

using namespace Qt::StringLiterals;

namespace {

// Third index of the channel tables and the bank that restart250 selects in Combo7. The readers
// below take it as their default, so a test names a bank only when it looks at another one.
constexpr int kBank = 2;
// The text is compared whole, so a change of wording in the builders must be made here too. %1
// takes the number of checked rows that found no channel.
const QString kFull = QStringLiteral(
    "Import incomplete, left out: %1 frequency(ies) past the last channel of the "
    "bank.");

}  // namespace

// A test sets the controls in s, adds list rows with conv, runs one builder through build and then
// reads the channel tables. Cases in a loop call restart250 first, so that channels taken by one
// case do not shift the next.
class Conv250Test : public OtherModelsTest {
  protected:
    using Builder = void (*)(ImportContext&);

    void SetUp() override {
        OtherModelsTest::SetUp();
        restart250(20);
    }
    // The bank size goes both into the model settings and into the size of the channel tables, so
    // the two agree. Everything here is set after restart(), and a test overrides single controls
    // only after this call.
    void restart250(int bank_size) {
        restart();
        s.Combo7 = kBank;
        s.option1 = 0;
        m.num_banks = 10;
        m.bank_size = bank_size;
        tables.legacy_channels.emplace(bank_size, 10);
        // A recorder stands in for the procedure, so ClosingStepsRunWhateverWasWritten can tell
        // from calls whether a builder invoked it.
        w.add_procedure(EditorMember::apply_bn_Click, std::function<void()>([this] {
                            calls << QStringLiteral("apply_bn_Click");
                        }));
    }
    // Prompts are emptied so that messages() holds what this one run said. The tables are left as
    // they are, which lets a test call build twice to import into a bank that is already partly
    // filled.
    void build(Builder builder) {
        prompts.clear();
        ImportContext c = context();
        builder(c);
    }
    QString field(int f, int ch, int bank = kBank) const { return tables.channel(f, ch, bank); }
    // Without channel tables this returns a marker instead of reading an empty optional, so a
    // comparison fails with a readable value.
    QString value(int f, int ch, int bank = kBank) const {
        const auto& t = tables.legacy_channels;
        return t ? t->values.at({f, ch, bank}) : QStringLiteral("<none>");
    }
    // The channels of the bank whose frequency the rows gave, in channel order.
    QStringList imported(int bank_size) const {
        QStringList out;
        // The test rows have frequencies beginning with 4, while channels filled beforehand hold
        // 155.0, so the first character tells them apart. The loop begins at 0 to catch a write to
        // channel 0, which is not a valid channel.
        for (int ch = 0; ch <= bank_size; ++ch)
            if (field(1, ch).startsWith(u'4')) out << QString::number(ch);
        return out;
    }
};

// Text9 gives the start, and the two builders read it differently: for "10" maak_detemp250 begins
// at the channel after it, 11, and maak_detemp433 at 10 itself. From there a row takes the next
// channel that has no frequency.
TEST_F(Conv250Test, StartChannelAndFreeChannelSearch) {
    struct Case {
        Builder builder;
        const char* text9;
        int bank_size;
        QStringList taken;
        int rows;
        QStringList channels;
        int left_out;
        const char* text9_after;
    };
    // With channels 1, 2 and 4 taken, three rows land on 3, 5 and 6. For the halves, 2.5 rounds to
    // 2 and starts at 3, while 3.5 rounds to 4 and starts at 5. With start "3" and five channels,
    // four rows fill 4 and 5 and leave 2 out. An empty Text9 comes back as "1" from maak_detemp433
    // but stays empty after maak_detemp250.
    const Case cases[] = {
        {maak_detemp250, "10", 20, {}, 1, {"11"}, 0, "10"},
        {maak_detemp433, "10", 20, {}, 1, {"10"}, 0, "10"},
        {maak_detemp250, "", 20, {}, 1, {"1"}, 0, ""},
        {maak_detemp433, "", 20, {}, 1, {"1"}, 0, "1"},
        {maak_detemp433, "1", 20, {"1", "2", "4"}, 3, {"3", "5", "6"}, 0, "1"},
        {maak_detemp250, "0", 20, {"1", "2", "4"}, 3, {"3", "5", "6"}, 0, "0"},
        // Leading digits only; a half rounds to the even number.
        {maak_detemp250, "abc", 20, {}, 1, {"1"}, 0, "abc"},
        {maak_detemp250, "23", 30, {}, 1, {"24"}, 0, "23"},
        {maak_detemp250, "2.5", 20, {}, 1, {"3"}, 0, "2.5"},
        {maak_detemp250, "3.5", 20, {}, 1, {"5"}, 0, "3.5"},
        // Channels start at 1: a start before that begins at channel 1, never at 0 or below.
        {maak_detemp250, "-3", 20, {}, 2, {"1", "2"}, 0, "-3"},
        {maak_detemp433, "0", 20, {}, 1, {"1"}, 0, "0"},
        {maak_detemp433, "-99999999999", 20, {}, 1, {"1"}, 0, "-99999999999"},
        // A full bank passes the remaining rows over and says how many.
        {maak_detemp250, "3", 5, {}, 4, {"4", "5"}, 2, "3"},
        {maak_detemp433, "4", 5, {"5"}, 3, {"4"}, 2, "4"},
        {maak_detemp433, "1", 3, {"1", "2", "3"}, 2, {}, 2, "1"},
        {maak_detemp250, "99999999999", 20, {}, 1, {}, 1, "99999999999"},
    };
    for (const Case& c : cases) {
        restart250(c.bank_size);
        s.Text9 = c.text9;
        // A frequency in field 1 is enough to make a channel count as taken. The value is checked
        // again after the build, because an import must not overwrite it.
        for (const QString& ch : c.taken) tables.set_channel(1, ch.toInt(), kBank, "155.0");
        // An unchecked row between the checked ones takes no channel.
        conv("460.0", "skip", "", "", "", "", "", "", "", false);
        for (int i = 0; i < c.rows; ++i) conv(QStringLiteral("46%1.5").arg(i), "x", "", "");
        build(c.builder);
        EXPECT_EQ(imported(c.bank_size), c.channels) << c.text9;
        for (const QString& ch : c.channels) {
            EXPECT_EQ(value(12, ch.toInt()), "7") << c.text9;
            EXPECT_EQ(field(2, ch.toInt()), "x") << c.text9;
        }
        for (const QString& ch : c.taken) EXPECT_EQ(field(1, ch.toInt()), "155.0") << c.text9;
        EXPECT_EQ(field(1, 0), "") << c.text9;
        // The whole list is compared, so a full bank must give exactly one message however many
        // rows were left out, and a bank with room must give none.
        EXPECT_EQ(prompts.messages(),
                  c.left_out ? QStringList{kFull.arg(c.left_out)} : QStringList{})
            << c.text9;
        EXPECT_EQ(s.Text9, c.text9_after);
    }
    // A second import into the same bank continues after the first one's channels.
    restart250(20);
    // The empty start is still empty after the first build, so the second one searches from
    // channel 1 again, finds it taken and uses 2.
    s.Text9 = "";
    conv("461.0", "a", "", "");
    build(maak_detemp250);
    build(maak_detemp250);
    EXPECT_EQ(imported(20), (QStringList{"1", "2"}));
}

// A PL tone is written as its index in ctcss_tones(), up to 38, and the DPL codes continue at 40.
// A tone that has no code must clear the field, not leave the old value standing.
TEST_F(Conv250Test, ToneCodes) {
    const int k100 = int(ctcss_tones().indexOf("100.0"));
    // indexOf gives -1 for a missing tone, which would turn the expected code into "-1". The
    // bounds also make sure that 100.0 lies in the range that gets a code.
    ASSERT_GE(k100, 1);
    ASSERT_LE(k100, 38);
    // Index 39 is the first one past the limit, so this tone is in the table and still gets no
    // code.
    const QString past38 = ctcss_tones().at(39);
    ASSERT_FALSE(past38.isEmpty());
    struct Case {
        QString tone;
        QString code;
    };
    // The tone must match a table entry as text: "67.0 PL" gives 1, but "67 PL" gives nothing,
    // although the number is the same.
    const Case cases[] = {
        {"100.0 PL", QString::number(k100)},
        {"67.0 PL", "1"},
        {past38 + " PL", ""},
        {"023 DPL", "40"},
        {"754 DPL", "143"},
        {"293 NAC", ""},
        {"F7E NAC", ""},
        {"CSQ", ""},
        {"", ""},
        // The letters of a marker without its blank go with the character ranges.
        {"136.5PL", QString::number(ctcss_tones().indexOf("136.5"))},
        {"999.9 PL", ""},
        {"67 PL", ""},
        {"5 CC", ""},
        {"2 RAN", ""},
    };
    for (const Case& c : cases) {
        for (const Builder builder : {maak_detemp250, maak_detemp433}) {
            restart250(20);
            s.Text9 = "";
            // The old value separates two outcomes that would look alike in an empty field:
            // maak_detemp250 replaces it, with an empty text where there is no code, and
            // maak_detemp433 does not touch it.
            tables.set_channel_value(8, 1, kBank, "old");
            conv("460.0", "x", "", "", c.tone);
            build(builder);
            EXPECT_EQ(field(1, 1), "460.0") << c.tone.toStdString();
            // The 95 bank's channels carry no tone code.
            EXPECT_EQ(value(8, 1), builder == maak_detemp250 ? c.code : QStringLiteral("old"))
                << c.tone.toStdString();
        }
    }
}

// Blanks are dropped only from a tag longer than 16 characters, so d16 keeps them and d17 loses
// them. maak_detemp433 takes no notice of the short tag, the upper case switch or tag_width, and
// cuts at 16 characters.
TEST_F(Conv250Test, AlphaTags) {
    struct Case {
        Builder builder;
        QString description, short_tag;
        bool no_blanks, use_short, upper;
        int tag_width;
        QString tag;
    };
    const QString d16 = "Fire Dispatch 12";
    const QString d17 = "Fire Dispatch 123";
    // Five repeats of 17 characters give 85, cut here to 70. Without blanks the first 16
    // characters are "LongDescriptionL", which shows that the blanks go before the cut.
    const QString d70 = QString("Long Description ").repeated(5).left(70);
    const Case cases[] = {
        {maak_detemp250, d16, "", true, false, false, 64, d16},
        {maak_detemp250, d17, "", true, false, false, 64, "FireDispatch123"},
        {maak_detemp250, d17, "FD", false, true, false, 64, "FD"},
        {maak_detemp250, d17, "", false, true, false, 64, d17},
        {maak_detemp250, d17, "FD", false, false, true, 64, "FIRE DISPATCH 123"},
        {maak_detemp250, d70, "", false, false, false, 12, "Long Descrip"},
        {maak_detemp250, "A,B \"C\"", "", false, false, false, 64, "A;B 'C'"},
        {maak_detemp250, u"\u00b5wave link"_s, "", false, false, true, 64, u"\u00b5WAVE LINK"_s},
        {maak_detemp250, u"Stra\u00dfe 1"_s, "", false, false, true, 64, u"STRA\u00dfE 1"_s},
        {maak_detemp433, d17, "FD", false, true, true, 64, "Fire Dispatch 12"},
        {maak_detemp433, d17, "", true, false, false, 64, "FireDispatch123"},
        {maak_detemp433, d16, "", true, false, false, 64, d16},
        {maak_detemp433, d70, "", true, false, false, 64, "LongDescriptionL"},
        {maak_detemp433, "A,B", "", false, false, false, 2, "A;B"},
    };
    for (const Case& c : cases) {
        restart250(20);
        s.Text9 = "";
        s.Check3 = c.no_blanks;
        s.Check5 = c.use_short;
        s.Check7 = c.upper;
        m.tag_width = c.tag_width;
        conv("460.0", c.description, c.short_tag, "");
        build(c.builder);
        EXPECT_EQ(field(2, 1), c.tag) << c.description.toStdString();
    }
}

// Timer1 must be set, and for maak_detemp433 apply_bn_Click must be called, even when there are no
// tables or no bank to write into. An early return in a builder would break this.
TEST_F(Conv250Test, ClosingStepsRunWhateverWasWritten) {
    struct Case {
        Builder builder;
        bool tables;
        int bank;
        QStringList calls;
    };
    const Case cases[] = {
        {maak_detemp250, true, kBank, {}},
        {maak_detemp433, true, kBank, {"apply_bn_Click"}},
        // No channel tables, as while the program runs, and no bank chosen.
        {maak_detemp250, false, kBank, {}},
        {maak_detemp433, false, kBank, {"apply_bn_Click"}},
        {maak_detemp250, true, -1, {}},
        {maak_detemp433, true, -1, {"apply_bn_Click"}},
    };
    for (const Case& c : cases) {
        restart250(20);
        if (!c.tables) tables.legacy_channels.reset();
        s.Combo7 = c.bank;
        s.option1 = 1;
        // The first 16 characters are "Metro Net County", and dropping the blanks leaves
        // "MetroNetCounty". Removing blanks before the cut would let part of "Fire" into the name.
        s.Text1 = "Metro Net County Fire";
        s.Text9 = "";
        conv("460.0", "x", "", "");
        build(c.builder);
        EXPECT_EQ((editor->values[{EditorMember::Timer1, 0}]), 1);
        EXPECT_EQ(calls, c.calls);
        EXPECT_TRUE(prompts.messages().isEmpty());
        // The bank name is the first 16 characters of the name text, without blanks.
        EXPECT_EQ(tables.bank_names.at({kBank}), c.bank == kBank ? "MetroNetCounty" : "");
        if (!c.tables) {
            // Writes without tables are counted instead of stored. The one write fewer for
            // maak_detemp433 agrees with ToneCodes, where it leaves field 8 alone.
            EXPECT_EQ(tables.absent_channel_writes, c.builder == maak_detemp250 ? 4 : 3);
        } else if (c.bank == -1) {
            // Looks through banks 0 to 10, because a bank of -1 must not be turned into some other
            // bank's index.
            for (int b = 0; b <= 10; ++b) EXPECT_EQ(field(1, 1, b), "");
        } else {
            EXPECT_EQ(field(1, 1), "460.0");
        }
    }
}
