/*
 * Turns bytes of list files into records and compares what comes out, without a file on disk. The
 * parsing tests hand bytes to parse_list and flatten parts of the ParsedList into line numbers and
 * short texts, so one comparison covers a whole result and a failure shows where it differs. A
 * record may stand in two results at once: in its system and, when it is kept, in the kept list as
 * well. The remaining tests fix which tag gives which kind and the exact wording of the load
 * messages.
 */
#include "listfiles/list_parser.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include "list_file_fixture.h"

namespace {

using namespace sample_records;

const QString kConv = conv("Fire");
const QString kTrunk = trunk("Metro");
const QString kCustomSite = QString(kSite).replace("\tStandard\t", "\tCustom\t");
const QString kTFreq = "T-Freq\tTFreqId=0\t\t\tOff\t851012500\t1\t";
const QString kBandPlan = "BandPlan_Mot\t\t1\t2\t3\t4\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
const QString kFleetMap = "FleetMap\t\t0\t0\tA\t3\tE\t0\t0\t0";
const QString kUnitId = "UnitIds\t\t\tChief\t1001\tOff\tAuto\tOff\tOn";
// Stands for a record that is not modelled. It is kept inside a system, except below a department
// beyond the limit, where it gets an issue instead.
const QString kRectangle = "Rectangle\t\t40.3\t-74.1\t40.1\t-73.9";

// Puts the end after the last line too, so {"A", "B"} gives "A\r\nB\r\n". A test of an unfinished
// last line has to build its bytes itself. An empty string becomes a bare line end, which the
// parser counts as a line.
QByteArray joined(const QStringList& lines, const QByteArray& end = "\r\n") {
    QByteArray out;
    for (const QString& l : lines) out += l.toLatin1() + end;
    return out;
}

// A system as "line:tag[line line …]" with the lines of its records.
QStringList systems_of(const ParsedList& p) {
    // The lines in the brackets are those of the system's whole record list, kept records
    // included, in file order. The system's own record stands before the colon and is not repeated
    // inside.
    QStringList out;
    for (const ParsedSystem& s : p.systems) {
        QStringList lines;
        for (const ListRecord& r : s.records) lines << QString::number(r.line);
        out << QStringLiteral("%1:%2[%3]")
                   .arg(s.record.line)
                   .arg(s.record.tokens()[0], lines.join(u' '));
    }
    return out;
}
QList<int> lines_of(const QList<ListRecord>& records) {
    QList<int> out;
    for (const ListRecord& r : records) out << r.line;
    return out;
}
// Issues stay in the order the parser gave them, so a row fails on a changed order as well as on a
// changed text.
QStringList issues_of(const ParsedList& p) {
    QStringList out;
    for (const ListIssue& i : p.issues) out << QStringLiteral("%1: %2").arg(i.line).arg(i.text);
    return out;
}

TEST(ListParser, RecordsSystemsKeptRecordsAndIssues) {
    // Line numbers in the expectations count from 1 and include headers and empty lines. A row
    // without an explicit last_group runs with 399.
    struct Case {
        const char* name;
        QByteArray bytes;
        // A record cut short is still listed here under its system, and a system record cut short
        // still opens one; the damage shows only in the issues.
        QStringList systems;
        QList<int> kept;
        QStringList issues;
        int last_group = 399;
    } cases[] = {
        {"empty input", "", {}, {}, {}},
        {"one conventional system",
         joined({kHeader1, kHeader2, kConv, kCGroup, kCFreq, kCFreq}),
         {"3:Conventional[4 5 6]"},
         {},
         {}},
        {"every modelled kind of a trunked system",
         joined({kHeader1, kHeader2, kTrunk, kFleetMap, kUnitId, kCustomSite, kBandPlan, kTFreq,
                 kTGroup, kTgid}),
         {"3:Trunk[4 5 6 7 8 9 10]"},
         {},
         {}},
        {"records the program does not model are kept wherever they stand",
         joined({kHeader1, kHeader2, "AreaState\t\t34", "", kConv, kRectangle, kCGroup, kRectangle,
                 kCFreq, "DQKs_Status\t\tOn\tOff"}),
         {"5:Conventional[6 7 8 9 10]"},
         {3, 4, 6, 8, 10},
         {}},
        {"modelled records without their owner are kept",
         joined({kConv, kCFreq, kUnitId, kTFreq, kBandPlan, kTrunk, kTgid, kTFreq, kCustomSite,
                 kBandPlan, kBandPlan, kFleetMap, kFleetMap, kSite, kTFreq, kBandPlan}),
         {"1:Conventional[2 3 4 5]", "6:Trunk[7 8 9 10 11 12 13 14 15 16]"},
         {2, 3, 4, 5, 7, 8, 11, 13, 16},
         {}},
        {"a damaged line: a channel cut short",
         joined({kHeader1, kHeader2, kConv, kCGroup, "C-Freq\t\t\tCh", kCFreq}),
         {"3:Conventional[4 5 6]"},
         {},
         {"5: C-Freq record of 4 fields, 18 expected"}},
        {"a system record cut short",
         joined({kHeader1, kHeader2, "Trunk\t\t\tShort", kTGroup}),
         {"3:Trunk[4]"},
         {},
         {"3: Trunk record of 4 fields, 19 expected"}},
        {"a header record inside the systems is read, not kept",
         joined({kHeader1, kConv, kHeader2, kCGroup}),
         {"2:Conventional[4]"},
         {},
         {"3: a header record after the first system is not kept"}},
        {"departments beyond the last number, with what belongs to them",
         joined({kConv, kCGroup, kCGroup, kCGroup, kCFreq, kRectangle, kCGroup, kConv, kCGroup}),
         {"1:Conventional[2 3 4 5 6 7]", "8:Conventional[9]"},
         {},
         {"4: more than 400 departments in a system", "5: more than 400 departments in a system",
          "6: more than 400 departments in a system", "7: more than 400 departments in a system"},
         1},
        {"a last line without its line end",
         (kHeader1 + "\r\n" + kConv + "\r\n" + kCGroup).toLatin1(),
         {"2:Conventional[3]"},
         {},
         {}},
    };
    for (const Case& c : cases) {
        const ParsedList p = parse_list(c.bytes, c.last_group);
        EXPECT_EQ(systems_of(p), c.systems) << c.name;
        EXPECT_EQ(lines_of(p.kept), c.kept) << c.name;
        EXPECT_EQ(issues_of(p), c.issues) << c.name;
    }
}

TEST(ListParser, EveryLineEndGivesTheSameList) {
    const QStringList lines{kHeader1, kHeader2, kConv, kCGroup, "", kCFreq, kTrunk, kSite};
    const ParsedList crlf = parse_list(joined(lines, "\r\n"));
    // One for each string, the empty one included; the end after the last string does not open a
    // ninth line.
    EXPECT_EQ(crlf.lines, 8);
    EXPECT_EQ(systems_of(crlf), (QStringList{"3:Conventional[4 5 6]", "7:Trunk[8]"}));
    EXPECT_EQ(lines_of(crlf.kept), QList<int>{5});  // the empty line is a record of its own
    for (const QByteArray& end : {QByteArray("\n"), QByteArray("\r")}) {
        const ParsedList p = parse_list(joined(lines, end));
        // The line end is printed in hex, 0a or 0d, because the bare control character would not
        // be readable in a failure message.
        EXPECT_EQ(p.lines, crlf.lines) << end.toHex().constData();
        EXPECT_EQ(systems_of(p), systems_of(crlf)) << end.toHex().constData();
        EXPECT_EQ(lines_of(p.kept), lines_of(crlf.kept)) << end.toHex().constData();
        EXPECT_EQ(p.systems[0].records[2].tokens(), crlf.systems[0].records[2].tokens());
    }
    // A CR LF pair is one line end, a LF CR pair two.
    EXPECT_EQ(parse_list("A\r\nB\n\rC").lines, 4);
}

TEST(ListParser, HeadersPrefixAndTokens) {
    // The system line is added as raw bytes because joined() goes through Latin-1, which has no
    // euro sign and so could not produce the byte 0x80.
    const ParsedList p =
        parse_list(joined({"TargetModel\tOther", "FormatVersion\t1.03", "AreaState\t\t34"}) +
                   "Conventional\t\t\tCaf\xe9 \x80, North\tOff\r\n" + kCGroup.toLatin1());
    EXPECT_EQ(p.target_model, "Other");
    EXPECT_EQ(p.format_version, "1.03");
    EXPECT_EQ(lines_of(p.headers), (QList<int>{1, 2}));
    // An assertion rather than an expectation, because the next lines index the first element. The
    // prefix holds what stands before the first system without being a header.
    ASSERT_EQ(p.prefix.size(), 1);
    EXPECT_EQ(p.prefix[0].tokens(), (QStringList{"AreaState", "", "34"}));
    EXPECT_EQ(p.prefix[0].kind, ListRecordKind::Other);
    // Field 3 is the name, after the tag and two empty fields. Its comma comes back as a TAB
    // inside one token, so that TAB must not be taken for a field separator.
    ASSERT_EQ(p.systems.size(), 1);
    // Windows-1252 text, commas in comma form (held as TAB).
    EXPECT_EQ(p.systems[0].record.tokens().value(3), QStringLiteral("Caf\u00e9 \u20ac\t North"));
    EXPECT_TRUE(p.systems[0].conventional());
    EXPECT_EQ(p.systems[0].records[0].kind, ListRecordKind::CGroup);
}

TEST(ListParser, RecordKinds) {
    // Tags match as a whole and by case: "trunk" is Other while "Trunk" is a system, and of the
    // two band plan tags only the _Mot one is modelled.
    const std::pair<const char*, ListRecordKind> kinds[] = {
        {"TargetModel", ListRecordKind::TargetModel},
        {"FormatVersion", ListRecordKind::FormatVersion},
        {"Conventional", ListRecordKind::Conventional},
        {"Trunk", ListRecordKind::Trunk},
        {"Site", ListRecordKind::Site},
        {"BandPlan_Mot", ListRecordKind::BandPlan},
        {"BandPlan_P25", ListRecordKind::Other},
        {"T-Freq", ListRecordKind::SiteFreq},
        {"C-Group", ListRecordKind::CGroup},
        {"T-Group", ListRecordKind::TGroup},
        {"C-Freq", ListRecordKind::ConvChannel},
        {"TGID", ListRecordKind::Talkgroup},
        {"UnitIds", ListRecordKind::UnitId},
        {"FleetMap", ListRecordKind::FleetMap},
        {"trunk", ListRecordKind::Other},
        {"", ListRecordKind::Other},
    };
    for (const auto& [tag, kind] : kinds) EXPECT_EQ(list_record_kind(tag), kind) << tag;
}

// The reasons a load gives for what it leaves out, as the load messages show them.
TEST(ListParser, TheLimitReasonsSpellTheLimits) {
    // The numbers are written out instead of being built from the limits, so a changed limit or
    // wording fails here and has to be accepted on purpose.
    const std::pair<const QString&, const char*> reasons[] = {
        {load_issue::kStoreFull, "the store is full (30000 objects)"},
        {load_issue::kTooManySites, "more than 999 sites in a system"},
        {load_issue::kTooManyFreqs, "more than 999 frequencies in a site"},
        {load_issue::kTooManyGroups, "more than 400 departments in a system"},
        {load_issue::kTooManyUnitIds, "more than 9999 unit IDs in a system"},
    };
    for (const auto& [reason, text] : reasons) EXPECT_EQ(reason, QString::fromUtf8(text));
}

// A short record's issue names its tag and counts; a "%" of the tag stays where arg() puts it.
TEST(ListParser, AShortRecordsIssueSpellsItsTagAndCounts) {
    EXPECT_EQ(load_issue::short_record(QStringLiteral("Site"), 3, 19),
              QStringLiteral("Site record of 3 fields, 19 expected"));
    EXPECT_EQ(load_issue::short_record(QLatin1StringView("C-Freq"), 6, 18),
              QStringLiteral("C-Freq record of 6 fields, 18 expected"));
    // The expected text is built by the same chain of arg() calls. After "T%1" is put in, the next
    // arg() fills the lowest marker left, which is the tag's own: the result is "T2 record of 8
    // fields, %3 expected".
    EXPECT_EQ(load_issue::short_record(QStringLiteral("T%1"), 2, 8),
              QStringLiteral("%1 record of %2 fields, %3 expected").arg("T%1").arg(2).arg(8));
    // Starts from the record's text: three TABs make four fields, empty ones counted, and the
    // expected 18 follows from the tag.
    EXPECT_EQ(short_record_issue("C-Freq\t\t\tName"),
              QStringLiteral("C-Freq record of 4 fields, 18 expected"));
}

}  // namespace
