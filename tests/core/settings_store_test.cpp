#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <iterator>

#include "platform/settings_backend.h"
#include "support/memory_settings.h"
#include "support/test_env.h"
#include "support/test_sessions.h"

class SettingsStoreTest : public ZormTest {};

TEST_F(SettingsStoreTest, TrailingXRule) {
    EXPECT_EQ(get_setting("wleft", "100x", ""), QStringLiteral("100"));
    EXPECT_EQ(get_setting("wleft", "10", ""), QStringLiteral("1"));
    EXPECT_EQ(get_setting("wleft", "", ""), QString());

    save_setting("comport", "3", "com");
    EXPECT_EQ(settings_backend::read_value("Software\\Merrow\\Zorm536PRO\\com", "comport"),
              QStringLiteral("3x"));
    EXPECT_EQ(get_setting("comport", "1x", "com"), QStringLiteral("3"));
    EXPECT_EQ(get_setting("comport", "1x", ""), QStringLiteral("1"));  // other key

    save_setting("empty", "", "options");
    EXPECT_EQ(get_setting("empty", "5x", "options"), QString());

    save_setting("spaced", "  a  ", "");
    EXPECT_EQ(get_setting("spaced", "x", ""), QStringLiteral("a  "));

    // A value another program wrote without the "x" loses its last character.
    settings_backend::write_value(settings_key_path(""), "foreign", "123");
    EXPECT_EQ(get_setting("foreign", "x", ""), QStringLiteral("12"));
}

TEST_F(SettingsStoreTest, NamesIgnoreCaseAndTheEditionChoosesTheKey) {
    save_setting("Optie4", "1", "Options");
    EXPECT_EQ(get_setting("optie4", "0x", "options"), QStringLiteral("1"));
    EXPECT_EQ(get_setting("OPTIE4", "0x", "OPTIONS"), QStringLiteral("1"));
    EXPECT_EQ(settings_key_path("options"),
              QStringLiteral("Software\\Merrow\\Zorm536PRO\\options"));
    // Another edition's key is not this one's.
    settings_backend::write_value(QStringLiteral("Software\\Merrow\\Other\\options"), "optie7",
                                  "1x");
    EXPECT_EQ(get_setting("optie7", "0x", "options"), QStringLiteral("0"));
    // A name past ASCII ignores case as well, and a path's closing separators name no section.
    save_setting(QString::fromUtf8("Gr\u00d6sse"), "2", "Options");
    EXPECT_EQ(get_setting(QString::fromUtf8("gr\u00f6SSE"), "0x", "options"), QStringLiteral("2"));
    settings_backend::write_value(QStringLiteral("Software/Merrow\\/"), "Key", "3x");
    EXPECT_EQ(settings_backend::read_value(QStringLiteral("software\\merrow"), "KEY"),
              QStringLiteral("3x"));
}

TEST_F(SettingsStoreTest, ImportWindowKeyAndThePasswordKeptOutOfTheFile) {
    EXPECT_EQ(get_rr_setting("user", "x"), QString());
    save_rr_setting("user", "jane");
    EXPECT_EQ(get_rr_setting("user", "x"), QStringLiteral("jane"));
    EXPECT_EQ(settings_backend::read_value(kRrSettingsKey, "user"), QStringLiteral("janex"));

    save_rr_setting("pass", "s3cret pw");
    EXPECT_EQ(get_rr_setting("pass", "x"), QStringLiteral("s3cret pw"));
    EXPECT_EQ(settings_backend::read_value(kRrSettingsKey, "pass"), QString());
    QFile f(settings_backend::file_path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("s3cret"));
    EXPECT_EQ(secrets.read("rr/pass"), std::optional<QString>("s3cret pwx"));
}

