/*
 * Checks the codecs that turn the tab-separated records of a list file into the comma-separated
 * rows of the store, and back. A line is split into tokens, decoded into fields and a tail of
 * tokens the codec does not model, and encoded again; the expected rows are mostly written out in
 * full. Since the comma parts the fields of a row, a comma inside a token is held as TAB from the
 * split until the join. The last two tests hold the routines that work on whole byte lines to the
 * results of the token codecs, so a change to one side must be made on the other.
 */
#include "listfiles/record_codec.h"

#include <gtest/gtest.h>

#include "core/list_settings.h"
#include "listfiles/value_maps.h"
#include "platform/ansi_codec.h"
#include "support/document_test.h"

namespace {

using RecordCodecTest = DocumentTest;

QStringList tokens(const char* line) {
    return split_list_line(QString::fromLatin1(line));
}

TEST_F(RecordCodecTest, LineFrame) {
    // A token's commas are held as TAB, so its own ";" stays one.
    EXPECT_EQ(split_list_line("C-Group\t\t\tEMS, North; A\t"),
              (QStringList{"C-Group", "", "", "EMS\t North; A", ""}));
    // An empty line is one empty token and not an empty list, so joining it gives the empty line
    // again.
    EXPECT_EQ(split_list_line(""), QStringList{""});
    EXPECT_EQ(join_list_line({"UnitIds", "", "Medic\t 2; A"}), "UnitIds\t\tMedic, 2; A");
    // The line splits into four tokens, the first with its comma held as TAB, the third a lone TAB
    // and the last empty; the join must give back the same text, trailing tab included.
    EXPECT_EQ(join_list_line(split_list_line("a,b\t;\t,\t")), "a,b\t;\t,\t");
}

TEST_F(RecordCodecTest, SystemRecords) {
    // The second argument is the record's number and closes the row in three digits, 7 as 007. On
    // and Off become 1 and 0 in some fields only: the On after the name turns into 1, while the
    // Off before 12 stays a word.
    const DecodedRecord conv = decode_system(
        tokens("Conventional\tCountyId=5\tStateId=3\tFire, County\tOn\t01/01/2010\tConventional\t"
               "Off\t12\t2\tOn\tOff\t250\tManual\t5"),
        7);
    EXPECT_EQ(conv.fields.join(u','),
              "SIN,Conventional,CountyId=5,StateId=3,Fire\t County,1,01/01/2010,Conventional,,,,,,"
              "Off,12,2,,,1,0,250,Manual,5,007");
    EXPECT_TRUE(conv.tail.isEmpty());
    // The number is the store's own and is not written, so encoding gives back the line that was
    // decoded.
    EXPECT_EQ(join_list_line(encode_system(conv.fields)),
              "Conventional\tCountyId=5\tStateId=3\tFire, County\tOn\t01/01/2010\tConventional\t"
              "Off\t12\t2\tOn\tOff\t250\tManual\t5");

    // Tokens 15 to 18 of a trunk record: AGC, AGC, end code, priority ID scan.
    const DecodedRecord trunk = decode_system(
        tokens("Trunk\t\t\tMetro\tOff\t\tEdacs\tOn\t3\t5\tYes\tSrch\t2\t7\t10\tOn\tOff\t"
               "Analog+Digital\tOn\tRed\tOn\tDEC"),
        0);
    // Words of the file are changed for those of the store: Srch becomes Search and Analog+Digital
    // becomes Analog and Digital. The Off at token 16, counted from 0, lands in field 19, the
    // place the Off of the pair took in the conventional row above, so the order of fields is not
    // the order of tokens.
    EXPECT_EQ(trunk.fields.join(u','),
              "SIN,Edacs Narrow/Wide,,,Metro,0,,Edacs,1,3,5,1,Search,2,7,10,1,Analog and Digital,1,"
              "0,,,,000");
    // Of the 22 tokens the first 19 are decoded; the last three are kept as they are, so that a
    // save can write them back after the modelled ones.
    EXPECT_EQ(trunk.tail, (QStringList{"Red", "On", "DEC"}));
    EXPECT_EQ(encode_system(trunk.fields).size(), modelled::kTrunk);
}

TEST_F(RecordCodecTest, ShortRecordsReadAsEmptyAndWriteEveryModelledToken) {
    // A site without its filter, a C-Group without its filter: missing tokens read as "".
    const DecodedRecord site =
        decode_site(tokens("Site\t\t\tTower\tOff\t40.1\t-74.1\t5\tAUTO\tStandard\tWide\tCircle\t"
                           "Off\t400\tAuto\t8\tOff\tSrch"));
    // The line has tokens 0 to 17, so token 18, the filter, is missing. It reads as an empty field
    // 19, one place on because the row starts with its own tag, and is written as Global.
    EXPECT_EQ(site.fields.size(), 26);
    EXPECT_EQ(site.fields[19], "");
    EXPECT_EQ(encode_site(site.fields).value(18), "Global");
    EXPECT_EQ(encode_site(site.fields).size(), modelled::kSite);

    const DecodedRecord group =
        decode_group(tokens("T-Group\t\t\tPolice\tOff\t0\t0\t0.0\tCircle\t4\tX"));
    EXPECT_EQ(group.fields.join(u','), "TIN,T-Group,,,Police,Off,0,0,0.0,Circle,4,");
    EXPECT_EQ(group.tail, QStringList{"X"});  // a T-Group has no filter token
    // The flag chooses the kind of record written, not the word in the row: the same T-Group row
    // written with true comes out as a C-Group with Global for its filter.
    EXPECT_EQ(encode_group(group.fields, false).size(), modelled::kTGroup);
    EXPECT_EQ(join_list_line(encode_group(group.fields, true)),
              "C-Group\t\t\tPolice\tOff\t0\t0\t0.0\tCircle\t4\tGlobal");
}

TEST_F(RecordCodecTest, ChannelsAndTalkgroups) {
    const DecodedRecord ch = decode_conv_channel(
        tokens(
            "C-Freq\t\t\tHam\tOff\t146520000\tFM\tTONE=C100.0\t13\tOff\t2\t0\tOff\tAuto\tOff\tOn\t"
            "Off\tOff\tnew1\tnew2"),
        4);
    // The frequency goes from hertz to megahertz, 146520000 to 146.520000. TONE=C100.0 is parted
    // into CTCSS and 100.0, with the squelch kind repeated in the last field, and service number
    // 13 becomes its name, Ham.
    EXPECT_EQ(ch.fields.join(u','),
              "4,146.520000,Ham,Off,FM,CTCSS,100.0,Ham,Off,2,0,Off,Auto,Off,On,Off,Off,CTCSS");
    EXPECT_EQ(ch.tail, (QStringList{"new1", "new2"}));

    const DecodedRecord tg = decode_talkgroup(
        tokens("TGID\t\t\tPD\tOff\t1001\tALL\t2\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\tAny"), 9);
    // Of the two tokens that read 2, only the first is a service number and becomes Law Dispatch;
    // the second keeps its digit.
    EXPECT_EQ(tg.fields.join(u','),
              "9,1001,PD,Off,ALL,Law Dispatch,2,0,Off,Auto,Off,On,Off,Off,Any");

    // Names are limited, talkgroups cleaned, when written.
    QStringList line = tg.fields;
    // Cleaning drops the comma and the blank and makes the letter small, so "I1,001 " is written
    // as i1001. The name of 70 letters below is cut to 64.
    line[1] = "I1,001 ";
    line[2] = QString(70, u'x');
    const QStringList t = encode_talkgroup(line, default_service_number(doc.settings));
    EXPECT_EQ(t[5], "i1001");
    EXPECT_EQ(t[3], QString(64, u'x'));

    // A name read with the code page's letters is written back with them.
    const QString name = QString::fromUtf8("\u00c9quipe Montr\u00e9al \u20ac");
    // The euro sign is not in Latin-1, so a name forced into Latin-1 on its way out would fail
    // these checks.
    line[2] = name;
    EXPECT_EQ(encode_talkgroup(line, default_service_number(doc.settings))[3], name);
    QStringList channel = ch.fields;
    channel[2] = name;
    EXPECT_EQ(encode_conv_channel(channel, default_service_number(doc.settings))[3], name);
    EXPECT_EQ(encode_unit_id({"UID", "77", name})[3], name);
    EXPECT_EQ(encode_group({"GIN", "C-Group", "", "", name}, true)[3], name);
}

TEST_F(RecordCodecTest, SiteFrequenciesBandPlansUnitIdsAndFleetMaps) {
    const DecodedRecord tfq =
        decode_site_freq(tokens("T-Freq\tTFreqId=0\t\t\tOff\t851012500\t7\tSrch"), "Nxdn");
    // The megahertz are padded to four digits on reading, 0851.012500, and the padding is gone
    // again on writing. The system type decides where the last value lives: read for Nxdn it goes
    // to field 4, written for MotoTRBO it is taken from field 3. An empty field 2 is written as 0.
    EXPECT_EQ(tfq.fields.join(u','), "TFQ,0851.012500,7,,Srch");
    EXPECT_EQ(join_list_line(encode_site_freq({"TFQ", "851.01250", "", "2", ""}, "MotoTRBO")),
              "T-Freq\tTFreqId=0\t\t\tOff\t851012500\t0\t2");

    const DecodedRecord mcp = decode_band_plan(tokens(
        "BandPlan_Mot\t\t851025000\t854000000\t25000\t440\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t"
        "\t\t"));
    EXPECT_EQ(mcp.fields.size(), 27);
    // The base frequencies become megahertz and the spacing kilohertz, 25000 to 25.0, while 440 is
    // left as it stands. Field 1 holds the plain word type.
    EXPECT_EQ(mcp.fields.mid(0, 6).join(u','), "MCP,type,851.025000,854.000000,25.0,440");
    EXPECT_EQ(encode_band_plan(mcp.fields).size(), modelled::kBandPlan);

    const DecodedRecord uid =
        decode_unit_id(tokens("UnitIds\t\t\tMedic, 2\t1002\t3\t5\tRed\tSlow Blink"));
    // The row has the unit ID before the name, the other way round from the record, so the two
    // must be swapped in both directions.
    EXPECT_EQ(uid.fields.join(u','), "UID,1002,Medic\t 2,3,5,Red,Slow Blink");
    // A row of only two fields still encodes, with No Tag standing in for the missing name.
    EXPECT_EQ(encode_unit_id({"UIDDATA:3", "77"})[3], "No Tag");

    const DecodedRecord fmp = decode_fleet_map(tokens("FleetMap\t\t0\t0\tA\t3\tE\t0\t0\t0"));
    // The values are single hexadecimal digits in the file and decimal in the store: A reads as
    // 10, E as 14, and 15 is written as F. Missing fields are written as 0.
    EXPECT_EQ(fmp.fields.join(u','), "FMP,0,0,10,3,14,0,0,0");
    EXPECT_EQ(join_list_line(encode_fleet_map({"FMP", "15"})),
              "FleetMap\t\tF\t0\t0\t0\t0\t0\t0\t0");
}

// The channel codecs that work on bytes give what the string codecs give, for the forms a
// list holds: full, short and long records, commas, the code page's own letters, squelch
// forms, service numbers, talkgroups that clean to nothing and rows without a frequency.
TEST_F(RecordCodecTest, ChannelBytesAsTheStringCodecsGiveThem) {
    // Some records stop early, one after its first token, and others run past the modelled tokens.
    // The letters \x80 and \x81 test bytes where the code page and Latin-1 differ.
    const QByteArray records[] = {
        "C-Freq\t\t\tHam\tOff\t146520000\tFM\tTONE=C100.0\t13\tOff\t2\t0\tOff\tAuto\tOff\tOn\t"
        "Off\tOff\tnew1\tnew2",
        "C-Freq\t\t\tFire, Main\tOn\t460100000\tNFM\tNAC=293\t3",
        "C-Freq\t\t\t\xC9quipe \x80\x81\tOff\t0460.1\tAUTO\tTONE=Srch\t999\tOff\t2\t0\tOff\tAuto"
        "\tOff\tOn\tOff\tOff\t",
        "C-Freq\t\t\tOdd\tOff\t\tFM\tRAN=3\tx,y\tOff\t\t\t\t\t\t\t\t",
        "C-Freq",
        "TGID\t\t\tPD\tOff\t1001\tALL\t2\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\tAny",
        "TGID\t\t\tTag, two\tOff\tI1,001 \tdigital\t\t\t\t\t\t\t\t\t\tAny\textra",
        "TGID\t\t\tNo digit\tOff\tabc\tALL",
        "TGID\t\t\t\tOff\t\t",
    };
    for (const QByteArray& record : records) {
        SCOPED_TRACE(record.toStdString());
        const bool talkgroup = record.startsWith("TGID");
        const QStringList t = split_list_line(decode_ansi(record));
        const DecodedRecord r = talkgroup ? decode_talkgroup(t, 7) : decode_conv_channel(t, 7);
        QByteArray line;
        // Both sides get the record number 7, and the bytes appended must equal the string row put
        // into the code page. The extra tokens come back as the return value and are not part of
        // the line.
        EXPECT_EQ(append_channel_line(line, record, talkgroup, 7), r.tail);
        EXPECT_EQ(line, encode_ansi(r.fields.join(u',')));

        // Once without a tail and once with one that holds a semicolon and an accented letter,
        // since the tail has to go through the code page too.
        for (const QStringList& tail : {QStringList(), QStringList{"a;b", "\u00e9"}}) {
            const QStringList encoded =
                talkgroup ? encode_talkgroup(r.fields, default_service_number(doc.settings))
                          : encode_conv_channel(r.fields, default_service_number(doc.settings));
            // A row is written only if it has a frequency or talkgroup in field 1 and that value
            // is still there as token 5 once encoded.
            const bool written = !r.fields[1].isEmpty() && !encoded[5].isEmpty();
            // Text already in the buffer shows that the routine appends, and that a refused row
            // leaves the buffer untouched.
            QByteArray out = "before";
            // The flag has the opposite sense from the one append_channel_line takes: here true
            // stands for a conventional channel.
            EXPECT_EQ(append_channel_record(out, line, !talkgroup, tail,
                                            default_service_number(doc.settings)),
                      written);
            EXPECT_EQ(out, written ? "before" + encode_ansi(join_list_line(encoded + tail))
                                   : QByteArray("before"));
        }
    }
}

}  // namespace

