/*
 * Pins down the grid behind the log. A table holds 1000 rows under a header row 0; each new line
 * enters at row 1 and pushes the rest down. On that base the tests check the change signal, the
 * search for the next hit count, the grid file written and read back, the column widths kept in
 * settings and the text copied from a selection. The SDS and BCD policies differ in their columns,
 * so several tests cover both.
 */
#include "vc/log/log_table.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "support/test_env.h"
#include "support/test_sessions.h"

namespace {

using enum LogColumn;

class LogTableTest : public ZormTest {};

QString row_line(const LogTable& t, int r) {
    return t.row_cells(r).join(u',');
}

TEST_F(LogTableTest, AddLineSplitsAtEveryCommaIntoSixteenColumns) {
    LogTable t(VcLogPolicy::sds());
    t.add_log_line("LOG,851.0125,,Fire");
    EXPECT_EQ(row_line(t, 1), "LOG,851.0125,,Fire,,,,,,,,,,,");
    // Two fields, the second empty: an empty field clears its cell, while a column the line does
    // not reach is left alone.
    t.add_log_line("A,");
    EXPECT_EQ(t.cell(1, kType), "A");
    EXPECT_EQ(t.cell(1, kFrequency), "");
    EXPECT_EQ(t.cell(1, kChannelTag), "Fire");  // the shift left row 1's other cells as they were
    // Eighteen fields: 0 to 14 fill the shown columns, 15 goes to the kept one that row_cells
    // leaves out, and 16 and 17 have no column.
    t.add_log_line("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17");
    EXPECT_EQ(t.cell(1, kLastKept), "15");
    EXPECT_EQ(t.cell(1, kSdsDate), "14");
    EXPECT_EQ(t.row_cells(1).size(), 15);
}

// A column is named: a cell cannot be read or written by a bare number.
template <typename Table>
constexpr bool reads_cells_by_number = requires(const Table& t) {
    t.cell(1, 3);
};
template <typename Table>
constexpr bool writes_cells_by_number = requires(Table& t) {
    t.set_cell(1, 3, QString());
};
static_assert(!reads_cells_by_number<LogTable>);
static_assert(!writes_cells_by_number<LogTable>);
// The same read with a column name compiles, so the first false comes from the bare number and not
// from a misspelt call.
static_assert(requires(const LogTable& t) { t.cell(1, kUid); });

TEST_F(LogTableTest, EachColumnNameIsTheColumnOfItsHeader) {
    struct Case {
        const VcLogPolicy* policy;
        LogColumn column;
        const char* header;
        const char* export_name;
    };
    const VcLogPolicy* sds = &VcLogPolicy::sds();
    const VcLogPolicy* bcd = &VcLogPolicy::bcd();
    // The two policies share the columns up to UID, apart from the header text of the subtone.
    // After it SDS has Extra Info, which BCD lacks, and BCD has a spare column with a blank header
    // and N/A in the export.
    const Case cases[] = {
        {sds, kType, "Type", "TYPE"},
        {sds, kFrequency, "Frequency", "FREQUENCY"},
        {sds, kTalkgroupId, "Talkgroup ID", "TALKGROUP ID"},
        {sds, kChannelTag, "Channel Tag", "CHANNEL TAG"},
        {sds, kSubtone, "Subtone-Detected", "SUBTONE_DETECTED"},
        {sds, kNac, "NAC", "NAC"},
        {sds, kUid, "UID", "UID"},
        {sds, kSdsExtraInfo, "Extra Info", "EXTRA INFO"},
        {sds, kSdsSystem, "System", "SYSTEM"},
        {sds, kSdsDepartment, "Department", "DEPARTMENT"},
        {sds, kSdsHitcount, "Hitcount", "HITCOUNT"},
        {sds, kSdsSignal, "Signal/RSSI", "SIGNAL"},
        {sds, kSdsMode, "Mode", "MODE"},
        {sds, kSdsTime, "Time", "TIME"},
        {sds, kSdsDate, "Date", "DATE"},
        {bcd, kSubtone, "Subtone", "SUBTONE"},
        {bcd, kUid, "UID", "UID"},
        {bcd, kBcdSystem, "System", "SYSTEM"},
        {bcd, kBcdDepartment, "Department", "DEPARTMENT"},
        {bcd, kBcdHitcount, "Hitcount", "HITCOUNT"},
        {bcd, kBcdSignal, "Signal/RSSI", "SIGNAL"},
        {bcd, kBcdMode, "Mode", "MODE"},
        {bcd, kBcdTime, "Time", "TIME"},
        {bcd, kBcdDate, "Date", "DATE"},
        {bcd, kBcdSpare, "", "N/A"},
    };
    for (const Case& c : cases) {
        const int view = log_view_column(c.column);
        EXPECT_EQ(c.policy->headers.value(view), c.header) << view;
        EXPECT_EQ(c.policy->export_header.split(u',').value(view), c.export_name) << view;
        EXPECT_EQ(log_column_at_view(view), c.column);
    }
    EXPECT_EQ(sds->hitcount_col, kSdsHitcount);
    EXPECT_EQ(bcd->hitcount_col, kBcdHitcount);
    // The loop over every column visits the grid's columns in order, and only them.
    QList<int> seen;
    each_log_column(kType, kLastShown, [&](LogColumn c) { seen << log_view_column(c); });
    // log_columns is the highest shown column index, not the count, hence the + 1. The kept column
    // after the last shown one is not visited.
    ASSERT_EQ(seen.size(), LogTable::log_columns + 1);
    for (int i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], i);
    // A line's fields fill the columns of their place; past the line's end there is nothing.
    const QStringList fields = QString("LOG,1.5,,Tag").split(u',');
    EXPECT_EQ(hit_field(fields, kChannelTag), "Tag");
    EXPECT_EQ(hit_field(fields, kSubtone), "");
}

