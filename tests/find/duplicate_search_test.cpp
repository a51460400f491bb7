/*
 * Tests the two duplicate searches over a tree of channel lines, one within a single system and
 * one across systems. They differ on purpose: within a system frequencies are compared as numbers
 * and sets follow index order, while across systems they are compared in a fixed text layout and
 * sets follow sorted order. Talkgroups are compared as trimmed text in both. Hand-worked cases pin
 * the output format, and two simple reference loops then check both searches on random indexes.
 * The last tests cover reading numbers from a key and wording the result.
 */
#include "find/duplicate_search.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>
#include <algorithm>

#include "core/csv_fields.h"
#include "core/text_shaping.h"
#include "core/value_text.h"
#include "find_fixture.h"
#include "listfiles_ui/program_session.h"
#include "platform/node_tree.h"
#include "platform/numbers.h"

namespace {

struct Channel {
    const char* key;
    const char* value;
};

void fill_index(NodeTree& index, std::initializer_list<Channel> channels) {
    index.clear();
    int n = 0;
    for (const Channel& c : channels)
        index.add(QString(), c.key,
                  QStringLiteral("%1,%2,Tag %1,Off,AUTO,All,67.0").arg(++n).arg(c.value));
}

QStringList data_of(const std::vector<DupRow>& rows) {
    QStringList out;
    for (const DupRow& r : rows) out << r.data;
    return out;
}

QStringList keys_of(const std::vector<DupRow>& rows) {
    QStringList out;
    for (const DupRow& r : rows) out << r.key;
    return out;
}

}  // namespace

using DuplicateSearchTest = FindTest;

TEST_F(DuplicateSearchTest, CurrentSystemComparesFrequenciesByNumber) {
    name_system(4, "County");
    name_group(4, 2, "Fire");
    NodeTree index;
    fill_index(index, {{"FRQ-004-002-0001", "460.0250"},
                       {"FRQ-004-002-0002", "154.430"},
                       {"FRQ-004-002-0003", "0460.025000"},
                       {"FRQ-005-002-0001", "460.025"},  // another system: not compared
                       {"FRQ-004-002-0004", " 460.025 "},
                       {"FRQ-004-002-0005", "154.4300"}});
    const auto rows = find_dup_channels(index, store(), 4, true);
    // Sets appear in the order of their first member, each followed by its duplicates, so 460.025
    // comes before 154.43. Blanks, leading zeros and trailing zeros do not matter, since the
    // comparison is on the number.
    EXPECT_EQ(data_of(rows), (QStringList{"ORG:460.025", "DUP:460.025", "DUP:460.025", "ORG:154.43",
                                          "DUP:154.43"}));
    EXPECT_EQ(keys_of(rows),
              (QStringList{"FRQ-004-002-0001", "FRQ-004-002-0003", "FRQ-004-002-0004",
                           "FRQ-004-002-0002", "FRQ-004-002-0005"}));
    ASSERT_EQ(rows.size(), 5u);
    // Row numbers start at 0, so the third row is "2". Its name is Tag 5 because the key ending in
    // 0004 was the fifth entry added.
    EXPECT_EQ(rows[2].texts(), (std::vector<QString>{"2", "DUP:460.025", "67.0", "Tag 5", "County",
                                                     "Fire", "", "FRQ-004-002-0004"}));
}

TEST_F(DuplicateSearchTest, TalkgroupsCompareByTrimmedText) {
    NodeTree index;
    fill_index(index, {{"TID-001-000-0001", "100"},
                       {"TID-001-000-0002", "0100"},
                       {"TID-001-000-0003", " 100"},
                       {"TID-002-000-0001", "0100"}});
    const auto current = find_dup_channels(index, store(), 1, false);
    // "100" and " 100" match after trimming, but "0100" is a different text even though its number
    // is the same.
    EXPECT_EQ(data_of(current), (QStringList{"ORG:100", "DUP:100"}));
    EXPECT_EQ(keys_of(current), (QStringList{"TID-001-000-0001", "TID-001-000-0003"}));
    EXPECT_EQ(current[0].subtone, "");

    const auto all = find_dup_channels_tmp(index, store(), false);
    // This search sorts first, which puts 0100 ahead of 100. Its first member has no ORG: mark,
    // its duplicates read "DUP: " with a blank, and its rows carry no number.
    EXPECT_EQ(data_of(all), (QStringList{"0100", "DUP: 0100", "100", "DUP: 100"}));
    EXPECT_EQ(keys_of(all), (QStringList{"TID-001-000-0002", "TID-002-000-0001", "TID-001-000-0001",
                                         "TID-001-000-0003"}));
    EXPECT_EQ(all[0].number, "");
}