// A key written by hand under another section than the one its name begins with reads the
// same before and after the program's first save rewrites the file.
TEST_F(SettingsStoreTest, AKeyUnderAnotherSectionReadsTheSameBeforeAndAfterASave) {
    const QByteArray ports = "software\\merrow\\zorm536pro\\com\\extra_ports=/dev/a, /dev/d\r\n";
    // A plain value beside the list, read through the value path rather than the list's.
    const QByteArray port = "software\\merrow\\zorm536pro\\com\\port=/dev/ttyACM0x\r\n";
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"alone in [General]", "[General]\r\n" + ports + port},
        {"after a child key of its own",
         "[software]\r\nmerrow\\zorm536pro\\com\\extra_ports\\ved=x\r\n"
         "[General]\r\n" +
             ports},
        {"after its own section",
         "[software]\r\nmerrow\\zorm536pro\\com\\po=x\r\n[General]\r\n" + ports},
        {"before its own section",
         "[General]\r\n" + ports + "[software]\r\nmerrow\\zorm536pro\\com\\po=x\r\n"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString path = tmp_path(QStringLiteral("hand%1.ini").arg(n++));
        write_bytes(path, c.file);
        settings_backend::set_file_path(path);
        const bool with_port = c.file.contains("\\port=");
        if (with_port) {
            EXPECT_EQ(get_setting("port", "x", "com"), "/dev/ttyACM0") << c.name;
        }
        const QStringList first = keep_setting_list("extra_ports", "com");
        EXPECT_EQ(first, QStringList({"/dev/a", "/dev/d"})) << c.name;
        save_setting("other", "value", "");
        EXPECT_EQ(get_setting_list("extra_ports", "com"), first) << c.name;
        save_setting_list("extra_ports", first, "com");
        EXPECT_EQ(get_setting_list("extra_ports", "com"), first) << c.name;
        if (with_port) {
            EXPECT_EQ(get_setting("port", "x", "com"), "/dev/ttyACM0") << c.name;
        }
    }
}

// The rules of the values are the store's, whichever file or memory holds them.
TEST_F(SettingsStoreTest, EveryStoreKeepsTheTrailingXAndTheLists) {
    MemorySettings memory;
    BackendSettingsStore backend;
    for (SettingsStore* store : std::initializer_list<SettingsStore*>{&memory, &backend}) {
        store->save_setting("spaced", "  a  ", "");
        EXPECT_EQ(store->get_setting("spaced", "x", ""), QStringLiteral("a  "));
        EXPECT_EQ(store->get_setting("unset", "5x", "com"), QStringLiteral("5"));
        store->save_rr_setting("user", "jane");
        EXPECT_EQ(store->get_rr_setting("user", "x"), QStringLiteral("jane"));
        store->save_setting_list("extra_ports", {"a", "b, c"}, "com");
        EXPECT_EQ(store->get_setting_list("Extra_Ports", "COM"), QStringList({"a", "b, c"}));
        EXPECT_EQ(store->keep_setting_list("extra_ports", "com"), QStringList({"a", "b, c"}));
        store->save_setting_list("extra_ports", {}, "com");
        EXPECT_TRUE(store->get_setting_list("extra_ports", "com").isEmpty());
    }
    EXPECT_EQ(memory.stored("spaced", ""), QStringLiteral("a  x"));
    EXPECT_EQ(settings_backend::read_value(settings_key_path(""), "spaced"),
              QStringLiteral("a  x"));
}

TEST_F(SettingsStoreTest, ABatchWritesTheFileOnceWhenTheOutermostEnds) {
    BackendSettingsStore store;
    store.save_setting("wleft", "5", "");
    {
        const SettingsStore::Batch outer(store);
        {
            const SettingsStore::Batch inner(store);
            store.save_setting("wtop", "6", "");
        }
        EXPECT_EQ(store.get_setting("wtop", "x", ""), QStringLiteral("6"));
        EXPECT_FALSE(read_bytes(settings_backend::file_path()).contains("wtop"));
    }
    EXPECT_TRUE(read_bytes(settings_backend::file_path()).contains("wtop=6x"));
}

