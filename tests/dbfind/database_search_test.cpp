// The search over the whole database, over the small generated database whose answers are
// known (support/database_generator.h lists it).
#include "dbfind/database_search.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "card/sentinel_db.h"
#include "card/sentinel_index.h"
#include "dbfind/query_read.h"
#include "support/database_generator.h"
#include "support/test_env.h"

namespace {

class DatabaseSearchTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        db = tmp_path(QStringLiteral("db"));
        write_generated_database(db, small_database_shape());
    }
    // A missing index is recorded as a failure, but a default one is returned, so the test carries
    // on without reading an empty optional.
    DatabaseIndex open() {
        std::optional<DatabaseIndex> index = open_database_index(db, QString(), {});
        EXPECT_TRUE(index.has_value());
        return index.value_or(DatabaseIndex());
    }
    // Keeps the order of the hits, so comparing the result with an expected list checks database
    // order as well as content.
    static QStringList names(const std::vector<DatabaseHit>& hits) {
        QStringList out;
        for (const DatabaseHit& h : hits) out << h.name;
        return out;
    }
    // Sends typed text through the reader before searching, so each case covers both steps. The
    // limit of 1000 is far above the 13 entries and never cuts an answer. Text that cannot be read
    // fails the expectation and yields no hits.
    static std::vector<DatabaseHit> find(const DatabaseIndex& index, DatabaseQuery::Kind kind,
                                         const QString& typed, const QString& tolerance = {}) {
        const QueryRead read = read_database_query(kind, typed, tolerance);
        EXPECT_TRUE(read.query.has_value()) << read.error.toStdString();
        return read.query ? index.search(*read.query, 1000) : std::vector<DatabaseHit>{};
    }

    QString db;
};

using Kind = DatabaseQuery::Kind;

// One search as a user would type it, with the names of the hits it must give. The text stays raw
// because spaces, units, a decimal comma and accents are part of what is tested.
struct QueryCase {
    Kind kind;
    const char* typed;
    // A number without a unit counts as kilohertz, and the limit itself is included: 154.44 with
    // 10 still reaches 154.43, exactly 10 kHz away, while 2 kHz reaches nothing.
    const char* tolerance;
    QStringList names;  // in database order
};

// Every kind of query, each answer known from the generated database: the default tolerance
// is half the step of the frequency's band, so a neighbouring channel stays out.
const QueryCase kCases[] = {
    {Kind::Frequency, "154.43", "", {"Dispatch Main", "Dallas PD"}},
    {Kind::Frequency, "154.4300", "", {"Dispatch Main", "Dallas PD"}},
    {Kind::Frequency, "154.43 MHz", "", {"Dispatch Main", "Dallas PD"}},
    {Kind::Frequency, "154,43", "", {"Dispatch Main", "Dallas PD"}},
    {Kind::Frequency, "154.44", "10", {"Dispatch Main", "Fireground 2", "Dallas PD"}},
    {Kind::Frequency, "154.44", "2 kHz", {}},
    {Kind::Frequency, "851.01", "", {"Dallas Tac"}},
    {Kind::Frequency, "483.515", "", {"Patrol 1"}},
    {Kind::Frequency, "483.525", "", {}},
    {Kind::Frequency, "155.34", "", {"EMS Dispatch"}},
    {Kind::Frequency,
     "300",
     "10000000",
     {"Dispatch Main", "Fireground 2", "Ops 1", "Dallas PD", "Dallas Tac", "EMS Dispatch",
      "Patrol 1", "Patrol 2"}},
    // A tolerance as wide as the numbers go, beside the highest frequency they hold.
    {Kind::Frequency, "9223372036854", "9000000000000", {}},
    {Kind::Talkgroup, "1305", "", {"PD Dispatch", "Fire Disp"}},
    {Kind::Talkgroup, " 2001 ", "", {QStringLiteral("Équipe Spéciale")}},
    {Kind::Talkgroup, "02-123", "", {"Fire Tac"}},
    {Kind::Talkgroup, "1307", "", {}},
    {Kind::Name, "fire dispatch", "", {"Dispatch Main", "Fireground 2"}},
    {Kind::Name, "FIRE", "", {"Dispatch Main", "Fireground 2", "Ops 1", "Fire Disp", "Fire Tac"}},
    {Kind::Name, "montreal", "", {QStringLiteral("Équipe Spéciale")}},
    {Kind::Name, "equipe SPECIALE", "", {QStringLiteral("Équipe Spéciale")}},
    {Kind::Name, "ÉQUIPE", "", {QStringLiteral("Équipe Spéciale")}},
    {Kind::Name, "pd", "", {"PD Dispatch", "PD Tac", "Dallas PD"}},
    {Kind::Name, "sheriff", "", {"Patrol 1", "Patrol 2"}},
    {Kind::Name, "no such name", "", {}},
    {Kind::Place,
     "Texas",
     "",
     {"Dispatch Main", "Fireground 2", "Ops 1", "PD Dispatch", "PD Tac",
      QStringLiteral("Équipe Spéciale"), "Dallas PD", "Dallas Tac"}},
    {Kind::Place,
     "dallas",
     "",
     {"PD Dispatch", "PD Tac", QStringLiteral("Équipe Spéciale"), "Dallas PD", "Dallas Tac"}},
    {Kind::Place,
     "Harris County",
     "",
     {"Dispatch Main", "Fireground 2", "Ops 1", "PD Dispatch", "PD Tac",
      QStringLiteral("Équipe Spéciale")}},
    {Kind::Place, "Jefferson, Alabama", "", {"Fire Disp", "Fire Tac", "EMS Dispatch"}},
    {Kind::Place, "Jefferson, Texas", "", {}},
    {Kind::Place, "Los Angeles", "", {"Patrol 1", "Patrol 2"}},
    {Kind::Place,
     "29.76, -95.37, 1",
     "",
     {"Dispatch Main", "Fireground 2", "Ops 1", "PD Dispatch", "PD Tac",
      QStringLiteral("Équipe Spéciale")}},
    {Kind::Place, "32.78 -96.80 1", "", {"Dallas PD", "Dallas Tac"}},
    {Kind::Place, "33.0, -90.0, 300", "", {"Fire Disp", "Fire Tac", "EMS Dispatch"}},
    {Kind::Place, "45.0, -100.0, 10", "", {}},
};

