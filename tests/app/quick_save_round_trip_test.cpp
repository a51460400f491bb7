// File > Quick Save All Systems, then each file it wrote through File > Import > Import Zorm XT
// File, all through the running window: every record of every system a list holds comes back
// with every field, in its place. Each list is saved through File > Save HPD File As before and
// after, and the two are compared record by record and field by field.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMap>
#include <cstdio>

#include "app_fixture.h"
#include "editors/frm_mdi_systemedit.h"
#include "list_generator.h"
#include "listfiles/record_codec.h"
#include "store/node_keys.h"

namespace {

using Records = QList<QStringList>;

// The records of a list file from its first system on, each as its tokens: what a system
// carries (the records before the first system belong to the list, not to a system).
Records system_records(const QByteArray& list) {
    Records out;
    bool in_system = false;
    for (QByteArray line : list.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        if (line.isEmpty()) continue;
        const QStringList tokens = list_tokens(line);
        const QString& tag = tokens.value(list_token::kTag);
        in_system = in_system || tag == u"Conventional" || tag == u"Trunk";
        if (in_system) out << tokens;
    }
    return out;
}

// How many records of a are not among b's, each of b's taken once.
int records_missing(const Records& a, const Records& b) {
    QMap<QStringList, int> left;
    for (const QStringList& r : b) ++left[r];
    int missing = 0;
    for (const QStringList& r : a) {
        int& n = left[r];
        if (n > 0)
            --n;
        else
            ++missing;
    }
    return missing;
}

// The words by which a report names what it left out of a record of a kind.
QString kind_word(const QString& tag) {
    static const QMap<QString, QString> words{
        {"Conventional", "system"},    {"Trunk", "system"},         {"Site", "site"},
        {"BandPlan_Mot", "band plan"}, {"T-Freq", "site frequenc"}, {"C-Group", "department"},
        {"T-Group", "department"},     {"C-Freq", "channel"},       {"TGID", "talkgroup"},
        {"UnitIds", "unit ID"},        {"FleetMap", "fleet map"}};
    return words.value(tag, QStringLiteral("kept"));
}

// What became of the fields of one kind of record: kept, named in what the program said, or
// failed (changed or lost without a word).
struct Tally {
    int records = 0;
    int kept = 0;
    int named = 0;
    int failed = 0;
};

// Field by field, the records of each kind in their order: a record the second list lacks
// counts every field of it.
QMap<QString, Tally> field_table(const Records& before, const Records& after,
                                 const QStringList& said) {
    QMap<QString, Records> a, b;
    for (const QStringList& r : before) a[r.value(0)] << r;
    for (const QStringList& r : after) b[r.value(0)] << r;
    const QString words = said.join(u'\n');
    QMap<QString, Tally> table;
    for (auto kind = a.cbegin(); kind != a.cend(); ++kind) {
        Tally& t = table[kind.key()];
        const bool named = words.contains(kind_word(kind.key()), Qt::CaseInsensitive);
        for (qsizetype i = 0; i < kind->size(); ++i) {
            ++t.records;
            const QStringList& was = kind->at(i);
            const QStringList is = b.value(kind.key()).value(i);
            for (qsizetype f = 0; f < std::max(was.size(), is.size()); ++f) {
                if (was.value(f) == is.value(f))
                    ++t.kept;
                else
                    ++(named ? t.named : t.failed);
            }
        }
    }
    return table;
}

void print_table(const char* title, const QMap<QString, Tally>& table) {
    std::printf("%s\n  %-14s %7s %7s %7s %7s\n", title, "record", "records", "kept", "named",
                "failed");
    Tally all;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const Tally& t = *it;
        std::printf("  %-14s %7d %7d %7d %7d\n", qPrintable(it.key()), t.records, t.kept, t.named,
                    t.failed);
        all.records += t.records;
        all.kept += t.kept;
        all.named += t.named;
        all.failed += t.failed;
    }
    std::printf("  %-14s %7d %7d %7d %7d\n", "all", all.records, all.kept, all.named, all.failed);
}