TEST_F(DuplicateSearchTest, AllSystemsCompareTheFixedLayout) {
    NodeTree index;
    fill_index(index, {{"FRQ-003-000-0001", "851.0125"},
                       {"FRQ-001-000-0001", "851.00625"},
                       {"FRQ-002-000-0001", "851.0062"},
                       {"TID-002-000-0002", "851"}});
    // 851.00625 and 851.0062 both come out as 0851.0062 and so form a set here, though as numbers
    // they differ and the search within one system would keep them apart. The talkgroup 851 takes
    // no part.
    EXPECT_EQ(data_of(find_dup_channels_tmp(index, store(), true)),
              (QStringList{"0851.0062", "DUP: 0851.0062"}));
    EXPECT_TRUE(find_dup_channels_tmp(NodeTree(), store(), true).empty());
}

TEST_F(DuplicateSearchTest, FourTalkgroupsInThreeSystems) {
    for (int s = 1; s <= 3; ++s) {
        name_system(s, QStringLiteral("S%1").arg(s));
        name_group(s, 1, QStringLiteral("D%1").arg(s));
    }
    NodeTree index;
    fill_index(index, {{"TID-001-001-0001", "4001"},
                       {"TID-002-001-0001", "4001"},
                       {"TID-002-001-0002", "17"},
                       {"TID-002-001-0003", "4001"},
                       {"TID-003-001-0001", "4001"}});
    const auto rows = find_dup_channels_tmp(index, store(), false);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(data_of(rows), (QStringList{"4001", "DUP: 4001", "DUP: 4001", "DUP: 4001"}));
    // The four equal channels keep index order, so both members from system 2 stay together
    // between those of 1 and 3; 4001 is listed once for each channel, not once for each pair.
    QStringList places;
    for (const DupRow& r : rows) places << r.system + "/" + r.department;
    EXPECT_EQ(places, (QStringList{"S1/D1", "S2/D2", "S2/D2", "S3/D3"}));
}