// The store keeps the key path of the section asked last and the keys of the names asked
// lately. Names asked in turn under sections that differ, or differ only in case, and more of
// them than it keeps, each reach their own value, in the store and in the file read anew.
TEST_F(SettingsStoreTest, NamesAskedInTurnUnderManySectionsReachTheirOwnValues) {
    BackendSettingsStore store;
    // Sections of one length among them, which only their text tells apart.
    const QString sections[] = {QString(), QStringLiteral("vc"), QStringLiteral("va"),
                                QStringLiteral("recorder"), QStringLiteral("recorded")};
    constexpr size_t kSections = std::size(sections);
    constexpr int kNames = 1500;
    const auto name = [](int i) { return QStringLiteral("Opt%1").arg(i); };
    const auto section = [&](int i) { return sections[size_t(i) % kSections]; };
    const auto other = [&](int i) { return sections[size_t(i + 1) % kSections]; };
    {
        const SettingsStore::Batch one_write(store);
        for (int i = 0; i < kNames; ++i) {
            store.save_setting(name(i), QString::number(i), section(i));
            store.save_setting(name(i).toLower(), QString::number(-i), other(i));
        }
    }
    for (const bool reopened : {false, true}) {
        if (reopened) settings_backend::set_file_path(settings_backend::file_path());
        for (int i = 0; i < kNames; ++i) {
            const QString upper = name(i).toUpper();
            EXPECT_EQ(store.get_setting(upper, "x", section(i).toUpper()), QString::number(i))
                << i << reopened;
            EXPECT_EQ(store.get_setting(name(i), "x", other(i)), QString::number(-i))
                << i << reopened;
            EXPECT_EQ(store.get_setting(name(i), "nonex", sections[size_t(i + 2) % kSections]),
                      QStringLiteral("none"))
                << i << reopened;
        }
    }
}

// The store answers for a value the file did not hold without asking Qt, until Qt may have
// read the file again. A value another program wrote into the file meanwhile is read after
// every sync that takes it in: a save outside a batch, a batch's end, and Qt's own sync when
// the event loop hands out the request a save posted.
TEST_F(SettingsStoreTest, AValueAnotherProgramWroteIsReadAfterTheSyncThatTakesItIn) {
    enum class Sync { Save, BatchEnd, Events };
    const struct {
        const char* name;
        Sync sync;
    } cases[] = {
        {"a save outside a batch", Sync::Save},
        {"the end of a batch", Sync::BatchEnd},
        {"Qt's own sync", Sync::Events},
    };
    const QByteArray first = "[software]\nmerrow\\zorm536pro\\vc\\first=1x\n";
    const QByteArray theirs = first + "merrow\\zorm536pro\\vc\\theirs=2x\n";
    int n = 0;
    for (const auto& c : cases) {
        const QString path = tmp_path(QStringLiteral("shared%1.ini").arg(n++));
        write_bytes(path, first);
        settings_backend::set_file_path(path);
        BackendSettingsStore store;
        EXPECT_EQ(store.get_setting("first", "x", "vc"), QStringLiteral("1")) << c.name;
        EXPECT_EQ(store.get_setting("theirs", "0x", "vc"), QStringLiteral("0")) << c.name;
        if (c.sync == Sync::Save) {
            write_bytes(path, theirs);
            store.save_setting("mine", "3", "vc");
        } else if (c.sync == Sync::BatchEnd) {
            const SettingsStore::Batch batch(store);
            store.save_setting("mine", "3", "vc");
            write_bytes(path, theirs);
        } else {
            const SettingsStore::Batch batch(store);
            store.save_setting("mine", "3", "vc");
            write_bytes(path, theirs);
            QCoreApplication::sendPostedEvents();
            EXPECT_EQ(store.get_setting("theirs", "0x", "vc"), QStringLiteral("2")) << c.name;
        }
        EXPECT_EQ(store.get_setting("theirs", "0x", "vc"), QStringLiteral("2")) << c.name;
        EXPECT_EQ(store.get_setting("mine", "0x", "vc"), QStringLiteral("3")) << c.name;
        EXPECT_TRUE(read_bytes(path).contains("theirs=2x")) << c.name;
    }
}