TEST_F(LogTableTest, TheThousandAndFirstHitPushesTheOldestOut) {
    LogTable t(VcLogPolicy::bcd());
    for (int i = 1; i <= 1001; ++i) t.add_log_line("LOG," + QString::number(i));
    EXPECT_EQ(t.cell(1, kFrequency), "1001");
    EXPECT_EQ(t.cell(1000, kFrequency), "2");
    t.move_log_row_top(1000);
    EXPECT_EQ(t.cell(1, kFrequency), "2");
    EXPECT_EQ(t.cell(2, kFrequency), "1001");
    EXPECT_EQ(t.cell(1000, kFrequency), "3");
    t.move_log_row_top(1);
    EXPECT_EQ(t.cell(1, kFrequency), "2");
}

TEST_F(LogTableTest, ChangesTellTheirRows) {
    LogTable t(VcLogPolicy::sds());
    QSignalSpy spy(&t, &LogTable::rows_changed);
    t.add_log_line("LOG");
    t.set_cell(5, kTalkgroupId, "x");
    t.move_log_row_top(5);
    ASSERT_EQ(spy.count(), 3);
    // The signal carries the first and last changed row. A single cell gives 5 and 5; moving row 5
    // to the top shifts the rows above it, so 1 to 5.
    EXPECT_EQ(spy[1][0].toInt(), 5);
    EXPECT_EQ(spy[1][1].toInt(), 5);
    EXPECT_EQ(spy[2][0].toInt(), 1);
    EXPECT_EQ(spy[2][1].toInt(), 5);
}

