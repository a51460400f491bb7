#pragma once
// Department files and systems for the bulk channel editor, and card roots and a Sentinel
// folder for the full database editor, all under the test's temporary folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QHeaderView>
#include <QString>
#include <QTreeWidget>

#include "card/card_locator.h"
#include "core/desktop_utils.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles_ui/program_session.h"
#include "shell/shell_state.h"
#include "store/node_keys.h"
#include "store/store_state.h"
#include "support/test_env.h"
#include "vocabulary/service_types.h"

// Returns the given volume roots, in order.
class GivenRoots : public CardLocator {
  public:
    QStringList volume_roots() const override { return roots; }
    QStringList roots;
};

// Time passes only while events are said to run.
class TickClock : public PauseClock {
  public:
    double seconds_since_midnight() override { return 36000.0 + double(ms) / 1000.0; }
    qint64 monotonic_ms() override { return ms; }
    void run_events_for(int step) override { ms += step; }
    qint64 ms = 0;
};

class BulkTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        use_session_folder();
        fill_service_types();
        list_settings().data_folder = tmp_path("data");
        QDir().mkpath(list_settings().data_folder);
        shell().sentinel_db_folder = tmp_path("sentinel");
        sessions->card.locator = &locator;
    }
    void TearDown() override {
        sessions->card.locator = nullptr;
        ZormTest::TearDown();
    }
    QString temp_file(const QString& name) const { return tmp_path("temp/" + name); }

    // A system of the store with one department, its names in the tables.
    void add_system(int s, const QString& type, const QString& name) {
        store().tv_data.add(QString(), sys_key(s), QStringLiteral("SIN,%1,,,%2,0").arg(type, name));
        store().system_table.edit(s)->name = name;
    }
    void add_group(int s, int g, const QString& name) {
        store().tv_data.add(sys_key(s), group_key(s, g),
                            QStringLiteral("GIN,C-Group,,,%1").arg(name));
        store().group_table.set_row(s, g, {.name = name});
    }
    void write_group(int s, int g, const QByteArray& lines) {
        write_bytes(temp_file(group_file_name(s, g)), lines);
    }
    QByteArray group_bytes(int s, int g) const {
        return read_bytes(temp_file(group_file_name(s, g)));
    }

    // A card root with the scanner's identity file (third line as given) and database.
    QString card_root(const QString& name, const QByteArray& third_line,
                      const QByteArray& config = "StateInfo\tStateId=48\t\tTexas\r\n",
                      const QString& config_name = "hpdb.cfg") {
        const QString root = tmp_path(name);
        write_bytes(root + "/BCDx36HP/scanner.inf", "line one\r\nline two\r\n" + third_line);
        write_bytes(root + "/BCDx36HP/HPDB/" + config_name, config);
        return root;
    }

    GivenRoots locator;
};

// A channel list of a bulk editor shows each row's number apart from its frequency: the first
// row of a department at 859.0375 MHz reads "1" and "859.037500", not "1859.037500", and the
// 999th row of the longest frequency shows whole too, as do the headers.
inline void expect_numbers_and_frequencies_whole(QTreeWidget* list) {
    add_listitem(list, QStringLiteral("a"), {QStringLiteral("1"), QStringLiteral("859.037500")});
    add_listitem(list, QStringLiteral("b"), {QStringLiteral("999"), QStringLiteral("1300.000000")});
    const QAbstractItemView* view = list;
    for (int c = 0; c < 2; ++c) {
        EXPECT_LE(view->sizeHintForColumn(c), list->columnWidth(c)) << "column " << c;
        EXPECT_LE(list->header()->sectionSizeHint(c), list->columnWidth(c)) << "column " << c;
    }
}
