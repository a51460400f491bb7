/*
 * Checks how the link controller builds its list of serial ports, restores the stored choice and
 * saves it again. load_ports fills the list with "select", the system's ports and the extra paths
 * from the settings; the restore then picks an entry, either by its timer or by a direct call to
 * Timer9_Timer. store_port writes the chosen path back. The tests share settings and temporary
 * files set up by the fixture, so a value saved before the controller loads decides what it finds.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/settings_backend.h"
#include "platform_serial/serial_control.h"
#include "support/memory_settings.h"
#include "support/test_env.h"
#include "support/test_sessions.h"
#include "vc/link/link_controller.h"

namespace {

class VcPortListTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        // An empty file is enough for a path to be listed, since the table asks for existence and
        // nothing here opens the port.
        write_bytes(tmp_path("a"), {});
        write_bytes(tmp_path("b"), {});
        // A path that does not exist is left out of the table.
        // Written by hand, without the trailing "x" of the program's own values.
        write_registry_value(settings_key_path("com"), "extra_ports",
                             tmp_path("a") + ";" + tmp_path("gone") + ";" + tmp_path("b"));
        // Taken without extra paths, so expected lists and port numbers hold on a machine with any
        // number of real ports.
        system_ports = SerialControl::port_table({});
    }

    QStringList texts(const VcLinkController& link) const {
        QStringList out;
        for (const VcPortEntry& e : link.port_list()) out << e.text;
        return out;
    }

    QStringList system_ports;
};

TEST_F(VcPortListTest, LoadListsSelectAndEveryPathThenTheRestoreChoosesTheStoredOne) {
    struct Case {
        QString stored;
        QString chosen;  // "" for "select"
    };
    // Numbers count on from the system's ports: one past them is the first extra path, two past is
    // the second, in either spelling, "usb/com" or "COM". Three past is beyond the list because
    // the missing path took no number, so the choice falls back to "select".
    const QList<Case> cases = {
        {tmp_path("b"), tmp_path("b")},
        {"usb/com" + QString::number(system_ports.size() + 1), tmp_path("a")},
        {"COM" + QString::number(system_ports.size() + 2), tmp_path("b")},
        {"usb/com" + QString::number(system_ports.size() + 3), ""},
        {tmp_path("gone"), ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        save_setting("comport_sds", c.stored, "vc_sds");
        VcLinkController link(VcLinkPolicy::sds(), settings_store());
        // The spy must exist before load_ports, or the signal of the load would be missed and the
        // count below would fall short.
        QSignalSpy changes(&link, &VcLinkController::port_list_changed);
        link.load_ports();
        const QStringList expected =
            QStringList{"select"} + system_ports + QStringList{tmp_path("a"), tmp_path("b")};
        EXPECT_EQ(texts(link), expected);
        for (int i = 0; i < link.port_list().size(); ++i) EXPECT_EQ(link.port_list()[i].number, i);
        // Until the restore has run, Start stays disabled and the list stands at "select", so a
        // link cannot be started on a port that is about to change.
        EXPECT_FALSE(link.start_enabled());
        EXPECT_TRUE(link.port_restore_pending());
        EXPECT_EQ(link.port_list_index(), 0);
        // The restore runs once, by itself, half a second later.
        ASSERT_TRUE(QTest::qWaitFor([&] { return link.start_enabled(); }, 5000));
        EXPECT_FALSE(link.port_restore_pending());
        const int index = link.port_list_index();
        EXPECT_EQ(index == 0 ? QString() : link.port_list()[index].text, c.chosen)
            << c.stored.toStdString();
        EXPECT_EQ(link.chosen_port(), link.port_list()[index].number);
        EXPECT_GE(changes.size(), 2);
        // The restore only chooses: the port stays closed.
        EXPECT_FALSE(link.port().port_open());
    }
}

TEST_F(VcPortListTest, ExtraPortsAreAnIniLineAUserCanWrite) {
    // The backend is pointed away from its file while the bytes are written and then at the
    // finished file, so the controller reads the hand-written line.
    settings_backend::set_file_path(QString());
    write_bytes(tmp_path("user.ini"), "[software]\nmerrow\\zorm536pro\\com\\extra_ports=" +
                                          tmp_path("b").toUtf8() + "\n");
    settings_backend::set_file_path(tmp_path("user.ini"));
    VcLinkController link(VcLinkPolicy::sds(), settings_store());
    link.load_ports();
    EXPECT_EQ(link.port_list().last().text, tmp_path("b"));
}

// Written by hand, loaded, then the settings saved: the file still holds every path, in the
// form the settings file keeps whole, and so does the next load.
TEST_F(VcPortListTest, AHandWrittenPortListSurvivesTheSettingsFile) {
    const QByteArray a = tmp_path("a").toUtf8();
    const QByteArray b = tmp_path("b").toUtf8();
    struct Case {
        const char* what;
        QByteArray value;
        bool save_before_load;  // the program saves a setting before the window opens
    };
    // Both separators, stray blanks and empty items at either end must give the same two paths.
    // The rows that save first cover a file already rewritten by the program before the list is
    // read.
    const Case cases[] = {
        {"commas", a + ", " + b, false},
        {"semicolons", a + ";" + b, false},
        {"semicolons, saved over first", a + ";" + b, true},
        {"a semicolon first", ";" + a + ";" + b, false},
        {"a semicolon first, saved over first", " ; " + a + " ;" + b + ";", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = tmp_path(QStringLiteral("hand_%1.ini").arg(n++));
        settings_backend::set_file_path(QString());
        write_bytes(file, "[software]\nmerrow\\zorm536pro\\com\\extra_ports=" + c.value + "\n");
        settings_backend::set_file_path(file);
        if (c.save_before_load) save_setting("baudrate", "115200", "com");
        {
            // The inner scope destroys this controller before the next setting is saved, so the
            // file is written with no controller alive.
            VcLinkController link(VcLinkPolicy::sds(), settings_store());
            link.load_ports();
            EXPECT_EQ(link.port().extra_ports(), (QStringList{tmp_path("a"), tmp_path("b")}));
        }
        // The setting is a different one on purpose: saving it rewrites the file, and the port
        // list must come through that rewrite.
        save_setting("comport", "usb/com1", "com");
        settings_backend::set_file_path(QString());
        const QByteArray raw = read_bytes(file);
        // Whatever separator was typed, the saved line holds the paths joined by a comma and a
        // blank. The raw bytes are compared because reading through the settings would hide the
        // form.
        EXPECT_TRUE(raw.contains("extra_ports=" + a + ", " + b + "\n")) << raw.toStdString();

        settings_backend::set_file_path(file);
        // The other window's policy reads the same list, since the extra paths lie under "com" and
        // not under a window's own key.
        VcLinkController again(VcLinkPolicy::bcd(), settings_store());
        again.load_ports();
        EXPECT_EQ(again.port().extra_ports(), (QStringList{tmp_path("a"), tmp_path("b")}));
    }
}

TEST_F(VcPortListTest, TheCloseStepStoresThePathAndSelectStoresNothing) {
    VcLinkController link(VcLinkPolicy::bcd(), settings_store());
    link.load_ports();
    // Calling the restore directly spares the wait for its timer. It has to come before
    // choose_port_entry, because a later restore would replace the choice.
    link.Timer9_Timer();
    // "before" is a marker: had "select" been stored, the marker would be gone, and the default
    // "x" would show if the value had been removed.
    save_setting("comport", "before", "vc");
    link.store_port();  // "select" chosen
    EXPECT_EQ(get_setting("comport", "x", "vc"), "before");
    link.choose_port_entry(link.port_list().size() - 1);
    link.store_port();
    EXPECT_EQ(get_setting("comport", "x", "vc"), tmp_path("b"));
    EXPECT_EQ(link.stored_port(), tmp_path("b"));
    // A choice outside the list is "select".
    link.choose_port_entry(99);
    EXPECT_EQ(link.port_list_index(), 0);
    EXPECT_EQ(link.chosen_port(), 0);
}

TEST_F(VcPortListTest, DoubleClickOnUsbPortProbesAndChoosesTheStoredPortAgain) {
    save_setting("comport", tmp_path("a"), "vc");
    VcLinkController link(VcLinkPolicy::bcd(), settings_store());
    link.load_ports();
    link.Timer9_Timer();
    // Going back to "select" first makes the double click prove that it chooses the stored port
    // again, and not merely that the earlier choice survived.
    link.choose_port_entry(0);
    // With the file deleted, a fresh probe must drop the path from the list. A list that was only
    // redrawn would still show it.
    QFile::remove(tmp_path("b"));
    link.Label5_DblClick(2);
    const QStringList expected = QStringList{"select"} + system_ports + QStringList{tmp_path("a")};
    EXPECT_EQ(texts(link), expected);
    EXPECT_EQ(link.port_list()[link.port_list_index()].text, tmp_path("a"));
    EXPECT_TRUE(link.start_enabled());
    // Nothing is sent by a double click on "USB port:", and a click does nothing.
    link.Label5_Click(2);
    EXPECT_FALSE(link.port().port_open());
}

// A controller given a store of its own takes its extra paths and its port from that store
// and keeps the chosen port there; the program's store keeps its own.
TEST_F(VcPortListTest, TheControllerKeepsItsPortInTheStoreItWasGiven) {
    // The two stores hold different ports and different path lists, so a read from or a write to
    // the wrong one shows up as the other's value.
    save_setting("comport", tmp_path("a"), "vc");
    MemorySettings given;
    given.save_setting_list("extra_ports", {tmp_path("b")}, "com");
    given.save_setting("comport", tmp_path("b"), "vc");
    VcLinkController link(VcLinkPolicy::bcd(), given);
    link.load_ports();
    EXPECT_EQ(link.port().extra_ports(), QStringList{tmp_path("b")});
    link.Timer9_Timer();
    EXPECT_EQ(link.port_list()[link.port_list_index()].text, tmp_path("b"));
    link.choose_port_entry(0);
    given.save_setting("comport", "before", "vc");
    link.store_port();  // "select" stores nothing
    // stored() returns the raw text, in which the program's values carry a trailing "x";
    // get_setting takes it off again.
    EXPECT_EQ(given.stored("comport", "vc"), "beforex");
    link.choose_port_entry(link.port_list().size() - 1);
    link.store_port();
    EXPECT_EQ(given.stored("comport", "vc"), tmp_path("b") + "x");
    EXPECT_EQ(get_setting("comport", "x", "vc"), tmp_path("a"));
    // The program's list still names the missing path: probing leaves it out of the port table but
    // does not edit the setting.
    EXPECT_EQ(get_setting_list("extra_ports", "com"),
              QStringList({tmp_path("a"), tmp_path("gone"), tmp_path("b")}));
}

}  // namespace