TEST_F(DatabaseSearchTest, EveryKindOfQueryFindsItsKnownAnswers) {
    const DatabaseIndex index = open();
    // The generated database holds eight channels and five talkgroups, and both sorts count as
    // entries.
    EXPECT_EQ(index.entries(), 13);
    EXPECT_TRUE(index.skipped().isEmpty());
    EXPECT_TRUE(index.error().isEmpty());
    for (const QueryCase& c : kCases) {
        SCOPED_TRACE(c.typed);
        // A hit's own name need not hold the typed text: "fire dispatch" finds "Dispatch Main"
        // through its department. Order matters in this comparison, so a right set of hits in the
        // wrong order fails.
        EXPECT_EQ(names(find(index, c.kind, c.typed, c.tolerance)), c.names);
    }
}

TEST_F(DatabaseSearchTest, AHitCarriesWhatTheListShowsOfItsChannelOrTalkgroup) {
    const DatabaseIndex index = open();
    const std::vector<DatabaseHit> channel = find(index, Kind::Frequency, "154.43");
    ASSERT_FALSE(channel.empty());
    const DatabaseHit& c = channel.front();
    EXPECT_EQ(c.kind, DatabaseHit::Kind::Channel);
    EXPECT_EQ(c.state, 48);
    // Systems are numbered from 0 within a state file, whereas this first group and first item
    // both carry 1.
    EXPECT_EQ(c.system, 0);
    EXPECT_EQ(c.group, 1);
    EXPECT_EQ(c.item, 1);
    EXPECT_EQ(c.system_name, "Harris County Fire");
    EXPECT_EQ(c.department, "Fire Dispatch");
    // Frequencies are held as whole hertz, so 154.43 MHz becomes 154430000 and compares exactly,
    // without rounding.
    EXPECT_EQ(c.frequency, 154430000);
    // A channel has no talkgroup number and holds -1 in its place; a talkgroup, further down,
    // holds frequency 0.
    EXPECT_EQ(c.tgid, -1);
    EXPECT_EQ(c.mode, "FM");
    EXPECT_EQ(c.tone, "TONE=C100.0");
    EXPECT_EQ(c.service_type, 3);
    EXPECT_EQ(c.service, "Fire Dispatch");
    EXPECT_EQ(c.state_name, "Texas");
    EXPECT_EQ(c.county, "Harris");

    const std::vector<DatabaseHit> talkgroup = find(index, Kind::Talkgroup, "1305");
    // The same number is in use in two states. Texas comes first in the database, so front() is
    // the Houston talkgroup and back() the Birmingham one.
    ASSERT_EQ(talkgroup.size(), 2u);
    const DatabaseHit& t = talkgroup.front();
    EXPECT_EQ(t.kind, DatabaseHit::Kind::Talkgroup);
    EXPECT_EQ(t.system, 1);
    // For a trunked system the name is followed by its type after a slash; the conventional system
    // above shows its name alone.
    EXPECT_EQ(t.system_name, "Houston Regional / P25Standard");
    EXPECT_EQ(t.department, "Police");
    EXPECT_EQ(t.tgid, 1305);
    EXPECT_EQ(t.frequency, 0);
    EXPECT_EQ(t.mode, "ALL");
    EXPECT_EQ(t.tone, "");
    EXPECT_EQ(t.service, "Law Dispatch");
    // A system that serves several counties lists them all in one text, which is why a place
    // search for either county can find its talkgroups.
    EXPECT_EQ(t.county, "Harris, Dallas");
    EXPECT_EQ(talkgroup.back().state_name, "Alabama");
    EXPECT_EQ(talkgroup.back().system_name, "Birmingham EDACS / Edacs");
}

