/*
 * Checks how key names, key codes, jump codes and typed text become scanner commands, first as
 * plain table lookups and then through a key pad linked to a simulated scanner. The two models
 * have separate tables that differ in how strictly names match, in what an unknown name sends and
 * in how mute and monitor work. The parameterised fixture at the end runs the same presses for
 * both models and compares the commands that arrive. There a link must be opened before a key
 * sends anything, and the SDS lock-out must be ended between presses.
 */
#include "vc/link/key_tables.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "platform_serial/serial_control.h"
#include "support/scanner_sim.h"
#include "support/scripted_prompter.h"
#include "support/test_sessions.h"
#include "vc/link/link_controller.h"

namespace {

struct KeyCase {
    const char* name;
    int swap;
    const char* line;
    bool via_send_com;
};

TEST(VcKeyMapping, SdsTable) {
    // Names the SDS table does not know fall through to KEY,C,P, the line of CHANNEL; "menu", "10"
    // and the empty name all end there. " MENU " still matches because the name is trimmed first.
    // Only swap 1 exchanges the lines of "t" and "u"; 2 behaves as 0.
    const KeyCase cases[] = {
        {"SCAN", 0, "JPM,SCN_MODE", false},
        {"Scan", 0, "JPM,SCN_MODE", false},
        {"to Scan", 0, "JPM,SCN_MODE", false},
        {"Search", 0, "JPM,CTM_MODE,1", false},
        {"SQL", 0, "KEY,Q,P", true},
        {"VOL", 0, "KEY,V,P", true},
        {"7", 0, "KEY,7,P", false},
        {"0", 0, "KEY,0,P", false},
        {".", 0, "KEY,.,P", false},
        {"SYSTEM", 0, "KEY,A,P", false},
        {"DEPT", 0, "KEY,B,P", false},
        {"CHANNEL", 0, "KEY,C,P", false},
        {"E", 0, "KEY,E,P", false},
        {"FUNC", 0, "KEY,F,H", false},
        {"AVOID", 0, "KEY,L,P", false},
        {" MENU ", 0, "KEY,M,P", false},
        {"menu", 0, "KEY,C,P", false},
        {"SERV", 0, "KEY,F,P", false},
        {"ZIP", 0, "KEY,Z,P", false},
        {"REPLAY", 0, "KEY,Y,P", false},
        {"t", 0, "KEY,>,P", false},
        {"u", 0, "KEY,<,P", false},
        {"t", 1, "KEY,<,P", false},
        {"u", 1, "KEY,>,P", false},
        {"t", 2, "KEY,>,P", false},
        {"F", 0, "KEY,F,P", false},
        {"vfo", 0, "KEY,^,P", false},
        {"RANG", 0, "KEY,C,P", false},
        {"10", 0, "KEY,C,P", false},
        {"", 0, "KEY,C,P", false},
        {"Close", 0, "KEY,C,P", false},
    };
    for (const KeyCase& c : cases) {
        const VcKeyCommand k = vc_key_mapping(VcModel::Sds, c.name, c.swap);
        EXPECT_EQ(k.line, QByteArray(c.line)) << c.name;
        EXPECT_EQ(k.via_send_com, c.via_send_com) << c.name;
    }
    // SERV takes two presses on this model: its line is KEY,F,P, and after_pause holds the press
    // that follows.
    EXPECT_EQ(vc_key_mapping(VcModel::Sds, "SERV", 0).after_pause, "KEY,Z,P");
    EXPECT_EQ(vc_key_mapping(VcModel::Sds, "Moni", 0).toggle, VcLevelToggle::Monitor);
    EXPECT_EQ(vc_key_mapping(VcModel::Sds, "MONI", 0).toggle, VcLevelToggle::Monitor);
    // These names give a toggle instead of a fixed line, because the line depends on the level the
    // scanner last reported; vc_toggle_line works it out.
    for (const char* mute : {"M", "MUTE", "Mute"})
        EXPECT_EQ(vc_key_mapping(VcModel::Sds, mute, 0).toggle, VcLevelToggle::Mute) << mute;
}

TEST(VcKeyMapping, BcdTable) {
    // This table takes names as they stand: " SCAN" and "Scan" do not match "SCAN", and an unknown
    // name gives an empty line, not CHANNEL's. Mute and monitor are fixed lines to level 0, so
    // they do not restore a level.
    const KeyCase cases[] = {
        {"SCAN", 0, "JPM,SCN_MODE", false},
        {"Scan", 0, "", false},
        {"scan", 0, "", false},
        {" SCAN", 0, "", false},
        {"Search", 0, "JPM,CTM_MODE,1", false},
        {"SQL", 0, "KEY,Q,P", true},
        {"VOL", 0, "KEY,V,P", true},
        {"MONI", 0, "SQL,0", true},
        {"Moni", 0, "SQL,0", true},
        {"M", 0, "VOL,0", true},
        {"MUTE", 0, "VOL,0", true},
        {"Mute", 0, "VOL,0", true},
        {"7", 0, "KEY,7,P", false},
        {"10", 0, "", false},
        {"", 0, "", false},
        {".", 0, "KEY,.,P", false},
        {"SYSTEM", 0, "KEY,A,P", false},
        {"DEPT", 0, "KEY,B,P", false},
        {"CHANNEL", 0, "KEY,C,P", false},
        {"E", 0, "KEY,E,P", false},
        {"FUNC", 0, "KEY,F,H", false},
        {"AVOID", 0, "KEY,L,P", false},
        {"MENU", 0, "KEY,M,P", false},
        {"SERV", 0, "KEY,T,P", false},
        {"RANG", 0, "KEY,R,P", false},
        {"ZIP", 0, "KEY,Z,P", false},
        {"REPLAY", 0, "KEY,Y,P", false},
        {"t", 0, "KEY,>,P", false},
        {"u", 0, "KEY,<,P", false},
        {"t", 1, "KEY,<,P", false},
        {"u", 1, "KEY,>,P", false},
        {"u", 5, "KEY,<,P", false},
        {"vfo", 0, "KEY,^,P", false},
        {"F", 0, "KEY,^,P", false},
        {"Close", 0, "", false},
    };
    for (const KeyCase& c : cases) {
        const VcKeyCommand k = vc_key_mapping(VcModel::Bcd, c.name, c.swap);
        EXPECT_EQ(k.line, QByteArray(c.line)) << c.name;
        EXPECT_EQ(k.via_send_com, c.via_send_com) << c.name;
        // No BCD key has a second half or a toggle, so the whole effect of a key is in its one
        // line.
        EXPECT_TRUE(k.after_pause.isEmpty()) << c.name;
        EXPECT_EQ(k.toggle, VcLevelToggle::None) << c.name;
    }
}

TEST(VcKeyMapping, TogglesFollowTheLastInformationDocument) {
    const QString vol0 = R"(<ScannerInfo><Property VOL="0" SQL="3" /></ScannerInfo>)";
    const QString vol15 = R"(<ScannerInfo><Property VOL="15" SQL="0" /></ScannerInfo>)";
    struct Case {
        VcLevelToggle toggle;
        QString gsi;
        int index;
        const char* line;
        const char* read;
    };
    // A level read as 0 goes back to the chosen index, and another level goes to 0: VOL 0 with
    // index 12 gives VOL,12, VOL 15 gives VOL,0. Without a document the level reads "---", which
    // is not 0, so the line is VOL,0. Index -1 cannot be restored, so SQL,0 is sent even though
    // the level is already 0.
    const Case cases[] = {
        {VcLevelToggle::Mute, vol0, 12, "VOL,12", "0"},
        {VcLevelToggle::Mute, vol15, 12, "VOL,0", "15"},
        {VcLevelToggle::Mute, "", 12, "VOL,0", "---"},
        {VcLevelToggle::Monitor, vol15, 4, "SQL,4", "0"},
        {VcLevelToggle::Monitor, vol0, 4, "SQL,0", "3"},
        {VcLevelToggle::Monitor, vol15, -1, "SQL,0", "0"},  // no level chosen
    };
    for (const Case& c : cases) {
        QString read;
        EXPECT_EQ(vc_toggle_line(c.toggle, c.gsi, c.index, &read), QByteArray(c.line))
            << c.gsi.toStdString();
        EXPECT_EQ(read, QString::fromLatin1(c.read)) << c.gsi.toStdString();
    }
}

TEST(VcKeyNames, KeysShortcutsAndSoftKeysByPosition) {
    // The list is read by position, counted from 0, so inserting or reordering a name shifts the
    // keys after it.
    EXPECT_EQ(keybie_names().size(), 21);
    EXPECT_EQ(keybie_names()[10], "E");
    EXPECT_EQ(keybie_names()[14], "RANG");
    EXPECT_EQ(keybie_names()[20], "VOL");
    EXPECT_EQ(marker_key_name(VcModel::Sds, 7), "Scan");
    // The spelling matters here: the BCD table knows "SCAN" only in capitals, while the SDS table
    // takes either form.
    EXPECT_EQ(marker_key_name(VcModel::Bcd, 7), "SCAN");
    // The soft keys press their scanner key by position whatever the caption says.
    EXPECT_EQ(marker_key_name(VcModel::Sds, 2), "SYSTEM");
    EXPECT_EQ(marker_key_name(VcModel::Sds, 3), "DEPT");
    EXPECT_EQ(marker_key_name(VcModel::Sds, 4), "CHANNEL");
    // A position without a key gives an empty name.
    EXPECT_EQ(marker_key_name(VcModel::Sds, 9), "");
    EXPECT_EQ(key_caption("t"), QStringLiteral("\u25B2"));
    EXPECT_EQ(key_caption("u"), QStringLiteral("\u25BC"));
    EXPECT_EQ(key_caption("MENU"), "MENU");

    struct Case {
        int code;
        const char* sds;
        const char* bcd;
    };
    // A nullptr means the code presses no key on that model. Codes 104, 109, 98, 107 and 77 work
    // on the SDS only.
    const Case cases[] = {
        {32, "t", "t"},         {38, "t", "t"},        {39, "t", "t"},       {104, "t", nullptr},
        {109, "t", nullptr},    {40, "u", "u"},        {37, "u", "u"},       {98, "u", nullptr},
        {107, "u", nullptr},    {13, "E", "E"},        {27, "MENU", "MENU"}, {77, "MENU", nullptr},
        {65, nullptr, nullptr}, {0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const auto sds = shortcut_key_name(VcModel::Sds, c.code);
        const auto bcd = shortcut_key_name(VcModel::Bcd, c.code);
        EXPECT_EQ(sds.has_value(), c.sds != nullptr) << c.code;
        EXPECT_EQ(bcd.has_value(), c.bcd != nullptr) << c.code;
        // The presence checks above do not stop the test, so this guard keeps a failed one from
        // reading an empty optional or a null name.
        if (sds && c.sds) {
            EXPECT_EQ(*sds, c.sds) << c.code;
        }
        if (bcd && c.bcd) {
            EXPECT_EQ(*bcd, c.bcd) << c.code;
        }
    }
}

TEST(VcKeyNames, JumpListKeyBoxAndQuickSearch) {
    const auto items = jump_combo_items();
    // Asserted, not expected, because the entries are indexed up to 12 below.
    ASSERT_EQ(items.size(), 13u);
    EXPECT_STREQ(items[0].text, "");
    EXPECT_EQ(items[0].code, 999);
    EXPECT_EQ(items[12].code, 30);
    struct Case {
        int code;
        const char* line;
    };
    // 999 is the code of the blank first entry and 5 belongs to no mode; both give an empty line.
    // 22 and 26 give the first and last SAME modes.
    const Case cases[] = {{999, ""},
                          {0, "JPM,SCN_MODE"},
                          {14, "JPM,CC_MODE,"},
                          {22, "JPM,WX_MODE,SAME_1"},
                          {26, "JPM,WX_MODE,SAME_5"},
                          {30, "JPM,FTO_MODE,"},
                          {5, ""}};
    for (const Case& c : cases) EXPECT_EQ(jump_command(c.code), QByteArray(c.line)) << c.code;

    struct Box {
        QString text;
        const char* cleaned;
        const char* line;
    };
    // Control characters are dropped wherever they stand, including a NUL in the middle and 0x7F.
    // Text with nothing left after that gives no command, not a KEY line with an empty field.
    const Box boxes[] = {
        {"E", "E", "KEY,E,P"},
        {"E\r\n", "E", "KEY,E,P"},
        {QString("A\tB") + QChar(0) + "C" + QChar(0x7F), "ABC", "KEY,ABC,P"},
        {"\r\n", "", ""},
        {"", "", ""},
    };
    for (const Box& b : boxes) {
        EXPECT_EQ(clean_key_box(b.text), QString::fromLatin1(b.cleaned)) << b.line;
        EXPECT_EQ(key_box_command(b.text), QByteArray(b.line)) << b.line;
    }
}

// The key pad over a link to the simulator: what reaches the scanner, with the SDS lock-out
// and the continuation of "SERV" run by hand.
class VcKeyPadTest : public ::testing::TestWithParam<VcModel> {
  protected:
    void SetUp() override {
        const bool sds = GetParam() == VcModel::Sds;
        // The simulator comes first, since the link is given its port path below.
        sim = std::make_unique<ScannerSim>(
            sds ? ScannerSim::Model::SDS100 : ScannerSim::Model::BCD536HP, dir.filePath("s"));
        VcLinkPolicy policy = sds ? VcLinkPolicy::sds() : VcLinkPolicy::bcd();
        // An hour for each of these timers keeps polls and the watchdog from adding commands to
        // the ones a test compares.
        policy.poll_ms = policy.poll_ms_gps = policy.reply_ms = policy.watchdog_ms = 3'600'000;
        link = std::make_unique<VcLinkController>(policy, settings_store());
        link->port().set_extra_ports({sim->port_path()});
        // The simulator's port is an extra one, so its number is the one just past the table built
        // without extras.
        link->set_chosen_port(SerialControl::port_table({}).size() + 1);
        VcKeyPad::Sources sources;
        // The callbacks read the fixture's members at the time of the press, so a test can change
        // swap or gsi between keys. The fixed 12 and 3 are the levels a toggle restores.
        sources.swap_knob_keys = [this] { return swap; };
        sources.last_gsi = [this] { return gsi; };
        sources.volume_index = [] { return 12; };
        sources.squelch_index = [] { return 3; };
        sources.show_level = [this](const QString& v) { shown_level = v; };
        pad = std::make_unique<VcKeyPad>(GetParam(), *link, sources);
    }

    void open() {
        link->Command1_Click();
        // ASSERT_TRUE returns from this helper only, which is why it must be void; the calling
        // test goes on after a failure.
        ASSERT_TRUE(QTest::qWaitFor([&] { return link->linked(); }, 10000));
    }
    QList<QByteArray> wait_commands(qsizetype n) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return sim->commands().size() >= n; }, 5000));
        // The extra wait lets a command beyond the n expected arrive, so that the caller's
        // comparison of the whole list fails on it.
        QTest::qWait(30);
        return sim->commands();
    }

    ScriptedPrompter prompter;
    QTemporaryDir dir;
    // Members are destroyed in reverse order: the pad goes before the link it was built on, and
    // the link before the simulator it talks to.
    std::unique_ptr<ScannerSim> sim;
    std::unique_ptr<VcLinkController> link;
    std::unique_ptr<VcKeyPad> pad;
    int swap = 0;
    QString gsi;
    QString shown_level;
};

