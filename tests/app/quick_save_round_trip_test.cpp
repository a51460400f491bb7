// Quick Save then Import Zorm XT File through the running window: every record of every
// system a list holds comes back as the list had it.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

#include "app_fixture.h"
#include "list_generator.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/list_document.h"
#include "store/node_keys.h"

namespace {

// The records of a list file from its first system on, as lines.
QList<QByteArray> system_records(const QByteArray& list) {
    QList<QByteArray> out;
    bool in_system = false;
    for (QByteArray line : list.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        if (line.startsWith("Conventional\t") || line.startsWith("Trunk\t")) in_system = true;
        if (in_system && !line.isEmpty()) out << line;
    }
    return out;
}

// How many records of a are not among b's (each of b's taken once).
int records_missing(const QList<QByteArray>& a, const QList<QByteArray>& b,
                    QList<QByteArray>* missing = nullptr) {
    QHash<QByteArray, int> left;
    for (const QByteArray& r : b) ++left[r];
    int count = 0;
    for (const QByteArray& r : a) {
        int& n = left[r];
        if (n > 0) {
            --n;
            continue;
        }
        ++count;
        if (missing && missing->size() < 20) *missing << r;
    }
    return count;
}

class QuickSaveRoundTripTest : public AppTest {
  protected:
    void trigger(const char* menu, const QString& caption) {
        QAction* a = window->menu_action(QString::fromLatin1(menu), caption);
        ASSERT_NE(a, nullptr) << caption.toStdString();
        a->trigger();
    }
    QByteArray written(const QString& name) {
        QDir().mkpath(tmp_path("out"));
        const QString path = tmp_path("out/" + name);
        EXPECT_TRUE(write_hpd_file(document(), path, store().tv_data).ok);
        return read_bytes(path);
    }
    struct Trip {
        int records = 0;
        int differ = 0;
        QList<QByteArray> missing;
        QStringList said;
    };
    Trip round_trip(const QString& list) {
        Trip t;
        file_close_all(document());
        prompts.clear();
        prompts.answer_file(list);
        trigger("mnu_file", "Open HPD File");
        if (qEnvironmentVariableIsSet("QS_CLICK")) {
            std::printf("code before %d\n", store().system_table.row(1).type_code.value_or(-1));
            click(sys_key(1));
            std::printf("code after click %d\n", store().system_table.row(1).type_code.value_or(-1));
            click(group_key(1, 0));
            std::printf("code after group %d\n", store().system_table.row(1).type_code.value_or(-1));
        }
        const QList<QByteArray> before = system_records(written("before.hpd"));
        prompts.clear();
        trigger("mnu_file", "Quick Save All Systems");
        if (qEnvironmentVariableIsSet("QS_CLICK"))
            std::printf("after qs %d %s\n", store().system_table.row(1).type_code.value_or(-1), qPrintable(record(sys_key(1))));
        const QStringList files = quick_save_paths();
        t.said << prompts.messages();
        file_close_all(document());
        prompts.clear();
        for (const QString& f : files) {
            prompts.answer_file(f);
            trigger("mnu_ex_csv", "Import Zorm XT File");
        }
        t.said << prompts.messages();
        const QList<QByteArray> after = system_records(written("after.hpd"));
        t.records = int(before.size());
        t.differ = records_missing(before, after, &t.missing);
        if (t.differ == 0 && before != after) t.differ = -1;
        return t;
    }
};

TEST_F(QuickSaveRoundTripTest, Measure) {
    QStringList lists;
    const QString data = QStringLiteral(ZORM_TEST_DATA_DIR);
    for (const QString& n : QDir(data + "/listfiles").entryList({"*.hpd"}, QDir::Files))
        lists << "listfiles/" + n;
    lists << "transfer/every_setting.hpd";
    if (qEnvironmentVariableIsSet("QS_EXTRA")) lists = {qEnvironmentVariable("QS_EXTRA")};
    for (const QString& name : lists) {
        const QString path = name.startsWith(u'/') ? name : copy_fixture(name, tmp_path("lists"));
        const Trip t = round_trip(path);
        std::printf("%-40s %6d records, %6d differ\n", qPrintable(name), t.records, t.differ);
        for (const QByteArray& m : t.missing) std::printf("    %s\n", m.constData());
        for (const QString& s : t.said) std::printf("  said: %s\n", qPrintable(s.left(300)));
    }
    ListShape shape;
    shape.systems = 120;
    shape.channels = 6000;
    const QString big = tmp_path("lists/generated.hpd");
    write_bytes(big, generate_list(shape));
    QElapsedTimer clock;
    clock.start();
    const Trip t = round_trip(big);
    std::printf("%-40s %6d records, %6d differ (%lld ms)\n", "generated", t.records, t.differ,
                clock.elapsed());
    for (const QByteArray& m : t.missing) std::printf("    %s\n", m.constData());
}

}  // namespace