// A hit's numbers are the keys the importer gives the records of its state file, so that an
// import of a found channel takes that very record.
TEST_F(DatabaseSearchTest, AHitsKeyNamesItsRecordInTheImportersStore) {
    const DatabaseIndex index = open();
    for (const auto& [kind, typed] :
         {std::pair{Kind::Place, "Texas"}, {Kind::Place, "Alabama"}, {Kind::Place, "California"}}) {
        // Each hit opens the state file its own state number leads to, so a wrong number fails
        // here or at the lookup below.
        for (const DatabaseHit& h : find(index, kind, typed)) {
            SentinelStore store;
            ASSERT_TRUE(store.open_file(state_file_path(db, h.state)));
            const bool talkgroup = h.kind == DatabaseHit::Kind::Talkgroup;
            // The record kind is part of the key, so it has to follow the kind of the hit: the
            // same three numbers under the other kind would ask for a different record.
            const SentinelRecord* record =
                store.find({talkgroup ? SentinelKind::Talkgroup : SentinelKind::ConvChannel,
                            h.system, h.group, h.item});
            ASSERT_NE(record, nullptr) << h.name.toStdString();
            EXPECT_TRUE(record->line.contains(h.name)) << record->line.toStdString();
            // Item 0 addresses the department itself, as the entries inside a group are numbered
            // from 1.
            const SentinelRecord* department =
                store.find({talkgroup ? SentinelKind::TrunkGroup : SentinelKind::ConvGroup,
                            h.system, h.group, 0});
            ASSERT_NE(department, nullptr);
            EXPECT_TRUE(department->line.contains(h.department));
        }
    }
}

TEST_F(DatabaseSearchTest, TheLimitKeepsTheFirstMatchesInDatabaseOrder) {
    const DatabaseIndex index = open();
    const QueryRead read = read_database_query(Kind::Name, "fire", {});
    ASSERT_TRUE(read.query);
    // "fire" matches five entries, and a limit of 2 keeps the first two of them. A limit of 0
    // gives nothing; it does not mean unlimited.
    EXPECT_EQ(names(index.search(*read.query, 2)), (QStringList{"Dispatch Main", "Fireground 2"}));
    EXPECT_TRUE(index.search(*read.query, 0).empty());
    // States keep the order of the database's own index, not that of their numbers: Texas, number
    // 48, stands before Alabama, number 1.
    EXPECT_EQ(index.state_names(), (QStringList{"Texas", "Alabama", "California"}));
}

struct RefusedCase {
    Kind kind;
    const char* typed;
    const char* tolerance;
    const char* names_form;  // a part of the error that shows the forms the kind takes
};