TEST_P(VcKeyPadTest, ClosedPortSendsNothing) {
    for (const QString& name : keybie_names()) pad->dokey1(name);
    pad->dokey1(QStringLiteral("t"));
    // Gives a late write time to arrive before the simulator is found to have received nothing.
    QTest::qWait(50);
    EXPECT_TRUE(sim->received().isEmpty());
}

TEST_P(VcKeyPadTest, KeysReachTheScannerAndTheSdsLockOutDropsTheSecond) {
    open();
    const bool sds = GetParam() == VcModel::Sds;
    // A named variable, because the SDS pad writes the trimmed name back into it and the next
    // check reads it.
    QString name = QStringLiteral(" MENU ");
    pad->dokey1(name);
    EXPECT_EQ(name, sds ? "MENU" : " MENU ") << "the SDS mapping trims the caller's name";
    pad->dokey1(QStringLiteral("5"));  // within the lock-out of the SDS window
    if (sds) {
        EXPECT_TRUE(pad->locked_out());
        // Ends the lock-out by calling the timer's handler directly, without waiting for the
        // timer.
        pad->dokeytimer_Timer();
    }
    swap = 1;
    pad->dokey1(QStringLiteral("t"));
    // On the SDS the "5" is dropped, not queued: it does not appear even after the lock-out ends.
    // With swap at 1, "t" sends KEY,< on both models.
    const QList<QByteArray> expected = sds ? QList<QByteArray>{"KEY,M,P", "KEY,<,P"}
                                           // " MENU " is no BCD name: nothing
                                           : QList<QByteArray>{"KEY,5,P", "KEY,<,P"};
    EXPECT_EQ(wait_commands(2), expected);
}

