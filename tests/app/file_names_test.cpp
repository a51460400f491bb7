// The names of the files the program writes, as a user gives them: a list saved under a name
// with dots is that name's file with its own settings file beside it, and Quick Save of many
// systems of one name writes a file of its own for each, every one a name the disk takes.

#include "core/file_names.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <map>

#include "app_fixture.h"
#include "editors/frm_mdi_favedit.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/systems.h"

namespace {

// The lines of a settings file beside a list, as the program writes them.
QStringList settings_lines(const QString& path) {
    QStringList lines = QString::fromLatin1(read_bytes(path)).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The lines of a settings file as the format gives them: header, in use, the list's file name,
// its name, its path, then monitor, location, quick key, number tag, startup keys, quick keys,
// the editor's mark and the card path.
QByteArray settings_file(const QString& file_name, const QString& list_name) {
    const QStringList lines{
        "Zorm536 HPI V1.00", "1", file_name, list_name, "", "1", "0", "", "", "", "", "0", ""};
    return lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

class FileNamesTest : public AppTest {
  protected:
    void run(const char* menu, const char* caption) {
        QAction* a = window->menu_action(QString::fromLatin1(menu), QString::fromLatin1(caption));
        ASSERT_NE(a, nullptr) << menu << " / " << caption;
        ASSERT_TRUE(a->isEnabled()) << menu << " / " << caption;
        a->trigger();
    }
    void open_list(const QString& path) {
        prompts.answer_file(path);
        run("mnu_file", "Open HPD File");
    }
    // The list's name as its editor shows it.
    QString shown_list_name(int list) {
        click(fav_key(list));
        return fav_editor().txt_sysname->text();
    }
    // The list's name typed over in its editor.
    void type_list_name(int list, const QString& name) {
        click(fav_key(list));
        QLineEdit* box = fav_editor().txt_sysname;
        ASSERT_TRUE(box->isVisible());
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, name);
        ASSERT_EQ(box->text(), name);
    }
};

// A name chosen in File > Save As, the files it stands for and the list name typed before the
// save, which its settings file keeps.
struct SavedAs {
    const char* folder;
    const char* typed;
    const char* list;
    const char* companion;
    const char* list_name;
};

const SavedAs kSavedAs[] = {
    {"saved", "County v1", "County v1.hpd", "County v1.hpi", "First"},
    {"saved", "County v1.2", "County v1.2.hpd", "County v1.2.hpi", "Second"},
    {"saved", "a.b.c", "a.b.c.hpd", "a.b.c.hpi", "Third"},
    {"upper", "County v1.2.HPD", "County v1.2.HPD", "County v1.2.hpi", "Fourth"},
};

TEST_F(FileNamesTest, SaveAsOfADottedNameWritesThatListAndItsOwnSettingsFile) {
    const QString fixture = copy_fixture("listfiles/round_trip.hpd", tmp_path("lists"));
    open_list(fixture);
    const QByteArray original = read_bytes(fixture);
    for (const SavedAs& c : kSavedAs) {
        SCOPED_TRACE(c.typed);
        const QString folder = tmp_path(QString::fromLatin1(c.folder));
        QDir().mkpath(folder);
        type_list_name(1, QString::fromLatin1(c.list_name));
        prompts.clear();
        prompts.answer_file(folder + u'/' + QString::fromLatin1(c.typed));
        run("mnu_file", "Save HPD File As");
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
        const QString list = folder + u'/' + QString::fromLatin1(c.list);
        EXPECT_TRUE(same_bytes(read_bytes(list), original));
        EXPECT_EQ(list_tables().fav(1).path, list);
        const QStringList settings =
            settings_lines(folder + u'/' + QString::fromLatin1(c.companion));
        EXPECT_EQ(settings.value(2), QString::fromLatin1(c.list));
        EXPECT_EQ(settings.value(3), QString::fromLatin1(c.list_name));
    }
    // Nothing but the lists and their settings files: no list without its extension, no
    // settings file shared by two names.
    EXPECT_EQ(QDir(tmp_path("saved")).entryList(QDir::Files, QDir::Name),
              (QStringList{"County v1.2.hpd", "County v1.2.hpi", "County v1.hpd", "County v1.hpi",
                           "a.b.c.hpd", "a.b.c.hpi"}));
    EXPECT_EQ(QDir(tmp_path("upper")).entryList(QDir::Files, QDir::Name),
              (QStringList{"County v1.2.HPD", "County v1.2.hpi"}));

    // Each list opened again through File > Open comes with the settings saved beside it.
    prompts.clear();
    run("mnu_file", "Close All");
    ASSERT_TRUE(store().tv_data.empty());
    int number = 0;
    for (const SavedAs& c : kSavedAs) {
        SCOPED_TRACE(c.typed);
        open_list(tmp_path(QString::fromLatin1(c.folder)) + u'/' + QString::fromLatin1(c.list));
        ++number;
        EXPECT_EQ(shown_list_name(number), QString::fromLatin1(c.list_name));
        EXPECT_EQ(fav_editor().txt_filename->text(), QString::fromLatin1(c.list));
    }
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
}

// A list an earlier release saved under a dotted name without ".hpd" kept its settings in a
// file named up to the last dot ("County v1.hpi"), which the list of that name may have taken
// since: the list opens with it only while it names the list, and its next save gives it a
// settings file of its own.
TEST_F(FileNamesTest, AListSavedUnderADottedNameBeforeOpensWithItsOwnSettings) {
    const QString folder = tmp_path("earlier");
    const QString list = copy_fixture("listfiles/round_trip.hpd", folder);
    QFile::rename(list, folder + "/County v1.2");
    write_bytes(folder + "/County v1.hpi", settings_file("County v1.2", "Earlier"));
    const QString other = tmp_path("taken");
    QFile::rename(copy_fixture("listfiles/round_trip.hpd", other), other + "/County v1.2");
    copy_fixture("listfiles/round_trip.hpd", other);
    QFile::rename(other + "/round_trip.hpd", other + "/County v1.hpd");
    write_bytes(other + "/County v1.hpi", settings_file("County v1.hpd", "Not This One"));

    open_list(folder + "/County v1.2");
    open_list(other + "/County v1.2");
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    EXPECT_EQ(shown_list_name(1), "Earlier");
    EXPECT_NE(shown_list_name(2), "Not This One");

    // Saved again, the list keeps its file and gets a settings file of its name; the one it
    // shared stays as it was.
    type_list_name(1, "Earlier, saved");
    run("mnu_file", "Save HPD File");
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    EXPECT_EQ(settings_lines(folder + "/County v1.2.hpi").value(3), "Earlier, saved");
    EXPECT_EQ(read_bytes(folder + "/County v1.hpi"), settings_file("County v1.2", "Earlier"));
    EXPECT_FALSE(QFile::exists(folder + "/County v1.2.hpd"));
    prompts.clear();
    run("mnu_file", "Close All");
    open_list(folder + "/County v1.2");
    EXPECT_EQ(shown_list_name(1), "Earlier, saved");
}

// One system of the generated list: its name and the tag of its one channel.
struct GeneratedSystem {
    QString name;
    QString tag;
};

// A list of the documented form: one conventional system a line of names, each with one
// department and one channel tagged by its place in the list.
QByteArray generated_list(const std::vector<GeneratedSystem>& systems) {
    QByteArray out = "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n";
    int n = 0;
    for (const GeneratedSystem& s : systems) {
        const QByteArray frequency = QByteArray::number(118000000 + 25000 * n++);
        out += "Conventional\t\t\t" + s.name.toLatin1() +
               "\tOff\t\tConventional\t1\t5\t0\tOff\tOn\t400\tAuto\t8\r\n";
        out += "C-Group\t\t\tTower\tOff\t40.209600\t-74.010000\t5.0\tCircle\t1\tGlobal\r\n";
        out += "C-Freq\t\t\t" + s.tag.toLatin1() + "\tOff\t" + frequency +
               "\tAM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\r\n";
    }
    return out;
}

// The first channel tag of a system of the store.
QString first_tag(int system) {
    const QStringList lines = AppTest::channel_lines(system, 0);
    return lines.isEmpty() ? QString() : lines.first().split(u',').value(2);
}

TEST_F(FileNamesTest, QuickSaveOfManySystemsOfOneNameWritesEachUnderANameTheDiskTakes) {
    const QString long_name =
        QStringLiteral("Regional Airport Authority Ground Control ").repeated(6).left(250);
    const QString other_long = QString(250, u'W');
    std::vector<GeneratedSystem> systems;
    // The file each system is written to, as Quick Save names it.
    std::vector<QString> files;
    for (int n = 1; n <= 120; ++n) {
        systems.push_back({"Airports", QStringLiteral("Tower %1").arg(n)});
        files.push_back(n == 1 ? QStringLiteral("Airports.qxf")
                               : QStringLiteral("Airports_%1.qxf").arg(n));
    }
    systems.push_back({long_name, "Long 1"});
    files.push_back(long_name + ".qxf");
    systems.push_back({long_name, "Long 2"});
    files.push_back(long_name.left(249) + "_2.qxf");
    systems.push_back({other_long, "Long 3"});
    files.push_back(other_long + ".qxf");

    const QString folder = tmp_path("many");
    QDir().mkpath(folder);
    write_bytes(folder + "/airports.hpd", generated_list(systems));
    open_list(folder + "/airports.hpd");
    ASSERT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();

    prompts.clear();
    run("mnu_file", "Quick Save All Systems");
    EXPECT_EQ(window->lbl_sys->text(), "Done saving");
    EXPECT_EQ(prompts.messages(), QStringList{"Systems saved in:\n" + folder});
    QStringList expected;
    for (const QString& f : files) expected << f;
    expected.sort();
    QStringList written = QDir(folder).entryList({"*.qxf"}, QDir::Files, QDir::Name);
    written.sort();
    EXPECT_EQ(written, expected);
    for (const QString& name : written)
        EXPECT_LE(QFile::encodeName(name).size(), kMaxNameBytes) << name.toStdString();

    // Each file imported through the menu is its own system, named as it was, with its channel.
    prompts.clear();
    run("mnu_file", "Close All");
    ASSERT_TRUE(store().tv_data.empty());
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].toStdString());
        prompts.answer_file(folder + u'/' + files[i]);
        ASSERT_TRUE(run_command("mnu_ex_csv", "Import Zorm XT File"));
        const int system = key_system(store().tv_data.roots().back()->key);
        EXPECT_EQ(store().system_table.row(system).name, systems[i].name);
        EXPECT_EQ(first_tag(system), systems[i].tag);
    }
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    EXPECT_EQ(int(store().tv_data.roots().size()), int(files.size()));
}

}  // namespace
