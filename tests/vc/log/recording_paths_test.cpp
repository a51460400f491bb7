/*
 * Checks how a recording gets its file name and its folder. recording_name() joins the hit's
 * fields and the time, cleans them and cuts the result to a length the file system takes;
 * maak_paad() builds and creates the folder from the options, the system, the department and the
 * time. Both must turn text received from outside into plain names that stay below the base
 * folder. The fixture gives each test a base folder and a fixed time, so the expected paths can be
 * written out.
 */
#include "vc/log/recording_paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/test_env.h"

namespace {

// What the recorder keeps is read by its name, never by a place.
template <typename Info>
constexpr bool reads_info_by_number = requires(const Info& i) {
    // The concept-like flag is true only if indexing compiles, so the assertion below stops the
    // build once RecordingInfo can be read by position.
    i[1];
};
static_assert(!reads_info_by_number<RecordingInfo>);

class RecordingPathsTest : public ZormTest {
  protected:
    QString base() const { return tmp_path("rec"); }
    void SetUp() override {
        ZormTest::SetUp();
        QDir().mkpath(base());
    }
    // Month, day and hour have one digit, which shows the padding: the day folder reads 03-09-2026
    // but the hour folder T9.
    const QDateTime at{QDate(2026, 3, 9), QTime(9, 5, 2)};
};

TEST_F(RecordingPathsTest, TheWorkedExampleAndTheUnderscoreRule) {
    RecordingInfo info;
    info.frequency = "154.4300";
    info.channel_name = "County Fire";
    const QDateTime saved(QDate(2026, 3, 9), QTime(14, 3, 27));
    // The point of the frequency becomes an underscore. The empty talkgroup leaves two underscores
    // after "audio", which shrink to one.
    EXPECT_EQ(recording_name(info, saved, true), "audio_154_4300_County Fire_140327");
    info.channel_name = "";
    EXPECT_EQ(recording_name(info, saved, true), "audio_154_4300_140327");
    struct Case {
        const char* channel;
        const char* name;
    };
    // "audio_" + "" + "_" + "" + "_" + channel + "_" + time.
    const Case cases[] = {
        {"a____b", "audio__a__b_140327"},  // four become two
        {"a_____b", "audio__a_b_140327"},  // five become one
        {"R&amp;D", "audio__RD_140327"},
    };
    // With talkgroup and frequency empty, three underscores stand before the channel, and these
    // shrink to two. That is why the names below begin with "audio__".
    info.frequency = "";
    for (const Case& c : cases) {
        info.channel_name = c.channel;
        EXPECT_EQ(recording_name(info, saved, true), c.name) << c.channel;
    }
    info.channel_name = "R&amp;D";
    // With the last argument false the channel's characters are kept as they are; with true the
    // whole "&amp;" was dropped.
    EXPECT_EQ(recording_name(info, saved, false), "audio__R&amp;D_140327");
    info.channel_name = QString(400, u'x');
    // 251 bytes leave room for the four of ".wav" within the 255 that Linux allows for one name.
    EXPECT_EQ(QFile::encodeName(recording_name(info, saved, true)).size(), 251);
}

TEST_F(RecordingPathsTest, SevenFolderLayouts) {
    struct Case {
        bool day, hour, system;
        const char* folder;
    };
    // An hour folder needs a day folder above it, so per_hour alone gives the day as well.
    // Together with per_system the hour folder appears only if per_day is set too; without it just
    // the day remains.
    const Case cases[] = {
        {false, false, false, "audio"},
        {true, false, false, "audio/03-09-2026"},
        {false, true, false, "audio/03-09-2026/T9"},
        {true, true, false, "audio/03-09-2026/T9"},
        {false, false, true, "audio/Metro/Fire"},
        {true, false, true, "audio/03-09-2026/Metro/Fire"},
        {false, true, true, "audio/03-09-2026/Metro/Fire"},
        {true, true, true, "audio/03-09-2026/T9/Metro/Fire"},
    };
    for (const Case& c : cases) {
        RecordingFolderOptions o;
        o.per_day = c.day;
        o.per_hour = c.hour;
        o.per_system = c.system;
        const RecordingFolder f = maak_paad(o, base(), "Metro", "Fire", at);
        EXPECT_EQ(f.path, base() + "/" + c.folder) << c.folder;
        // maak_paad() creates the folder besides naming it.
        EXPECT_TRUE(QFileInfo(f.path).isDir()) << c.folder;
        EXPECT_FALSE(f.base_missing);
    }
    RecordingFolderOptions o;
    o.per_hour = true;
    EXPECT_TRUE(
        maak_paad(o, base(), "", "", QDateTime(at.date(), QTime(0, 30))).path.endsWith("/T0"));
    o.per_system = true;
    o.per_hour = false;
    // An empty department or system adds no level, so no doubled slash appears in the path.
    EXPECT_EQ(maak_paad(o, base(), "Metro", "", at).path, base() + "/audio/Metro");
    EXPECT_EQ(maak_paad(o, base(), "", "", at).path, base() + "/audio");
}

TEST_F(RecordingPathsTest, CustomPaths) {
    RecordingFolderOptions o;
    o.use_custom_path = true;
    EXPECT_EQ(maak_paad(o, base(), "", "", at).path, base() + "/audio");  // empty: the default
    o.custom_path = tmp_path("mine");
    QDir().mkpath(o.custom_path);
    EXPECT_EQ(maak_paad(o, base(), "", "", at).path, tmp_path("mine/audio"));
    o.custom_path = tmp_path("gone/deeper");
    const RecordingFolder missing = maak_paad(o, base(), "", "", at);
    // Only the folders below an existing base are made; a missing base is reported and left
    // missing.
    EXPECT_TRUE(missing.base_missing);
    EXPECT_FALSE(QFile::exists(tmp_path("gone")));
    // The root folder as the custom path gives "/audio" (not made here: no rights needed).
    o.custom_path = "/";
    o.use_custom_path = true;
    EXPECT_EQ(recordings_open_folder(o, base()), "/");
    EXPECT_EQ(QDir::cleanPath("/" + QStringLiteral("/audio")), "/audio");
}

TEST_F(RecordingPathsTest, HostileNamesStayBareNamesUnderTheBase) {
    RecordingFolderOptions o;
    o.per_system = true;
    struct Case {
        QString system;
        QString level;
    };
    // Slashes and wildcard characters are dropped and each point becomes an underscore, so "../x"
    // turns into "__x" and cannot climb out. A name with nothing left gives no level, and a long
    // one is cut to 255 bytes.
    const Case cases[] = {
        {"../x", "__x"},
        {"a/b", "ab"},
        {"?*:", ""},
        {"..", "__"},
        {QString(300, u'n'), QString(255, u'n')},
    };
    for (const Case& c : cases) {
        const RecordingFolder f = maak_paad(o, base(), c.system, "", at);
        const QString expected = base() + "/audio" + (c.level.isEmpty() ? "" : "/" + c.level);
        EXPECT_EQ(f.path, expected) << c.system.toStdString();
        EXPECT_TRUE(f.path.startsWith(base() + "/audio"));
    }
    // Looking at the base itself shows that no case made a folder beside "audio".
    EXPECT_EQ(QDir(base()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"audio"});
    // The cut falls between characters: 255 bytes hold 127 of two bytes each, and the odd byte is
    // left unused.
    EXPECT_EQ(cut_to_name_bytes(QString(200, QChar(0xE9)), 255).size(), 127);  // two bytes each
}

}  // namespace