class QuickSaveRoundTripTest : public AppTest {
  protected:
    void trigger(const char* menu, const QString& caption) {
        QAction* a = window->menu_action(QString::fromLatin1(menu), caption);
        ASSERT_NE(a, nullptr) << caption.toStdString();
        a->trigger();
    }
    // File > Open HPD File of path.
    void open_list(const QString& path) {
        prompts.answer_file(path);
        trigger("mnu_file", QStringLiteral("Open HPD File"));
    }
    // File > Save HPD File As from the first system's node, into the test's folder: its bytes.
    QByteArray save_as(const QString& name) {
        if (store().tv_data.roots().empty()) return {};
        click(store().tv_data.roots().front()->key);
        QDir().mkpath(tmp_path("saved"));
        const QString path = tmp_path("saved/" + name);
        prompts.answer_file(path);
        trigger("mnu_file", QStringLiteral("Save HPD File As"));
        return read_bytes(path);
    }
    // File > Close All, the question (when asked) answered yes.
    void close_all() {
        if (list_settings().unsaved_changes == 1 && !store().tv_data.empty())
            prompts.answer(MsgAnswer::Yes);
        trigger("mnu_file", QStringLiteral("Close All"));
        ASSERT_TRUE(store().tv_data.empty());
    }
    // The open list through Quick Save, Close All and the import of each file written; what
    // the program said on the way goes to said.
    void quick_save_close_and_import(QStringList& said) {
        prompts.clear();
        trigger("mnu_file", QStringLiteral("Quick Save All Systems"));
        const QStringList files = quick_save_paths();
        said << prompts.messages();
        close_all();
        prompts.clear();
        for (const QString& f : files) {
            prompts.answer_file(f);
            trigger("mnu_ex_csv", QStringLiteral("Import Zorm XT File"));
        }
        said << prompts.messages();
    }
};

// Every kind of record a list file holds, each field with a value other than the scanner's
// default (the records the program keeps as read, the fields past those it models, the kinds of
// system it has no name for among them), and one value typed into the system editor.
TEST_F(QuickSaveRoundTripTest, EveryFieldOfEveryKindOfRecordComesBack) {
    const QString list = copy_fixture("transfer/every_record.hpd", tmp_path("lists"));
    const Records fixture = system_records(read_bytes(list));
    // The fixture gives every field the program models a value other than its default.
    for (const ListRecordLayout& layout : list_record_layouts())
        for (const ListFieldRule& rule : layout.fields) {
            if (!rule.fallback) continue;
            const bool set = std::any_of(fixture.begin(), fixture.end(), [&](const QStringList& r) {
                return r.value(0) == QLatin1String(layout.tag) && !r.value(rule.file).isEmpty() &&
                       r.value(rule.file) != rule.fallback;
            });
            EXPECT_TRUE(set) << layout.tag << " token " << rule.file;
        }

    open_list(list);
    ASSERT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    // The user types the conventional system's hold time.
    click(sys_key(1));
    QLineEdit* hold = system_editor().txt_hold;
    hold->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(hold, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(hold, QStringLiteral("12"));
    const Records before = system_records(save_as("before.hpd"));
    ASSERT_EQ(before.size(), fixture.size());
    ASSERT_EQ(before.value(0).value(9), "12") << before.value(0).join(u'|').toStdString();

    QStringList said;
    quick_save_close_and_import(said);
    const Records after = system_records(save_as("after.hpd"));
    const QMap<QString, Tally> table = field_table(before, after, said);
    print_table("Quick Save, then Import Zorm XT File: the fields of every_record.hpd", table);
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        EXPECT_EQ(it->failed, 0) << it.key().toStdString();
        EXPECT_EQ(it->named, 0) << it.key().toStdString();
    }
    EXPECT_EQ(after, before);
    // Only where the files went was said.
    ASSERT_EQ(said.size(), 1) << said.join("|").toStdString();
    EXPECT_TRUE(said.first().startsWith("Systems saved in:")) << said.first().toStdString();
}

// The lists under tests/ and a generated list of 999 systems: each comes back record for record,
// in its order.
TEST_F(QuickSaveRoundTripTest, EveryListComesBackRecordForRecord) {
    QStringList lists;
    const QString data = QStringLiteral(ZORM_TEST_DATA_DIR);
    for (const QString& n : QDir(data + "/listfiles").entryList({"*.hpd"}, QDir::Files))
        lists << copy_fixture("listfiles/" + n, tmp_path("lists"));
    for (const char* n : {"transfer/every_setting.hpd", "transfer/every_record.hpd"})
        lists << copy_fixture(QString::fromLatin1(n), tmp_path("lists"));
    ListShape shape;
    shape.channels = 20000;
    lists << tmp_path("lists/generated.hpd");
    write_bytes(lists.back(), generate_list(shape));

    std::printf("Quick Save, then Import Zorm XT File: the records of each list\n  %-28s %7s %7s\n",
                "list", "records", "differ");
    for (const QString& path : lists) {
        SCOPED_TRACE(path.toStdString());
        close_all();
        open_list(path);
        const Records before = system_records(save_as("before.hpd"));
        QStringList said;
        quick_save_close_and_import(said);
        const Records after = system_records(save_as("after.hpd"));
        const int differ = records_missing(before, after);
        std::printf("  %-28s %7lld %7d\n", qPrintable(QDir(path).dirName()),
                    static_cast<long long>(before.size()), differ);
        EXPECT_GT(before.size(), 0);
        EXPECT_EQ(differ, 0);
        EXPECT_TRUE(after == before) << "the records come back in another order";
        ASSERT_EQ(said.size(), 1) << said.join("|").toStdString();
    }
}

}  // namespace