// The talkgroup rows probe the agency-fleet-subfleet form. 02-123 is read as 2 * 128 + 12 * 8 + 3
// = 355, so the agency must stay within 0 to 15, which refuses 16-000, and the last digit within 0
// to 7, which refuses 02-128. The place rows lack a radius, pass 90 degrees of latitude or give a
// negative radius.
const RefusedCase kRefused[] = {
    {Kind::Frequency, "", "", "154.43 MHz"},
    {Kind::Frequency, "abc", "", "154.43 MHz"},
    {Kind::Frequency, "-154.43", "", "154.43 MHz"},
    {Kind::Frequency, "0", "", "154.43 MHz"},
    {Kind::Frequency, "154.43 kHz", "", "154.43 MHz"},
    {Kind::Frequency, "154.43", "wide", "12.5 kHz"},
    {Kind::Talkgroup, "", "", "1305"},
    {Kind::Talkgroup, "12a", "", "1305"},
    {Kind::Talkgroup, "16-000", "", "02-123"},
    {Kind::Talkgroup, "02-128", "", "02-123"},
    {Kind::Name, "  ", "", "Fire Dispatch"},
    {Kind::Place, "", "", "Harris, Texas"},
    {Kind::Place, "40.7, -74.0", "", "40.7128, -74.0060, 25"},
    {Kind::Place, "91, 0, 5", "", "40.7128, -74.0060, 25"},
    {Kind::Place, "40.7, -74.0, -5", "", "40.7128, -74.0060, 25"},
};

TEST_F(DatabaseSearchTest, AQueryThatCannotBeReadSaysWhatFormsItTakes) {
    for (const RefusedCase& c : kRefused) {
        // The std::string makes + join the texts; two plain char pointers cannot be added.
        SCOPED_TRACE(std::string(c.typed) + " / " + c.tolerance);
        const QueryRead read = read_database_query(c.kind, c.typed, c.tolerance);
        EXPECT_FALSE(read.query.has_value());
        // The expected form depends on the part that failed: a bad tolerance is answered with
        // "12.5 kHz", although the frequency beside it was readable.
        EXPECT_TRUE(read.error.contains(QLatin1String(c.names_form))) << read.error.toStdString();
    }
}

TEST_F(DatabaseSearchTest, QueriesAreReadAsTyped) {
    const QueryRead tolerance = read_database_query(Kind::Frequency, "851.0125", "12.5 kHz");
    ASSERT_TRUE(tolerance.query);
    EXPECT_EQ(tolerance.query->frequency, 851012500);
    EXPECT_EQ(tolerance.query->tolerance, 12500);
    // Packed coordinates hold degrees, minutes, seconds and hundredths of a second. 40123456N is
    // 40 degrees 12 minutes 34.56 seconds, so 40 + 12/60 + 34.56/3600 = 40.2096. West makes the
    // longitude negative.
    const QueryRead packed = read_database_query(Kind::Place, "40123456N, 074002124W, 2.5", {});
    ASSERT_TRUE(packed.query);
    EXPECT_TRUE(packed.query->near);
    EXPECT_NEAR(packed.query->latitude, 40.2096, 1e-4);
    EXPECT_NEAR(packed.query->longitude, -74.0059, 1e-4);
    EXPECT_DOUBLE_EQ(packed.query->radius_miles, 2.5);
    const QueryRead name = read_database_query(Kind::Place, "  Harris  ", {});
    ASSERT_TRUE(name.query);
    // Without coordinates the query is a place name: near stays false and the text is kept without
    // its outer spaces.
    EXPECT_FALSE(name.query->near);
    EXPECT_EQ(name.query->text, "Harris");
}

// The step behind the default tolerance follows the band table row by row: a table whose
// steps slipped against its bands would give these the neighbouring band's step.
TEST_F(DatabaseSearchTest, TheChannelStepIsThatOfTheFrequencysBand) {
    const std::pair<qint64, qint64> cases[] = {
        {27005000, 10000},  {40000000, 10000},  {98100000, 100000},  {121500000, 8333},
        {140000000, 12500}, {154430000, 5000},  {162550000, 12500},  {460025000, 12500},
        {770006250, 6250},  {851012500, 12500}, {1250000000, 25000}, {600000000, 5000},
    };
    // Both numbers are in hertz. At 154430000 the step is 5000, so the default tolerance there is
    // 2500 to either side. The airband step of 8.33 kHz is held as 8333.
    for (const auto& [hz, step] : cases) EXPECT_EQ(channel_step(hz), step) << hz;
}

}  // namespace