TEST_F(LogTableTest, HitCounts) {
    for (const VcLogPolicy* p : {&VcLogPolicy::sds(), &VcLogPolicy::bcd()}) {
        LogTable t(*p);
        int found = 0;
        EXPECT_EQ(t.gethitcount("100", "Fire", found), -1);
        // A miss returns -1 and sets found to 1001, one past the last row.
        EXPECT_EQ(found, 1001);
        EXPECT_EQ(t.gethitcountfa("", "", "", found), -1);  // empty rows are not LOG rows
        EXPECT_EQ(found, 1001);
        const auto row = [&](const QString& kind, const QString& freq, const QString& tg,
                             const QString& tag, const QString& sub, const QString& count) {
            QStringList f(15);
            f[0] = kind;
            f[1] = freq;
            f[2] = tg;
            f[3] = tag;
            f[4] = sub;
            f[int(p->hitcount_col)] = count;
            t.add_log_line(f.join(u','));
        };
        row("LOG", "", "100", "Fire", "", "7");
        row("UID", "", "100", "Fire", "", "50");
        row("LOG", "", "100", "Fire", "", "41");
        row("SUB", "154.4300", "", "Eng", "", "9");
        row("LOG", "154.4300", "", "Eng", "-", "3");
        row("LOG", "460.1000", "", "Pd", "", "");
        // rows now: 1 Pd, 2 Eng "-", 3 SUB, 4 LOG 41, 5 UID, 6 LOG 7
        EXPECT_EQ(t.gethitcount("100", "Fire", found), 42);
        EXPECT_EQ(found, 4);
        EXPECT_EQ(t.gethitcountfa("154.4300", "Eng", "-", found), 4);
        EXPECT_EQ(found, 2);
        EXPECT_EQ(t.gethitcountfa("154.4300", "Eng", "C100.0-", found), -1);
        // The row's own subtone is empty, so the one asked for does not matter, and its empty
        // count is taken as 0: 0 + 1 = 1. Where the row holds a subtone, as row 2 does, it must
        // match.
        EXPECT_EQ(t.gethitcountfa("460.1000", "Pd", "anything", found), 1);
        EXPECT_EQ(found, 1);
        EXPECT_EQ(t.gethitcount("100", "fire", found), -1);
    }
}

TEST_F(LogTableTest, GridFileRoundTripKeepsCommasQuotesAndColumn14) {
    LogTable t(VcLogPolicy::bcd());
    t.add_log_line("LOG,1.5,,Tag");
    // Set directly, since add_log_line would split this text at its comma.
    t.set_cell(1, kBcdSystem, "Metro, \"North\"");
    t.set_cell(1, kBcdSpare, "spare");
    t.add_log_line("UID,,77");
    const QString path = tmp_path("loggrid.ini");
    ASSERT_TRUE(save_grid(t, path));
    const QByteArray bytes = read_bytes(path);
    EXPECT_EQ(bytes.count("\r\n"), 1000);
    EXPECT_TRUE(bytes.contains("\"Metro, \"\"North\"\"\""));
    EXPECT_TRUE(bytes.endsWith(
        "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"));
    LogTable back(VcLogPolicy::bcd());
    ASSERT_TRUE(open_grid(back, path));
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(back.row_cells(r), t.row_cells(r)) << r;
    EXPECT_EQ(back.cell(2, kBcdSystem), "Metro, \"North\"");
    // The BCDx36HP window's spare column does not move down with a new row.
    EXPECT_EQ(back.cell(1, kBcdSpare), "spare");
    EXPECT_FALSE(open_grid(back, tmp_path("missing.ini")));
    EXPECT_EQ(back.cell(1, kBcdSpare), "spare");
}

