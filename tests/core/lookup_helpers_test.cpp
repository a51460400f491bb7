/*
 * Runs get_xml_attribute over small fragments and checks two things for each: the value returned
 * and what became of the text passed in. The lookup works on plain text rather than parsed XML, so
 * an element or attribute name also matches as part of a longer one. "---" is the answer when
 * nothing is found, while an empty result means a match without a value. On the way the text
 * itself is rewritten, with commas turned into semicolons and line ends removed, but an empty
 * attribute name leaves it alone.
 */
#include "core/lookup_helpers.h"

#include <gtest/gtest.h>

#include "support/test_env.h"

class LookupHelpersTest : public ZormTest {};

TEST_F(LookupHelpersTest, XmlAttribute) {
    const struct {
        const char* name;
        QString xml;
        const char* element;
        const char* attribute;
        // With 1, entities in the result are decoded, so R&amp;D comes back as R&D. The text
        // passed in keeps its entity either way.
        int decode;
        QString result;
        QString xml_after;
    } cases[] = {
        {"value found", R"(<ScannerInfo Mode="Scan" V_Screen="x">)", "ScannerInfo", "Mode=", 0,
         "Scan", R"(<ScannerInfo Mode="Scan" V_Screen="x">)"},
        {"no such element", R"(<Other Mode="Scan">)", "ScannerInfo", "Mode=", 0, "---",
         R"(<Other Mode="Scan">)"},
        {"empty attribute leaves the text alone", "<A x=\"1,2\">\r\n", "A", "", 0, "---",
         "<A x=\"1,2\">\r\n"},
        {"empty element", R"(<A x="1">)", "", "x=", 0, "---", R"(<A x="1">)"},
        {"commas and line ends", "<?xml?>\r\n<Property SQL=\"1,2\" VOL=\"3\">\r\n", "Property",
         "VOL=", 0, "3", R"(<?xml?><Property SQL="1;2" VOL="3">)"},
        {"comma in the value", R"(<Property SQL="1,2">)", "Property", "SQL=", 0, "1;2",
         R"(<Property SQL="1;2">)"},
        {"decoded", R"(<A Name="R&amp;D">)", "A", "Name=", 1, "R&D", R"(<A Name="R&amp;D">)"},
        {"not decoded", R"(<A Name="R&amp;D">)", "A", "Name=", 0, "R&amp;D",
         R"(<A Name="R&amp;D">)"},
        {"name inside another name", R"(<Sys ShortName="S1" Name="Long">)", "Sys", "Name=", 0, "S1",
         R"(<Sys ShortName="S1" Name="Long">)"},
        {"element name is a prefix", R"(<Property SQL="4">)", "Prop", "SQL=", 0, "4",
         R"(<Property SQL="4">)"},
        {"first element only", R"(<A x="1"><B y="2"><B y="3">)", "B", "y=", 0, "2",
         R"(<A x="1"><B y="2"><B y="3">)"},
        {"attribute of a later tag", R"(<A x="1"><B y="2">)", "A", "y=", 0, "---",
         R"(<A x="1"><B y="2">)"},
        {"case matters", R"(<A Mode="Scan">)", "A", "mode=", 0, "---", R"(<A Mode="Scan">)"},
        {"no quotes", "<A Mode=Scan>", "A", "Mode=", 0, "A Mode=Sca", "<A Mode=Scan>"},
        {"one quote", R"(<A Mode="Scan>)", "A", "Mode=", 0, "Sca", R"(<A Mode="Scan>)"},
        {"quote ends the tag", R"(<A Mode=">)", "A", "Mode=", 0, "", R"(<A Mode=">)"},
        {"unclosed tag", R"(<A Mode="Scan" x)", "A", "Mode=", 0, "Scan", R"(<A Mode="Scan" x)"},
        {"unclosed, cut short", R"(<A Mode="S)", "A", "Mode=", 0, "", R"(<A Mode="S)"},
        {"element at the very end", "<A", "A", "A", 0, "---", "<A"},
        {"one character tag", "<AB", "AB", "A", 0, "", "<AB"},
    };
    for (const auto& c : cases) {
        // The function changes its first argument, so it gets a copy. The table row is const and
        // still holds the input.
        QString xml = c.xml;
        EXPECT_EQ(get_xml_attribute(xml, c.element, c.attribute, c.decode), c.result) << c.name;
        // Must follow the call, because this compares the text as the call left it.
        EXPECT_EQ(xml, c.xml_after) << c.name;
    }
}
