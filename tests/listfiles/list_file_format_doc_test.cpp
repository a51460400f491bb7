// docs/list-file-format.md says what the list file and its companion hold; the codec's tables,
// the value codes and the companion's reader say it again in code. Each test reads one part of
// the page and holds it against the code, so that a field, a default or a code changed on one
// side fails until the other follows.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "core/list_settings.h"
#include "core/value_text.h"
#include "list_file_fixture.h"
#include "listfiles/fav_lists.h"
#include "listfiles/hpi_file.h"
#include "listfiles/list_builder.h"
#include "listfiles/list_document.h"
#include "listfiles/list_parser.h"
#include "listfiles/record_codec.h"
#include "listfiles/squelch_codes.h"
#include "listfiles/system_types.h"
#include "listfiles/value_maps.h"
#include "store/free_numbers.h"
#include "store/limits.h"
#include "store/list_tables.h"
#include "store/record_fields.h"
#include "vocabulary/service_types.h"

namespace {

using ListFileFormatDoc = ListFileTest;

// One table of the page: the heading above it and its rows of cells, without the header row
// and the separator.
struct FormatDocTable {
    // The heading is the whole line with its # marks, which record_tables relies on when it looks
    // for "### ".
    QString heading;
    QStringList columns;
    QList<QStringList> rows;
};

// Decoded as UTF-8 because the dash and the multiplication sign in the cells are compared as
// characters later on.
QString format_doc_text() {
    return QString::fromUtf8(
        read_bytes(QStringLiteral(ZORM_SOURCE_DIR "/docs/list-file-format.md")));
}

QStringList table_cells(const QString& line) {
    // A row starts and ends with a bar, so the split gives an empty piece at each end: "| a | b |"
    // becomes "", " a ", " b ", "". Dropping both ends leaves the two cells. A bar inside a cell
    // would split that cell as well.
    QStringList cells = line.trimmed().split(u'|');
    if (!cells.isEmpty()) cells.removeFirst();
    if (!cells.isEmpty()) cells.removeLast();
    for (QString& c : cells) c = c.trimmed();
    return cells;
}

// Walks the page line by line with two pieces of state: the last heading seen and whether the line
// before belonged to a table. The first bar line after other text is the header row and opens a
// new table, and later ones are its rows. Two tables therefore need a line between them that does
// not start with a bar, and both keep the same heading if no new one comes.
QList<FormatDocTable> format_doc_tables() {
    QList<FormatDocTable> tables;
    QString heading;
    bool in_table = false;
    for (const QString& line : format_doc_text().split(u'\n')) {
        if (line.startsWith(u'#')) heading = line;
        if (!line.startsWith(u'|')) {
            in_table = false;
            continue;
        }
        if (!in_table) {
            tables.append({heading, table_cells(line), {}});
            // The separator is known by its first characters, "|---" without a space; written in
            // another way it would count as a row and upset the comparisons by row.
            in_table = true;
        } else if (!line.startsWith(QStringLiteral("|---"))) {
            tables.last().rows << table_cells(line);
        }
    }
    return tables;
}

// The table whose header row begins with first_column; nth counts those that do from 0.
FormatDocTable format_doc_table(const QString& first_column, int nth = 0) {
    // nth goes down only on a table whose first column matches, since the && stops before it
    // otherwise. With nth = 1 the first match makes it 0 and the second match is returned. When
    // none is left the test fails and gets an empty table, which is why callers assert that there
    // are rows or compare the rows as a whole.
    for (const FormatDocTable& t : format_doc_tables())
        if (t.columns.value(0) == first_column && nth-- == 0) return t;
    ADD_FAILURE() << "the page has no table of \"" << first_column.toStdString() << "\"";
    return {};
}

// The text inside the first pair of double quotes, repeated as a "× n" after it says; null when
// the cell quotes nothing.
QString quoted_value(const QString& cell) {
    static const QRegularExpression re(QStringLiteral("\"([^\"]*)\"(?: × (\\d+))?"));
    const QRegularExpressionMatch m = re.match(cell);
    if (!m.hasMatch()) return QString();
    // A quoted empty text becomes an empty string that is not null, which sets it apart from a
    // cell without quotes. With a repeat, "ab" × 3 gives ababab.
    const QString text = m.captured(1).isNull() ? QStringLiteral("") : m.captured(1);
    return m.captured(2).isEmpty() ? text : text.repeated(m.captured(2).toInt());
}

// The program's fields a cell names ("1, 7"); none for "—".
std::set<int> named_fields(const QString& cell) {
    std::set<int> out;
    if (cell == QStringLiteral("—")) return out;
    // Gives a sorted set, so "7, 1" and "1, 7" mean the same. A piece that is not a number turns
    // into 0 and would name field 0.
    for (const QString& n : cell.split(u',')) out.insert(n.trimmed().toInt());
    return out;
}

// What the page calls each map of the codec.
const std::pair<const char*, ValueMap> kFormatDocMaps[] = {
    {"on/off", ValueMap::OnOff},
    {"yes/ignore", ValueMap::StatusBit},
    {"quick key", ValueMap::QuickKey},
    {"NAC", ValueMap::SystemNac},
    {"end code", ValueMap::EndCode},
    {"band type", ValueMap::MotBand},
    {"EDACS width", ValueMap::EdacsBand},
    {"frequency", ValueMap::ChannelFreq},
    {"site frequency", ValueMap::SiteFreq},
    {"band edge", ValueMap::BandEdge},
    {"step", ValueMap::BandStep},
    {"fleet block", ValueMap::FleetBlock},
    {"service type", ValueMap::ServiceType},
    {"audio type", ValueMap::AudioType},
    {"latitude", ValueMap::Latitude},
    {"longitude", ValueMap::Longitude},
};

// An empty cell means that the text is kept as it is. A name not in the list gives nullopt
// instead, so that a misspelt name fails the test and does not pass for a field without codes.
std::optional<ValueMap> doc_map(const QString& name) {
    if (name.isEmpty()) return ValueMap::Verbatim;
    for (const auto& [n, map] : kFormatDocMaps)
        if (name == QLatin1String(n)) return map;
    return std::nullopt;
}

// Serves the failure messages; it gives a null string for a map that has no name in the list,
// Verbatim among them.
QString doc_map_name(ValueMap map) {
    for (const auto& [n, m] : kFormatDocMaps)
        if (m == map) return QString::fromLatin1(n);
    return QString();
}

// The codec's two directions for each record kind: a record of a program line with every field
// empty, and the program line of a record's tokens.
struct FormatDocKind {
    const char* tag;
    // Takes the settings because the two channel kinds fill an empty service type with the default
    // number found there; the other kinds ignore them.
    std::function<QStringList(const ListSettings&)> empty_record;
    std::function<QStringList(const QStringList&)> line_of;
};

// Gives a pointer into a static table, so it stays valid after the return, or null for a tag that
// the table lacks. A kind added to the codec needs a row here too, or the field-by-field test
// stops at its null check.
const FormatDocKind* format_doc_kind(const QString& tag) {
    static const FormatDocKind kinds[] = {
        {"Conventional",
         [](const ListSettings&) {
             // encode_system writes both kinds of system, and a line with no type comes out as a
             // Trunk. The type has to be filled in to get the Conventional record, so this line
             // alone is not wholly empty.
             QStringList sin(system_field::kCount);
             sin[system_field::kType] = QStringLiteral("Conventional");
             return encode_system(sin);
         },
         [](const QStringList& t) { return decode_system(t, 1).fields; }},
        {"Trunk", [](const ListSettings&) { return encode_system({}); },
         [](const QStringList& t) { return decode_system(t, 1).fields; }},
        {"Site", [](const ListSettings&) { return encode_site({}); },
         [](const QStringList& t) { return decode_site(t).fields; }},
        {"BandPlan_Mot", [](const ListSettings&) { return encode_band_plan({}); },
         [](const QStringList& t) { return decode_band_plan(t).fields; }},
        {"T-Freq", [](const ListSettings&) { return encode_site_freq({}, QString()); },
         [](const QStringList& t) { return decode_site_freq(t, QString()).fields; }},
        {"C-Group", [](const ListSettings&) { return encode_group({}, true); },
         [](const QStringList& t) { return decode_group(t).fields; }},
        {"T-Group", [](const ListSettings&) { return encode_group({}, false); },
         [](const QStringList& t) { return decode_group(t).fields; }},
        {"C-Freq",
         [](const ListSettings& p) { return encode_conv_channel({}, default_service_number(p)); },
         [](const QStringList& t) { return decode_conv_channel(t, 1).fields; }},
        {"TGID",
         [](const ListSettings& p) { return encode_talkgroup({}, default_service_number(p)); },
         [](const QStringList& t) { return decode_talkgroup(t, 1).fields; }},
        {"UnitIds", [](const ListSettings&) { return encode_unit_id({}); },
         [](const QStringList& t) { return decode_unit_id(t).fields; }},
        {"FleetMap", [](const ListSettings&) { return encode_fleet_map({}); },
         [](const QStringList& t) { return decode_fleet_map(t).fields; }},
    };
    for (const FormatDocKind& k : kinds)
        if (tag == QLatin1String(k.tag)) return &k;
    return nullptr;
}

// The tables of the record kinds, by the tag their heading names.
QList<std::pair<QString, FormatDocTable>> record_tables() {
    // Matches a heading such as ### "C-Freq": and captures the tag between the quotes. Tables
    // under other headings are passed over, and the order of the page is kept.
    static const QRegularExpression heading(QStringLiteral("^### \"([^\"]+)\":"));
    QList<std::pair<QString, FormatDocTable>> out;
    for (const FormatDocTable& t : format_doc_tables())
        if (const QRegularExpressionMatch m = heading.match(t.heading); m.hasMatch())
            out.append({m.captured(1), t});
    return out;
}

TEST_F(ListFileFormatDoc, EveryModelledKindIsDescribedFieldByFieldAsTheCodecHasIt) {
    const auto tables = record_tables();
    QStringList documented, modelled;
    for (const auto& [tag, table] : tables) documented << tag;
    for (const ListRecordLayout& layout : list_record_layouts()) modelled << layout.tag;
    // Compares the order as well as the tags. The lookup below depends on this: a tag's position
    // among the codec's layouts is used as the position of its table on the page.
    ASSERT_EQ(documented, modelled);

    for (const ListRecordLayout& layout : list_record_layouts()) {
        SCOPED_TRACE(layout.tag);
        const FormatDocTable& table = tables[modelled.indexOf(layout.tag)].second;
        const FormatDocKind* kind = format_doc_kind(layout.tag);
        ASSERT_NE(kind, nullptr) << "a kind of the codec the test does not know";
        ASSERT_EQ(table.rows.size(), layout.tokens);
        // The encoder is given nothing, so each token that comes out is the default it writes by
        // itself. The fourth cell of each row must quote exactly that.
        const QStringList empty = kind->empty_record(doc.settings);
        ASSERT_EQ(empty.size(), layout.tokens);
        for (int i = 0; i < layout.tokens; ++i) {
            SCOPED_TRACE(i);
            const QStringList& row = table.rows[i];
            ASSERT_EQ(row.size(), 5);
            EXPECT_EQ(row[0], QString::number(i));
            EXPECT_EQ(quoted_value(row[3]), empty[i]) << "written when empty";
            // A token's own text read into the program's line shows which fields keep it.
            if (i > 0) {
                // Sends one marked token through the decoder with the rest empty: for token 5 the
                // text is "m5", and each place in the program's line where "m5" turns up is a
                // field it feeds. Token 0 is left out because it holds the record's tag.
                QStringList tokens(layout.tokens);
                tokens[0] = QString::fromLatin1(layout.tag);
                tokens[i] = QStringLiteral("m%1").arg(i);
                const QStringList line = kind->line_of(tokens);
                std::set<int> found;
                for (int f = 0; f < line.size(); ++f)
                    if (line[f] == tokens[i]) found.insert(f);
                const std::set<int> named = named_fields(row[2]);
                EXPECT_EQ(found.empty(), named.empty())
                    << "program's field " << row[2].toStdString();
                // The page may name more fields than the mark reached, since a token can also feed
                // a field in a changed form that no longer equals the mark. It must not miss one
                // the mark did reach. std::includes needs sorted ranges, which std::set provides.
                EXPECT_TRUE(std::includes(named.begin(), named.end(), found.begin(), found.end()))
                    << "program's field " << row[2].toStdString();
            }
            // Stays null for a token that has no rule in the layout's table. Its codes cell must
            // then be empty, which doc_map reads as Verbatim.
            const ListFieldRule* rule = nullptr;
            for (const ListFieldRule& r : layout.fields)
                if (r.file == i) rule = &r;
            const std::optional<ValueMap> map = doc_map(row[4]);
            ASSERT_TRUE(map) << "codes \"" << row[4].toStdString() << "\" are not in the page";
            EXPECT_EQ(*map, rule ? rule->map : ValueMap::Verbatim) << "codes";
            if (rule) {
                // A rule ties the token to a single field, so the cell must be that one number and
                // nothing else, a stricter check than the one by marks above.
                EXPECT_EQ(row[2], QString::number(rule->internal));
            }
        }
    }
    EXPECT_TRUE(format_doc_text().contains(
        QStringLiteral("A whole \"Trunk\" record has %1 fields").arg(whole_record::kTrunk)));
}

TEST_F(ListFileFormatDoc, TheCodesAreTheMapsBothWays) {
    // Each row holds the map's name, the text in the file, the program's text and the direction.
    // Every row is run through write_value and read_value, then collected so that the page as a
    // whole can be compared with the code's own tables.
    const FormatDocTable table = format_doc_table(QStringLiteral("codes"));
    ASSERT_FALSE(table.rows.isEmpty());
    std::map<ValueMap, std::set<std::tuple<QString, QString, bool>>> spelled;
    for (const QStringList& row : table.rows) {
        SCOPED_TRACE(row.join(u' ').toStdString());
        ASSERT_EQ(row.size(), 4);
        const std::optional<ValueMap> map = doc_map(row[0]);
        ASSERT_TRUE(map && *map != ValueMap::Verbatim);
        const QString file = quoted_value(row[1]), program = quoted_value(row[2]);
        ASSERT_TRUE(row[3] == "both" || row[3] == "written");
        const bool both = row[3] == "both";
        EXPECT_EQ(write_value(*map, program), file);
        // A "written" row goes one way: the program's text is turned into the file's, but reading
        // that file text back must leave it unchanged.
        EXPECT_EQ(read_value(*map, file), both ? program : file);
        spelled[*map].insert({file, program, both});
    }
    // Every map a record uses has its codes on the page; a map of fixed texts has all of them.
    for (const ListRecordLayout& layout : list_record_layouts()) {
        for (const ListFieldRule& rule : layout.fields) {
            if (rule.map != ValueMap::Verbatim) {
                EXPECT_TRUE(spelled.count(rule.map)) << doc_map_name(rule.map).toStdString();
            }
        }
    }
    for (const auto& [name, map] : kFormatDocMaps) {
        // A map without a list of fixed spellings cannot be checked for completeness, so for it
        // the sample rows tried above have to do.
        if (value_spellings(map).empty()) continue;
        std::set<std::tuple<QString, QString, bool>> in_code;
        for (const ValueSpelling& s : value_spellings(map))
            in_code.insert(
                {QString::fromLatin1(s.file), QString::fromLatin1(s.program), s.two_way});
        // Both sides are sets, so the page may order its rows freely, but a spelling missing or
        // added on either side fails. A map the page leaves out gives an empty set here and fails
        // too.
        EXPECT_EQ(spelled[map], in_code) << name;
    }
}

TEST_F(ListFileFormatDoc, ServiceAndSystemTypesAreTheProgramsTables) {
    QStringList documented, named;
    for (const QStringList& row : format_doc_table(QStringLiteral("number")).rows)
        documented << row.join(u' ');
    const QStringList& types = service_types();
    for (int i = 0; i < types.size(); ++i)
        if (!types[i].isEmpty()) named << QString::number(i) + u' ' + types[i];
    EXPECT_EQ(documented, named);

    documented.clear();
    named.clear();
    for (const QStringList& row : format_doc_table(QStringLiteral("in the file")).rows)
        documented << quoted_value(row.value(0)) + u'|' + quoted_value(row.value(1)) + u'|' +
                          row.value(2);
    for (const SystemTypeRow& r : system_type_rows())
        named << QStringLiteral("%1|%2|%3")
                     .arg(QLatin1String(r.file), QLatin1String(r.internal),
                          QString::number(r.code));
    EXPECT_EQ(documented, named);
}

TEST_F(ListFileFormatDoc, PackedValuesAreReadAndWrittenAsThePageShows) {
    // Two tables begin with the column "in the file": the system types come first, with index 0,
    // and the audio options second, with index 1. Moving one before the other on the page breaks
    // both tests.
    const FormatDocTable audio = format_doc_table(QStringLiteral("in the file"), 1);
    ASSERT_FALSE(audio.rows.isEmpty());
    for (const QStringList& row : audio.rows) {
        SCOPED_TRACE(row.join(u' ').toStdString());
        ASSERT_EQ(row.size(), 5);
        const Squelch squelch{quoted_value(row[1]),
                              {squelch_kind_of_token(quoted_value(row[3])), quoted_value(row[2])}};
        // "none": the file has no form for it, and a save is refused.
        if (row[0] == "none") {
            EXPECT_EQ(audio_option_form(squelch), std::nullopt);
            EXPECT_FALSE(squelch_fault(squelch).isEmpty());
            continue;
        }
        EXPECT_EQ(audio_option_form(squelch), std::optional<QString>(quoted_value(row[0])));
        // Only rows marked "both" are read back; for the others the page promises just the written
        // form.
        if (row[4] == "both") {
            EXPECT_EQ(read_audio_option(quoted_value(row[0])), squelch);
        }
    }
    const FormatDocTable colour = format_doc_table(QStringLiteral("system type"));
    ASSERT_FALSE(colour.rows.isEmpty());
    for (const QStringList& row : colour.rows) {
        SCOPED_TRACE(row.join(u' ').toStdString());
        ASSERT_EQ(row.size(), 5);
        const QString type = quoted_value(row[0]);
        const ColourRan value{quoted_value(row[2]), quoted_value(row[3])};
        // The system type goes into both directions because the form in the file depends on it as
        // well as on the value.
        EXPECT_EQ(write_colour_ran(value, type), quoted_value(row[1]));
        if (row[4] == "both") {
            EXPECT_EQ(read_colour_ran(quoted_value(row[1]), type), value);
        }
    }
}

TEST_F(ListFileFormatDoc, HeaderLinesAndLimitsAreTheReadersAndWriters) {
    const QString text = format_doc_text();
    // Finds the first bare code fence on the page and the next one after it; the 4 is the length
    // of the three backticks and the line end. What lies between must be the header lines, so
    // another bare fence placed earlier on the page would be taken instead.
    const qsizetype open = text.indexOf(QStringLiteral("```\n"));
    const qsizetype close = text.indexOf(QStringLiteral("```\n"), open + 4);
    ASSERT_TRUE(open >= 0 && close > open);
    const QString headers =
        text.mid(open + 4, close - open - 4).replace(u'\n', QStringLiteral("\r\n"));
    // An empty tree has no systems, so the bytes built from it are the header lines alone. The
    // page's line ends are turned into CR LF first, as the file has them.
    EXPECT_EQ(headers.toLatin1(), build_list_bytes(NodeTree(), {}, {}, doc.settings).bytes);

    // These rows must stand in the page's order, since the two lists are compared in sequence.
    // Departments are numbered from 0, hence the last number plus 1. The length of a written name
    // is measured by cutting a name of 200 characters, which works as long as the limit is below
    // 200.
    const std::pair<const char*, qsizetype> limits[] = {
        {"characters of a field", list_limits::kFieldCharacters},
        {"characters of a record", list_limits::kRecordCharacters},
        {"systems in the program", limits::kSystems},
        {"objects in the program", kMaxStoreNodes},
        {"sites in a system", limits::kSites},
        {"frequencies in a site", limits::kSiteFreqs},
        {"departments in a system", limits::kLastGroup + 1},
        {"unit IDs in a system", limits::kUnitIds},
        {"characters of a written name", limit_written_name(QString(200, u'x'), {}).size()},
    };
    QStringList documented, held;
    for (const QStringList& row : format_doc_table(QStringLiteral("limit")).rows)
        documented << row.value(0) + u' ' + row.value(1);
    for (const auto& [name, value] : limits)
        held << QString::fromLatin1(name) + u' ' + QString::number(value);
    EXPECT_EQ(documented, held);
}

// The lines of entry's companion as it is written.
QStringList companion_lines(const FavListEntry& entry) {
    QStringList lines = QString::fromLatin1(hpi_bytes(entry)).split(QStringLiteral("\r\n"));
    // The bytes end with CR LF, so the split leaves one empty piece at the end that is not a line.
    lines.removeLast();  // after the last line's end
    return lines;
}

TEST_F(ListFileFormatDoc, TheCompanionHoldsTheEntryLineByLine) {
    const FormatDocTable table = format_doc_table(QStringLiteral("line"));
    const int fresh = alloc_fav_list(doc, QString());
    ASSERT_GT(fresh, 0);
    const QStringList fresh_lines = companion_lines(doc.lists.fav(fresh));
    // One row for each line, the header included, so a line added to the companion fails here
    // until the page describes it.
    ASSERT_EQ(table.rows.size(), fresh_lines.size());
    EXPECT_EQ(quoted_value(table.rows[0].value(1)), kHpiHeader);

    // Every line differs from a new list's, so that a line read back shows as such.
    FavListEntry written;
    written.file_name = QStringLiteral("Fire.hpd");
    written.list_name = QStringLiteral("Fire");
    written.path = QStringLiteral("/lists/Fire.hpd");
    written.monitor = false;
    written.location = true;
    written.quick_key = QStringLiteral("7");
    written.number_tag = QStringLiteral("3");
    written.startup_keys = StartupKeys::from_digits(QStringLiteral("1010101010"));
    written.quick_keys = QuickKeyFlags::from_digits(QString(100, u'0'));
    written.editor_mark = true;
    written.card_path = QStringLiteral("/card/f_000001.hpd");
    const QStringList written_lines = companion_lines(written);
    const QString list = tmp_path("Fire.hpd");
    // Only the companion is put on disk, not Fire.hpd itself. It is read into a second new entry,
    // so a line that reading passes over does not show the value written here.
    write_bytes(hpi_path(list), hpi_bytes(written));
    const int read = alloc_fav_list(doc, QString());
    ASSERT_TRUE(read_hpi_file(list, *doc.lists.edit_fav(read)));
    const QStringList read_lines = companion_lines(doc.lists.fav(read));
    for (qsizetype line = 1; line < table.rows.size(); ++line) {
        SCOPED_TRACE(line);
        const QStringList& row = table.rows[line];
        ASSERT_EQ(row.size(), 4);
        EXPECT_EQ(row[0], QString::number(1 + line));
        EXPECT_EQ(quoted_value(row[2]), fresh_lines[line]) << "a new list's value";
        // Guards the check after it: if a written value were the same as a new list's, a line that
        // was not read back would look as if it had been.
        ASSERT_NE(written_lines[line], fresh_lines[line]);
        // Compares the entry after writing it out again, not its fields, so "yes" means that the
        // line survives a full round of write, read and write. A "no" on the page is tested as
        // well: the line must then come out different.
        EXPECT_EQ(row[3], read_lines[line] == written_lines[line] ? "yes" : "no") << "read back";
    }
}

}  // namespace