// The searches as the window's loops state them, compared over many random indexes.
namespace {

// The reference for the search within one system. It compares each channel with those behind it,
// which is slow but easy to check by eye, and the real search must give the same rows in the same
// order.
std::vector<DupRow> plain_current(const NodeTree& index, int system, bool frq) {
    const QString prefix =
        QString(frq ? "FRQ-" : "TID-") + QStringLiteral("%1").arg(system, 3, 10, QChar('0'));
    struct Item {
        bool candidate = false;
        double number = 0;
        QString text;
    };
    // A channel outside the system stays a non-candidate. A frequency counts even when its text is
    // blank, whereas a blank talkgroup is left out, so two empty talkgroup lines are not reported
    // as duplicates.
    const auto item = [&](int i) {
        Item it;
        const TreeNode* n = index.at(i);
        if (!n->key.startsWith(prefix)) return it;
        it.text = trim_blanks(csv_field(n->text, 1));
        it.number = val(it.text);
        it.candidate = frq || !it.text.isEmpty();
        return it;
    };
    std::vector<DupRow> rows;
    QSet<QString> listed;
    // The number is taken before the row is appended, so it starts at 0. Recording the key here is
    // what stops a listed duplicate from opening a set of its own later.
    const auto add = [&](int i, const QString& data) {
        DupRow r;
        r.data = data;
        r.key = index.at(i)->key;
        r.number = QString::number(rows.size());
        listed.insert(r.key);
        rows.push_back(r);
    };
    // The tree counts from 1, so the last valid position is count() itself.
    for (int i = 1; i <= index.count(); ++i) {
        const Item a = item(i);
        if (listed.contains(index.at(i)->key)) continue;
        bool first = true;
        for (int k = i; k <= index.count(); ++k) {
            const Item b = item(k);
            // No check against listed is needed for b: if it had matched an earlier channel, a
            // would have matched that one too and been skipped above.
            if (k == i || !a.candidate || !b.candidate) continue;
            if (frq ? a.number != b.number : a.text != b.text) continue;
            // Fifteen significant digits without trailing zeros, so 460.0250 is shown as 460.025.
            const QString shown = frq ? QString::number(a.number, 'g', 15) : a.text;
            // The ORG row is held back until the first match turns up, so a channel without
            // duplicates produces no row.
            if (first) add(i, "ORG:" + shown);
            first = false;
            add(k, "DUP:" + shown);
        }
    }
    return rows;
}

// The reference for the search across systems: it collects one kind of channel, sorts by compared
// text and reports equal neighbours.
std::vector<DupRow> plain_all(const NodeTree& index, bool frq) {
    std::vector<std::pair<QString, QString>> sorted;  // text, key
    index.for_each([&](const TreeNode* n) {
        if (!n->key.startsWith(frq ? "FRQ-" : "TID-")) return;
        const QString t = trim_blanks(csv_field(n->text, 1));
        sorted.emplace_back(frq ? format_fixed_number(t, 8, 5) : t, n->key);
    });
    // The sort must be stable. Equal texts then keep index order, which decides the member shown
    // without the DUP mark.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<DupRow> rows;
    QSet<QString> listed;
    // Written as j + 1 < size because size is unsigned; with an empty list, size - 1 would wrap
    // round to a huge number.
    for (size_t j = 0; j + 1 < sorted.size(); ++j) {
        if (sorted[j].first != sorted[j + 1].first) continue;
        // In a run of three equal texts A, B, C the first pair lists A plain and B as DUP; the
        // second pair skips B, already listed, and adds C as DUP.
        for (size_t m : {j, j + 1}) {
            if (listed.contains(sorted[m].second)) continue;
            listed.insert(sorted[m].second);
            DupRow r;
            r.key = sorted[m].second;
            // Only the shown text is cut to nine characters. The talkgroup 123456789012 is
            // compared here in full but appears as 123456789.
            r.data = (m == j + 1 ? "DUP: " : "") + sorted[m].first.left(9);
            rows.push_back(r);
        }
    }
    return rows;
}

}  // namespace

TEST_F(DuplicateSearchTest, SearchesGiveWhatThePlainLoopsGive) {
    // The values are picked to collide in one search and not the other: 460.025 in three
    // spellings, 851.00625 beside 851.0062, a text that is no number, and talkgroups that differ
    // just in a zero or in case.
    const QStringList freqs = {"460.025",  "0460.0250", " 460.025 ", "851.00625", "851.0062",
                               "851.0125", "154.43",    "abc.",      "29.7",      "1.5"};
    const QStringList tgs = {"100", "0100", " 100", "200", "ab", "AB", "123456789012"};
    // The fixed seed makes a failing round come up again on the next run.
    QRandomGenerator rng(1234);
    for (int round = 0; round < 40; ++round) {
        NodeTree index;
        const int n = 1 + int(rng.bounded(60));
        for (int i = 0; i < n; ++i) {
            const bool frq = rng.bounded(2) == 0;
            // Both kinds and three systems share one index, so each search also has to pass over
            // lines that are not its own. A key may be drawn twice in a round; search and
            // reference read the same tree, so the comparison still holds.
            const QString key = QStringLiteral("%1-%2-%3-%4")
                                    .arg(frq ? "FRQ" : "TID")
                                    .arg(1 + rng.bounded(3), 3, 10, QChar('0'))
                                    .arg(rng.bounded(3), 3, 10, QChar('0'))
                                    .arg(1 + rng.bounded(200), 4, 10, QChar('0'));
            const QStringList& pool = frq ? freqs : tgs;
            index.add(
                QString(), key,
                QStringLiteral("1,%1,T%2,,,,").arg(pool[int(rng.bounded(pool.size()))]).arg(i));
        }
        for (bool frq : {true, false}) {
            for (int s = 1; s <= 3; ++s) {
                const auto got = find_dup_channels(index, store(), s, frq);
                const auto want = plain_current(index, s, frq);
                ASSERT_EQ(keys_of(got), keys_of(want)) << "round " << round;
                ASSERT_EQ(data_of(got), data_of(want)) << "round " << round;
                // Indexing want with got's range is valid because the key lists, compared just
                // above, have the same length.
                for (size_t r = 0; r < got.size(); ++r) ASSERT_EQ(got[r].number, want[r].number);
            }
            const auto got = find_dup_channels_tmp(index, store(), frq);
            const auto want = plain_all(index, frq);
            ASSERT_EQ(keys_of(got), keys_of(want)) << "round " << round;
            ASSERT_EQ(data_of(got), data_of(want)) << "round " << round;
        }
    }
}

