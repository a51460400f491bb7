/*
 * Checks that write_kept_files replaces a batch of files as a whole or leaves all of them alone.
 * The fixture gives each test a fresh folder with two old files. A test then writes over them and
 * reads back the contents, the count of files written and the folder listing. The listing matters
 * as much as the contents, because a temporary file left behind would show only there.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <optional>

#include "platform/text_file.h"
#include "support/test_env.h"

namespace {

class KeptFilesTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        folder = tmp_path("files");
        list = folder + "/a.hpd";
        settings = folder + "/a.hpi";
        write_bytes(list, "old list");
        write_bytes(settings, "old settings");
    }
    // Hidden names are listed, and System adds links that lead nowhere, so a leftover of either
    // kind breaks the comparison.
    QStringList entries() const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                      QDir::System);
    }

    QString folder;
    QString list;
    QString settings;
};

TEST_F(KeptFilesTest, BothAreReplacedWithTheirPermissionsAndNothingIsLeftBeside) {
    // Group read is set so that a replacement made with bare owner permissions would show.
    ASSERT_TRUE(
        QFile::setPermissions(list, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QString fresh = folder + "/new.hpi";
    EXPECT_EQ(write_kept_files({{list, "new list"}, {settings, "new settings"}, {fresh, "x"}}), 3);
    EXPECT_EQ(read_bytes(list), "new list");
    EXPECT_EQ(read_bytes(settings), "new settings");
    EXPECT_EQ(read_bytes(fresh), "x");
    // Qt reports the current user's rights beside the owner's, hence the User flags that were
    // never set above.
    EXPECT_EQ(QFile::permissions(list), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                            QFile::WriteUser | QFile::ReadGroup);
    EXPECT_EQ(entries(), (QStringList{"a.hpd", "a.hpi", "new.hpi"}));
}

// Whichever of the files cannot be written, neither takes its place.
TEST_F(KeptFilesTest, AFileThatCannotBeWrittenReplacesNone) {
    // The 8 bytes of "new list" fit under the limit of 100 used in the last case and these 200 do
    // not, so the first file is written in full before the second fails.
    const QString big(200, u'n');
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString first;
        QString second;
        long long limit;  // 0: none
        QString reason;
    } cases[] = {
        {"the second's place is a folder", [&] { QDir().mkpath(folder + "/d.hpi"); }, list,
         folder + "/d.hpi", 0, "Filename refers to a directory"},
        {"the first's place is a folder", [&] { QDir().mkpath(folder + "/d.hpd"); },
         folder + "/d.hpd", settings, 0, "Filename refers to a directory"},
        {"the second's folder is missing", [] {}, list, folder + "/none/a.hpi", 0,
         "No such file or directory"},
        {"the disk fills at the second", [] {}, list, settings, 100, "File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Taken after arrange(), so a folder the case made counts as present before the write.
        const QStringList before = entries();
        FileWriteError error;
        {
            // The limit lives only in this block: it is gone before the checks and the next case.
            std::optional<FileSizeLimit> full;
            if (c.limit > 0) full.emplace(c.limit);
            EXPECT_EQ(write_kept_files({{c.first, "new list"}, {c.second, big.toLatin1()}}, &error),
                      0);
        }
        EXPECT_EQ(error.text, c.reason);
        EXPECT_EQ(read_bytes(list), "old list");
        EXPECT_EQ(read_bytes(settings), "old settings");
        EXPECT_EQ(entries(), before);
    }
}

// A link in a file's place: written through, the file it leads to takes the bytes; else the
// link itself is replaced and the file it led to stays as it was.
TEST_F(KeptFilesTest, ALinkIsWrittenThroughOrReplaced) {
    const QString other = folder + "/other.hpd";
    const QString link = folder + "/link.hpd";
    for (const bool through : {true, false}) {
        SCOPED_TRACE(through);
        write_bytes(other, "other");
        // QFile::link refuses a name that exists, so the link of the first round has to go.
        QFile::remove(link);
        ASSERT_TRUE(QFile::link("other.hpd", link));
        ASSERT_EQ(write_kept_files({{link, "new", through}}), 1);
        EXPECT_EQ(QFileInfo(link).isSymLink(), through);
        EXPECT_EQ(read_bytes(link), "new");
        EXPECT_EQ(read_bytes(other), through ? "new" : "other");
    }
}

}  // namespace
