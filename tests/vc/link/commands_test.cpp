/*
 * Pins the exact bytes of the command lines built for the scanner, with no link or simulator
 * behind them. Fields are joined by commas and closed by one CR, and a trailing empty field keeps
 * its comma. Input that names no command gives an empty line, which the tables state as "".
 */
#include "vc/link/commands.h"

#include <gtest/gtest.h>

namespace {

TEST(VcCommands, FieldsJoinedWithOneCrAndNoLineFeed) {
    EXPECT_EQ(VcCommand({"STS"}), "STS\r");
    EXPECT_EQ(VcCommand({"KEY", "E", "P"}), "KEY,E,P\r");
    EXPECT_EQ(VcCommand({"JPM", "CC_MODE", ""}), "JPM,CC_MODE,\r");
    EXPECT_EQ(vc_key_command("F", true), "KEY,F,H\r");
    EXPECT_EQ(vc_key_command("<"), "KEY,<,P\r");
    EXPECT_EQ(vc_volume_command(0), "VOL,0\r");
    EXPECT_EQ(vc_squelch_command(19), "SQL,19\r");
    EXPECT_EQ(vc_wake_command(), "\r");
}

TEST(VcCommands, JumpItemsGiveTheirModeLines) {
    struct Case {
        const char* item;
        QByteArray line;
    };
    // Items match exactly, case included. The Same items count from 0 but the lines from 1, so
    // "Same 4" sends SAME_5 and "Same 5" has no line.
    const Case cases[] = {
        {"Scan Mode", "JPM,SCN_MODE\r"},
        {"Custom Search", "JPM,CTM_MODE,1\r"},
        {"CloseCall Mode", "JPM,CC_MODE,\r"},
        {"WX Mode", "JPM,WX_MODE,NORMAL\r"},
        {"WX Alert Mode", "JPM,WX_MODE,A_ONLY\r"},
        {"WX Mode Same 0", "JPM,WX_MODE,SAME_1\r"},
        {"WX Mode Same 4", "JPM,WX_MODE,SAME_5\r"},
        {"WX Mode ALL Fips", "JPM,WX_MODE,ALL_FIPS\r"},
        {"Fire Tone Out", "JPM,FTO_MODE,\r"},
        {"scan mode", ""},
        {"", ""},
        {"WX Mode Same 5", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(VcModeCommand(c.item), c.line) << c.item;
    EXPECT_EQ(vc_jump_items().size(), 12);
    for (const QString& item : vc_jump_items()) EXPECT_FALSE(VcModeCommand(item).isEmpty());
}

TEST(VcCommands, QuickSearchScalesMhzAndRefusesNoNumber) {
    struct Case {
        const char* text;
        QByteArray line;
    };
    // MHz times 10000, rounded: 154.43 gives 1544300, 0.00006 gives 0.6 and so 1, 0.00004 gives
    // 0.4 and is refused as 0. Text after the number is ignored.
    const Case cases[] = {
        {"154.43", "QSH,1544300,,,,,,,,,,,,\r"},
        {"460.875", "QSH,4608750,,,,,,,,,,,,\r"},
        {" 27.18500", "QSH,271850,,,,,,,,,,,,\r"},
        {"0.00004", ""},  // rounds to 0
        {"0.00006", "QSH,1,,,,,,,,,,,,\r"},
        {"0", ""},
        {"", ""},
        {"abc", ""},
        {"-146.52", ""},
        {"1e300", ""},
        {"1e400", ""},
        {"154.43MHz", "QSH,1544300,,,,,,,,,,,,\r"},
    };
    for (const Case& c : cases) EXPECT_EQ(vc_quick_search_command(c.text), c.line) << c.text;
}

}  // namespace