TEST_F(DuplicateSearchTest, CurrentSystemSearchStopsWhenAsked) {
    NodeTree index;
    for (int i = 1; i <= 2500; ++i)
        index.add(QString(), QStringLiteral("FRQ-001-000-%1").arg(i, 4, 10, QChar('0')),
                  QStringLiteral("%1,460.0%2,x").arg(i).arg(i % 2));
    std::vector<int> steps;
    const auto all = find_dup_channels(index, store(), 1, true, [&](int p) {
        steps.push_back(p);
        return true;
    });
    EXPECT_EQ(all.size(), 2500u);
    // The progress values are percentages: 1000 and 2000 of 2500 channels are 40 and 80.
    EXPECT_EQ(steps, (std::vector<int>{40, 80}));
    int calls = 0;
    // Returning false ends the search. The result is then empty rather than a partial list, and
    // the callback is not called again after its second answer.
    EXPECT_TRUE(
        find_dup_channels(index, store(), 1, true, [&](int) { return ++calls < 2; }).empty());
    EXPECT_EQ(calls, 2);
}

TEST(RowChannelTest, NumbersComeFromTheirPlaces) {
    struct Case {
        const char* key;
        int system, department, channel;
    };
    // A part that is no plain number reads as 0 without spoiling the others: 0x1 gives system 0
    // while department 2 and channel 3 still come through. Department 0 is a real place, but the
    // delete in the find window takes a 0 for system or channel as naming no channel.
    const Case cases[] = {
        {"FRQ-001-002-0003", 1, 2, 3},
        {"TID-999-000-9999", 999, 0, 9999},
        {"FRQ-000-001-0001", 0, 1, 1},
        {"FRQ-001-001-0000", 1, 1, 0},
        {"FRQ-0x1-002-0003", 0, 2, 3},
        {"SITE-1", 0, 0, 0},
        {"", 0, 0, 0},
        {"TID-012-3-0004", 12, 3, 4},
    };
    for (const Case& c : cases) {
        const RowChannel r = row_channel(c.key);
        EXPECT_EQ(r.system, c.system) << c.key;
        EXPECT_EQ(r.department, c.department) << c.key;
        EXPECT_EQ(r.channel, c.channel) << c.key;
    }
}

TEST(ComparedTextTest, TheResultSaysHowManyChannelsItCompared) {
    // The wording turns on two comparisons: "the first x of y" appears when fewer were taken than
    // there are lines, and the singular is used for exactly 1, so 0 takes the plural.
    const struct {
        bool frequencies;
        int taken, lines;
        const char* text;
    } cases[] = {
        {false, 30001, 38553, "Compared the first 30001 of 38553 talkgroups."},
        {true, 30001, 30002, "Compared the first 30001 of 30002 frequencies."},
        {false, 1200, 1200, "Compared 1200 talkgroups."},
        {true, 1, 1, "Compared 1 frequency."},
        {false, 1, 1, "Compared 1 talkgroup."},
        {true, 0, 0, "Compared 0 frequencies."},
    };
    for (const auto& c : cases) {
        const ChannelIndexCount count{
            .frequencies = c.frequencies, .taken = c.taken, .lines = c.lines};
        EXPECT_EQ(compared_text(count), c.text);
    }
}