// The line-level shortcuts give what the token-level codecs give of the same line: ASCII with
// and without commas, code-page bytes beyond it, short records, empty tokens and lines.
TEST_F(RecordCodecTest, LineShortcutsGiveWhatTheTokensGive) {
    // Token 9, counted from 0, varies between Custom, Custom/Rebanded, Standard and "Custom,x",
    // and one Site line ends at token 8, so a shortcut that only searches for the word, or counts
    // tabs wrongly, gives itself away.
    const QByteArray lines[] = {
        "",
        "Site",
        "Site\t\t\tTower\tOff\t40.1\t-74.1\t5\tAUTO\tCustom\tWide",
        "Site\t\t\tTower\tOff\t40.1\t-74.1\t5\tAUTO\tCustom/Rebanded",
        "Site\t\t\tTower\tOff\t40.1\t-74.1\t5\tAUTO\tStandard\tWide\tCircle",
        "Site\t\t\tTower, North\tOff\t\t\t\t\tCustom,x",
        "Site\t\t\t\x80 Caf\xe9\t\x9d\t\t\t\t\tCustom",
        "Site\t\t\tT\t\t\t\t\t",
        "C-Freq\t\t\tEMS, North; A\t\t146520000",
        "UnitIds\t\t\x93quoted\x94\t\t",
        "\t\t,\t,,",
    };
    for (const QByteArray& line : lines) {
        const QStringList t = list_tokens(line);
        EXPECT_EQ(list_comma_line(line), t.join(u',')) << line.constData();
        // The band plan is a question for site records alone; the other lines are there for the
        // comma form.
        if (!line.startsWith("Site")) continue;
        EXPECT_EQ(site_record_has_band_plan(line), site_has_band_plan(decode_site(t).fields))
            << line.constData();
    }
}