TEST_F(LogTableTest, DamagedGridFilesFillWhatTheyHold) {
    struct Case {
        QByteArray bytes;
        QStringList row1;
        QStringList row2;
    };
    QStringList empty(15);
    // Bytes are decoded one at a time in the Windows-1252 way: 0x80 becomes the euro sign, 0xff
    // stays U+00FF. The binary case gives its length, 7, because its first byte is zero and would
    // end a C string at once.
    const Case cases[] = {
        // Truncated inside the first line: the cells it holds, nothing repeated after.
        {"\"LOG\",\"1.5\",\"Ta",
         {"LOG", "1.5", "Ta", "", "", "", "", "", "", "", "", "", "", "", ""},
         empty},
        // Bare quotes and unquoted cells.
        {"a\"b,c\r\n", {"a\"b", "c", "", "", "", "", "", "", "", "", "", "", "", "", ""}, empty},
        // Binary bytes.
        {QByteArray("\x00\xff\x01,\"\x80\"", 7),
         {QString(QChar(0)) + QChar(0xff) + QChar(1), QString(QChar(0x20AC)), "", "", "", "", "",
          "", "", "", "", "", "", "", ""},
         empty},
        {"", empty, empty},
    };
    for (const Case& c : cases) {
        LogTable t(VcLogPolicy::sds());
        // An old row that must vanish: even an empty file leaves row 1 blank.
        t.add_log_line("old,old");
        read_grid_file_bytes(t, c.bytes);
        EXPECT_EQ(t.row_cells(1), c.row1);
        EXPECT_EQ(t.row_cells(2), c.row2);
    }
    // More than 1000 lines: the first thousand are read.
    QByteArray many;
    for (int i = 1; i <= 1200; ++i) many += "\"" + QByteArray::number(i) + "\"\r\n";
    LogTable t(VcLogPolicy::sds());
    read_grid_file_bytes(t, many);
    EXPECT_EQ(t.cell(1, kType), "1");
    // A line end does not start a new row; cells simply fill up fifteen at a time. Row 67
    // therefore starts with cell 66 * 15 + 1 = 991, and the thousandth falls in its tenth column.
    EXPECT_EQ(t.cell(1, kFrequency), "2");
    EXPECT_EQ(t.cell(67, kType), "991");
}

TEST_F(LogTableTest, ColumnWidthsFromSettings) {
    const auto def = log_column_widths(VcLogPolicy::sds(), settings_store());
    EXPECT_EQ(def[1], 1200);
    EXPECT_EQ(def[10], 650);
    EXPECT_EQ(def[14], 500);
    struct Case {
        const char* stored;
        int width;
        int width14;
    };
    // A width from 10 to 10000 is used, rounded to whole units, and a larger one is cut to 10000.
    // Too small or not a number gives the column's default, 1000 for column 3 and 500 for column
    // 14.
    const Case cases[] = {{"5", 1000, 500},        {"20000", 10000, 10000}, {"10", 10, 10},
                          {"10000", 10000, 10000}, {"abc", 1000, 500},      {"1E4", 10000, 10000},
                          {"700.6", 701, 701}};
    for (const Case& c : cases) {
        for (int i = 1; i <= 14; ++i)
            save_setting("wvc_sds" + QString::number(i), c.stored, "vc_sds");
        const auto w = log_column_widths(VcLogPolicy::sds(), settings_store());
        EXPECT_EQ(w[3], c.width) << c.stored;
        EXPECT_EQ(w[14], c.width14) << c.stored;
    }
    const auto bcd = log_column_widths(VcLogPolicy::bcd(), settings_store());
    EXPECT_EQ(bcd[9], 900);
    EXPECT_EQ(bcd[14], 0);
    std::array<int, 15> w{};
    // A different width for each column, so a value saved under a neighbour's name would show:
    // column 13 must give 1300 and column 14 1400.
    for (int i = 0; i < 15; ++i) w[size_t(i)] = 100 * i;
    save_log_column_widths(VcLogPolicy::bcd(), w, settings_store());
    EXPECT_EQ(get_setting("wvc14", "x", "vc"), "1400");
    EXPECT_EQ(log_column_widths(VcLogPolicy::bcd(), settings_store())[13], 1300);
}

TEST_F(LogTableTest, CopyTextOfASelectedBlock) {
    LogTable t(VcLogPolicy::sds());
    t.add_log_line("LOG,1.5,,Fire");
    t.add_log_line("UID,,77,Tg");
    // Tabs part the cells and a carriage return the rows. The UID line came last, so it is row 1,
    // and its empty frequency still gets its tab.
    EXPECT_EQ(log_copy_text(t, 1, 0, 2, 1), "UID\t\rLOG\t1.5");
    EXPECT_EQ(log_copy_text(t, 2, 1, 1, 0), "UID\t\rLOG\t1.5");  // dragged upwards
    EXPECT_EQ(log_copy_text(t, 0, 0, 0, 1), "Type\tFrequency");
    EXPECT_EQ(log_copy_text(t, 5, 5, 5, 5), "");  // one empty cell: the clipboard stays
}

}  // namespace