TEST_P(VcKeyPadTest, ServAndToggles) {
    open();
    const bool sds = GetParam() == VcModel::Sds;
    // Volume 0 makes the SDS mute restore VOL,12, and squelch 2 makes its monitor send SQL,0. The
    // BCD pad sends VOL,0 and SQL,0 whatever this document says.
    gsi = R"(<ScannerInfo><Property VOL="0" SQL="2" /></ScannerInfo>)";
    pad->dokey1(QStringLiteral("Mute"));
    if (sds) pad->dokeytimer_Timer();
    pad->dokey1(QStringLiteral("Moni"));
    if (sds) pad->dokeytimer_Timer();
    pad->dokey1(QStringLiteral("SERV"));
    if (sds) {
        // The level shown is the one the last toggle read, here the squelch before the change.
        EXPECT_EQ(shown_level, "2");
        EXPECT_FALSE(pad->locked_out()) << "the lock-out begins with the second half";
        // The wait runs the event loop, which lets the second half KEY,Z,P go out; the lock-out
        // can only be checked as begun after it.
        EXPECT_EQ(wait_commands(4), (QList<QByteArray>{"VOL,12", "SQL,0", "KEY,F,P", "KEY,Z,P"}));
        EXPECT_TRUE(pad->locked_out());
    } else {
        EXPECT_EQ(wait_commands(3), (QList<QByteArray>{"VOL,0", "SQL,0", "KEY,T,P"}));
    }
}

// Runs every TEST_P above once for each model; GetParam picks the simulator, the policy and the
// expected commands.
INSTANTIATE_TEST_SUITE_P(Models, VcKeyPadTest, ::testing::Values(VcModel::Sds, VcModel::Bcd));

}  // namespace
