/*
 * Parses list-file bytes, puts the result into the document's store with apply_list, and checks
 * the counts it returns against what the store, the list table and the file formats then hold. The
 * cases are a whole list, a list with more departments than the limit, and a list whose system a
 * kind filter keeps out. Parsing is given no document, so the parser's own issues can be held
 * against what the later apply reports as skipped.
 */
#include "listfiles/list_apply.h"

#include <gtest/gtest.h>

#include "core/csv_fields.h"
#include "list_file_fixture.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_state.h"
#include "listfiles/list_parser.h"
#include "store/list_tables.h"
#include "store/node_primitives.h"

namespace {

using ListApplyTest = ListFileTest;

// The document is passed by value, yet the tests see the changes in doc, because the copy refers
// to the same store and tables.
ReadResult apply(ListDocument doc, const ParsedList& list, int list_no,
                 const QString& path = "/lists/a.hpd") {
    return apply_list(list, list_targets(doc, doc.store.tv_data), path, list_no, ReadMode::Normal);
}

TEST_F(ListApplyTest, IntoAnEmptyStore) {
    const QByteArray bytes = fixture_bytes("listfiles/round_trip.hpd");
    const ParsedList list = parse_list(bytes);
    ASSERT_TRUE(list.issues.isEmpty());
    int hooks = 0;
    doc.store.hooks.load_group_controls = [&](int) { ++hooks; };

    const ReadResult r = apply(doc, list, 2, "/lists/round_trip.hpd");
    EXPECT_EQ(r.systems, 2);
    EXPECT_EQ(r.skipped, 0);
    EXPECT_TRUE(r.skip_reasons.isEmpty());
    EXPECT_EQ(r.highest_group, 1);
    // Every record kept whole, less those before the first system, plus the tails of the
    // modelled records.
    EXPECT_EQ(r.kept_records, list.kept.size() - list.prefix.size() + 1);
    EXPECT_EQ(tv().count(), 28);
    EXPECT_EQ(csv_field(get_record("SYS-002", tv()), 4), "Metro, Trunk");
    EXPECT_EQ(csv_field(get_record("SYS-002", tv()), 23), "002");
    EXPECT_EQ(channel_lines(1, 0).size(), 6);
    EXPECT_EQ(channel_lines(2, 1).size(), 2);
    EXPECT_EQ(doc.store.system_table.row(2).type_code, 1);
    EXPECT_TRUE(doc.lists.fav(2).in_use);
    EXPECT_EQ(doc.lists.fav(2).file_name, "round_trip.hpd");
    EXPECT_EQ(doc.lists.system_file(1), "/lists/round_trip.hpd");
    EXPECT_EQ(doc.files.formats.value(2).target_model, "BCDx36HP");
    // Putting a list into the store asks nothing and makes no department controls: that is
    // the reader's step after it.
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(doc.store.max_loaded_group, 19);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(tv().visible());
}

TEST_F(ListApplyTest, WhatTheParserCannotLoadIsWhatApplySkips) {
    QByteArray bytes =
        "Conventional\t\t\tBig\tOff\t\tConventional\tOff\tOff\t0\tOff\tOff\t400\tAuto\t8\r\n";
    const QByteArray group =
        "C-Group\t\t\tD\tOff\t0.000000\t0.000000\t0.0\tCircle\tOff\tGlobal\r\n";
    const QByteArray freq =
        "C-Freq\t\t\tCh\tOff\t154430000\tFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\r\n";
    for (int g = 0; g < 402; ++g) bytes += group + freq;
    bytes += "Rectangle\t\t1\t2\t3\t4\r\n";
    const ParsedList list = parse_list(bytes, doc.settings.max_groups);
    const ReadResult r = apply(doc, list, 0);
    EXPECT_EQ(r.skipped, list.issues.size());
    EXPECT_EQ(r.skipped, 5);
    EXPECT_EQ(r.skip_reasons, QStringList{load_issue::kTooManyGroups});
    EXPECT_EQ(r.highest_group, 399);
    EXPECT_EQ(list.issues.first().line, 2 + 2 * 400);
}

TEST_F(ListApplyTest, KindFilterLeavesTheFormatAlone) {
    const ParsedList list = parse_list(
        "TargetModel\tX\r\nTrunk\t\t\tT\tOff\t\tMotorola\tOff\tOff\tAuto\tIgnore\tSrch\tOff\tOff"
        "\t0\tOff\tOff\tAnalog\tOff\r\n");
    // The last argument, 1, keeps out the file's one system, a Trunk. The TargetModel line before
    // it must then leave no format entry for list 0 either.
    const ReadResult r =
        apply_list(list, list_targets(doc, doc.store.tv_data), "/a.hpd", 0, ReadMode::Normal, 1);
    EXPECT_EQ(r.systems, 0);
    EXPECT_TRUE(tv().empty());
    EXPECT_FALSE(doc.files.formats.contains(0));
}

}  // namespace
