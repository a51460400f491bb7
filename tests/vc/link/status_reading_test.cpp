/*
 * Checks how a scanner's comma-separated status reply is split into lines, each a text with its
 * attribute field, followed by the status values, although texts may hold commas themselves.
 * Handwritten replies pin down which grouping of the fields is chosen and which replies are
 * refused. Simulated screens then go through the same reader at several line widths, and a last
 * test places one reading by both the SDS and the BCD rules.
 */
#include "vc/link/status_reading.h"

#include <gtest/gtest.h>

#include <QList>

#include "reply_bytes.h"
#include "support/scanner_sim.h"

namespace {

// One reply and what reading it must give. A blank line still counts as an entry in texts, an
// empty string, so a list without entries is free to mean that the reply is refused.
struct ReadingCase {
    const char* name;
    QByteArray reply;
    QList<QByteArray> texts;  // empty: the reply is not read
    // Left empty for a reply that is read, this means the attributes are not compared, as where it
    // cannot be told which of several blank lines lacks its field.
    QList<QByteArray> attributes;
};

// Keeps the order of the lines, so one list comparison checks their number, order and content
// together.
QList<QByteArray> texts_of(const StatusReading& r) {
    QList<QByteArray> out;
    for (const StatusLine& l : r.lines) out << l.text.toByteArray();
    return out;
}

QList<QByteArray> attributes_of(const StatusReading& r) {
    QList<QByteArray> out;
    for (const StatusLine& l : r.lines) out << l.attributes.toByteArray();
    return out;
}

// The leading comma ends the last line's attribute field: "d," followed by this gives d an empty
// attribute field and then nine values, two of them empty. OFF is the eighth and 3 the ninth.
const QByteArray kValues = ",0,1,0,0,,,0,OFF,3";

// The lines a reply is read into, or that it is not read, whatever commas its texts hold.
TEST(StatusReading, LinesAreTheGroupingEveryAttributeFieldFits) {
    // As long as the width of 30 given to the reader below, so it stands for an attribute field
    // that spans its whole line.
    const QByteArray b30(30, ' ');
    // Several cases allow a second, wrong grouping. After "Lake City," the 20 blanks could pass
    // for attributes, but the ten characters and 20 blanks together make a text of 30, matching
    // the 30 blanks that follow. In the run of blank lines, seven empty fields stand between the
    // first attributes and RESUME where four complete lines would need eight, so one line lacks
    // its mode field and there must still be six texts.
    const ReadingCase cases[] = {
        {"plain", "STS,1111,a,,b,,c,,d," + kValues, {"a", "b", "c", "d"}, {"", "", "", ""}},
        {"a comma in a text",
         "STS,1111,Leon, North,   ,b,,c,,d," + kValues,
         {"Leon, North", "b", "c", "d"},
         {"   ", "", "", ""}},
        {"commas in every text, attributes as long as their line",
         "STS,1111,a,b," + b30 + ",c,d," + b30 + ",e,f," + b30 + ",g,h," + b30 + kValues,
         {"a,b", "c,d", "e,f", "g,h"},
         {b30, b30, b30, b30}},
        {"a comma followed by blanks stays in its text",
         "STS,1111,Lake City," + QByteArray(20, ' ') + "," + b30 + ",b,*,c,,d," + kValues,
         {"Lake City," + QByteArray(20, ' '), "b", "c", "d"},
         {b30, "*", "", ""}},
        {"empty lines and more lines than the form has digits",
         "STS,1111,,,,,,,,,x,,y," + kValues,
         {"", "", "", "", "x", "y"},
         {"", "", "", "", "", ""}},
        {"a text of blanks and stars",
         "STS,1111,**  **,******,b,,c,,d," + kValues,
         {"**  **", "b", "c", "d"},
         {"******", "", "", ""}},
        {"the line end", "STS,1111,a,,b,,c,,d," + kValues + "\r\n", {"a", "b", "c", "d"}, {}},
        {"no status values", "STS,1111,a,,b,,c,,d,,e,,f,,g,,h,", {}, {}},
        {"a word among the values", "STS,1111,a,,b,,c,,d,,0,1,0,0,,,0,OFF AT 3,3", {}, {}},
        {"fewer lines than the form", "STS,1111,a,,b,,c," + kValues, {}, {}},
        {"more than one line in four without its mode field",
         "STS,1111,a,b,c,d,e,f,g,h," + kValues,
         {},
         {}},
        // A field with another character is no attribute field: the line before it came
        // without its own, and the field is text.
        {"an attribute with a letter",
         "STS,1111,a,x,b,,c,,d," + kValues,
         {"a", "x,b", "c", "d"},
         {"", "", "", ""}},
        {"no form", "STS,,a,,b," + kValues, {}, {}},
        {"a comma in a text longer than any line",
         "STS,1111,a," + QByteArray(40, 'x') + ",,b,,c,,d," + kValues,
         {"a", QByteArray(40, 'x'), "b", "c", "d"},
         {"", "", "", "", ""}},
        // The scanner's mode characters in any mix: blank, "*" and "_" (a rule under the line).
        {"rule lines",
         "STS,1111,a," + QByteArray(30, '_') + ",b,__  **__,c," + b30 + ",d,_" + kValues,
         {"a", "b", "c", "d"},
         {QByteArray(30, '_'), "__  **__", b30, "_"}},
        // A line without its mode field in a run of blank lines: every text keeps its place.
        {"a blank line without its mode field",
         "STS,111111,a," + b30 + ",,,,,,,,RESUME," + b30 + kValues,
         {"a", "", "", "", "", "RESUME"},
         {}},
        {"a text without its mode field",
         "STS,1111,a," + b30 + ",b,c," + b30 + ",d," + b30 + kValues,
         {"a", "b", "c", "d"},
         {b30, "", b30, b30}},
        {"nothing", "", {}, {}},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<StatusReading> r = read_status_reply(c.reply, sds_line_widths(30));
        // An ASSERT leaves the whole test, so the cases after a failing one do not run; the trace
        // above names the case that stopped it.
        ASSERT_EQ(r.has_value(), !c.texts.isEmpty());
        if (!r) continue;
        EXPECT_EQ(r->word, "STS");
        // Only the start is compared because one case has a form of six digits.
        EXPECT_TRUE(r->form.startsWith("1111"));
        EXPECT_EQ(texts_of(*r), c.texts);
        if (!c.attributes.isEmpty()) {
            EXPECT_EQ(attributes_of(*r), c.attributes);
        }
        // Each reply that is read ends in the same values, so these hold for every such case. They
        // also show that a trailing line end does not stay attached to the last value.
        EXPECT_EQ(r->values[status_value::kBacklight], "OFF");
        EXPECT_EQ(r->values[status_value::kDimmer], "3");
    }
}

// The simulator's screens as a scanner sends them: the lines in the reply's order, the soft
// keys the last, the status values after them.
TEST(StatusReading, TheSimulatorsScreens) {
    // What one simulated screen must give at every width tried. An empty line_with_comma skips
    // that check. The BCD texts are padded with blanks to 36 characters, since whole texts are
    // compared: 29 + 7 and 18 + 18.
    struct Case {
        SimScreen screen;
        qsizetype lines;
        QByteArray line_with_comma;
        QByteArray signal, backlight;
    };
    const Case cases[] = {
        {SimScreen::SdsScanning, 18, "", "2", "OFF"},
        {SimScreen::SdsHolding, 17, "Bay County, Fire Rescue", "2", "OFF"},
        {SimScreen::SdsWeatherAlert, 17, "Areas: Leon, Wakulla", "5", "BLUE"},
        {SimScreen::SdsConventional, 14, "Panama City, FL - ATC", "2", "OFF"},
        {SimScreen::BcdScanning, 7, "Leon County, FL Public Safety" + QByteArray(7, ' '), "5",
         "OFF"},
        {SimScreen::BcdHolding, 7, "Fire, EMS Dispatch" + QByteArray(18, ' '), "3", "BLUE"},
        {SimScreen::BcdScanningChannel, 7, "", "5", "OFF"},
        {SimScreen::BcdIdScanning, 7, "", "5", "OFF"},
        {SimScreen::SdsConventionalCloseCall, 14, "", "2", "OFF"},
        {SimScreen::SdsWeatherHold, 17, "Areas: Bay, Gulf", "5", "BLUE"},
    };
    for (const Case& c : cases) {
        const QByteArray reply = sim_status_reply(c.screen);
        const bool bcd = c.screen == SimScreen::BcdScanning || c.screen == SimScreen::BcdHolding ||
                         c.screen == SimScreen::BcdScanningChannel ||
                         c.screen == SimScreen::BcdIdScanning;
        // The expected results do not depend on the width, so a reading that shifts with it fails
        // here. BCD screens use their own widths, which makes their three passes identical.
        for (const int width : {0, 24, 30}) {
            const std::optional<StatusReading> r =
                read_status_reply(reply, bcd ? bcd_line_widths() : sds_line_widths(width));
            ASSERT_TRUE(r.has_value()) << reply.left(40).toStdString();
            ASSERT_EQ(r->lines.size(), c.lines) << reply.left(40).toStdString();
            // The two weather screens are left out because the soft key line is not expected as
            // their last.
            if (!bcd && c.screen != SimScreen::SdsWeatherAlert &&
                c.screen != SimScreen::SdsWeatherHold) {
                EXPECT_EQ(r->lines.last().text, kSdsSoftKeys);
                EXPECT_EQ(r->lines.last().attributes, kSdsSoftKeyStars);
            }
            if (!c.line_with_comma.isEmpty()) {
                EXPECT_TRUE(texts_of(*r).contains(c.line_with_comma))
                    << reply.left(40).toStdString();
            }
            EXPECT_EQ(r->values[status_value::kSignal], c.signal);
            EXPECT_EQ(r->values[status_value::kBacklight], c.backlight);
        }
    }
}

// Where each line of a reply goes among the fields: the SDS screen's last two lines (the icon
// line and the soft keys) from the end, the BCDx36HP screen's lines all from the front; then
// the status values.
TEST(StatusReading, PlacedFieldsOfBothScreens) {
    // Five lines for a form of four digits, so the two ways of placing them must differ.
    const QByteArray reply = sim_status_reply("1111", {"one", "two", "extra", "three", "four"});
    const std::optional<StatusReading> r = read_status_reply(reply, sds_line_widths(0));
    ASSERT_TRUE(r.has_value());
    const PlacedFields sds = place_sds_fields(*r);
    const QList<QByteArray> sds_texts = {"one", "two", "three", "four"};
    // Lines one and two are placed from the front, three and four from the end, and "extra"
    // between them gets no place.
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(sds.field[display_field::line_text(n)], sds_texts[n - 1]) << n;
    EXPECT_EQ(sds.field[display_field::line_text(5)], "0");
    EXPECT_EQ(sds.field[display_field::line_attributes(8)], "OFF");
    EXPECT_EQ(sds.count, 19);
    const PlacedFields bcd = place_bcd_fields(*r);
    EXPECT_EQ(bcd.field[display_field::line_text(3)], "extra");
    EXPECT_EQ(bcd.field[display_field::line_text(5)], "four");
    EXPECT_EQ(bcd.field[display_field::line_attributes(9)], "OFF");
    EXPECT_EQ(bcd.count, 21);
}

}  // namespace
