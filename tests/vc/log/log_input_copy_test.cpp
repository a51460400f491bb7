#include "vc/log/log_input_copy.h"

#include <gtest/gtest.h>

#include "vc/link/vc_state.h"
#include "vc/log/log_inputs.h"

namespace {

// The logger reads what the scanner sent, its bytes decoded as the scanner's own code page.
TEST(LogInputCopy, EveryFieldReachesTheLoggerDecoded) {
    for (const VcModel model : {VcModel::Sds, VcModel::Bcd}) {
        SCOPED_TRACE(model == VcModel::Sds ? "SDS" : "BCD");
        VcWindowState state(model);
        state.ldat.frequency = "154.4300";
        state.ldat.channel_name = "Toll \x80 5";
        state.ccdata[1] = "460.0500";
        state.display_fields()[display_field::line_text(3)] =
            "Pol\xed"
            "cia";
        state.lbl_freq = "851.0125";
        state.signal_level = 4;
        VcLogInputs in;
        LogInputCopy copy;
        copy.copy(state, in);
        EXPECT_EQ(in.ldat.frequency, "154.4300");
        EXPECT_EQ(in.ldat.channel_name, QStringLiteral("Toll \u20ac 5"));
        EXPECT_EQ(in.ccdata[1], "460.0500");
        EXPECT_EQ(in.display_fields[display_field::line_text(3)], QStringLiteral("Pol\u00edcia"));
        EXPECT_EQ(in.lbl_freq, "851.0125");
        EXPECT_EQ(in.signal, "4");
    }
}

// A display field follows every change of its bytes, back to what it was before and to
// nothing, while the fields that stayed keep their text.
TEST(LogInputCopy, ADisplayFieldFollowsEachReplyThatChangesIt) {
    VcWindowState state(VcModel::Sds);
    VcLogInputs in;
    LogInputCopy copy;
    const DisplayField name = display_field::line_text(2);
    const DisplayField kept = display_field::line_text(5);
    state.display_fields()[kept] = "Scan";
    for (const char* bytes : {"County", "City", "County", ""}) {
        state.display_fields()[name] = bytes;
        copy.copy(state, in);
        EXPECT_EQ(in.display_fields[name], QString::fromLatin1(bytes));
        EXPECT_EQ(in.display_fields[kept], "Scan");
    }
}

}  // namespace
