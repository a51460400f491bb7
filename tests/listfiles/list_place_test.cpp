// What is at a list's place when it is saved: the file read, or a link, a folder or another
// file put there since.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "list_file_fixture.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/hpi_file.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_state.h"
#include "listfiles/list_guard.h"
#include "store/list_tables.h"

namespace {

using Status = WriteResult::Status;

using ListPlaceTest = ListFileTest;

// The smallest list used here: two headers and one conventional system with a department and a
// channel. The name lands in the system record, where the tests look for it between TABs. The
// result also serves as the exact bytes of a file that must not have changed.
QByteArray list_of(const QString& name) {
    using namespace sample_records;
    return (QStringList{kHeader1, kHeader2, conv(name), kCGroup, kCFreq}.join("\r\n") + "\r\n")
        .toLatin1();
}

// Rewrites a file where it lies, its length kept, and puts its modification time back.
void rewrite_in_place(const QString& path) {
    // ReadWrite opens the existing file without emptying it, so the same file node is kept and
    // only its bytes change.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QDateTime modified = f.fileTime(QFileDevice::FileModificationTime);
    QByteArray bytes = f.readAll();
    // Both words have four letters, which is what keeps the length. A file without "Mine" would be
    // written back unchanged, and the callers' checks for a change would then fail.
    bytes.replace("Mine", "Ours");
    // Reading left the position at the end; without going back, the write would append and double
    // the file.
    f.seek(0);
    f.write(bytes);
    f.close();
    // The time is set only after the first handle was closed, since writing out buffered bytes
    // later would move it again. The node's change time cannot be put back this way.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

// The link must go first because QFile::link does not replace an existing name. Removing a link
// leaves its target alone, and a plain file at that path is removed just the same. A relative
// target is resolved from the folder the link lies in.
void relink(const QString& link, const QString& to) {
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(to, link));
}

TEST_F(ListPlaceTest, ASaveAsksWhenThePlaceHoldsAnotherFileAndWritesThroughOnlyTheLinkItRead) {
    struct Case {
        const char* what;
        const char* opened;  // the path the list is read from
        // Plays the other program: it runs after the list was read and before the first save.
        std::function<void(const QString& folder)> meanwhile;
        // The question asked, or with refused the refusal, "<folder>" standing for the case's
        // folder; "" for none.
        QString said;
        bool refused = false;
        // After a yes: the opened path is still a link, which the file it led to took.
        bool written_through = false;
    };
    // Both places of "%2" take the same path, as one marker number may stand several times in the
    // text.
    const QString link_question =
        "The file \"%1\" is now a link to \"%2\", not the file opened or saved here.\r"
        "Replace the link with the list? \"%2\" stays as it is.";
    // The two rows with a changed link point it once by full path and once by the bare name
    // "other.hpd"; the question names the full path in both.
    const Case cases[] = {
        {"a link to another list put in the file's place", "a.hpd",
         [](const QString& f) { relink(f + "a.hpd", f + "other.hpd"); },
         link_question.arg("<folder>a.hpd", "<folder>other.hpd")},
        {"the link the list was read through, pointed at another list", "link.hpd",
         [](const QString& f) { relink(f + "link.hpd", "other.hpd"); },
         link_question.arg("<folder>link.hpd", "<folder>other.hpd")},
        {"a folder put in the file's place", "a.hpd",
         [](const QString& f) {
             // The file has to be gone before the folder is made, since mkpath fails where a file
             // holds the name.
             QFile::remove(f + "a.hpd");
             QDir().mkpath(f + "a.hpd");
         },
         "The file \"<folder>a.hpd\" was replaced by a folder since it was opened or saved here; "
         "nothing "
         "was written.",
         true},
        {"the file rewritten where it lies, its length and time kept", "a.hpd",
         [](const QString& f) { rewrite_in_place(f + "a.hpd"); },
         "The file \"<folder>a.hpd\" was changed on disk since it was opened or saved here.\r"
         "Overwrite it?"},
        {"the link the list was read through, as it was", "link.hpd", [](const QString&) {}, "",
         false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder of its own for each row, case1/, case2/ and so on, so no row sees links or
        // files left by an earlier one. The closing slash lets file names be appended directly.
        const QString folder = tmp_path(QString("case%1/").arg(++n));
        write_bytes(folder + "a.hpd", list_of("Mine"));
        write_bytes(folder + "other.hpd", "another list\r\n");
        // The target is a bare name, so link.hpd leads to the a.hpd beside it in the row's folder.
        ASSERT_TRUE(QFile::link("a.hpd", folder + "link.hpd"));
        const QString opened = folder + c.opened;
        // Reading must come before the change below: the document has to remember the file as it
        // was when opened for the save to notice a difference.
        start_with_list(opened);
        c.meanwhile(folder);
        // Describes each of the three names by its link target, if it is one, and by the bytes
        // read through it or the word "folder". Comparing two such lists catches a changed link as
        // well as changed contents.
        const auto files_now = [&] {
            QStringList now;
            for (const QString name : {"a.hpd", "link.hpd", "other.hpd"}) {
                const QFileInfo fi(folder + name);
                now << name + (fi.isSymLink() ? " -> " + fi.symLinkTarget() : QString()) +
                           (fi.isDir() ? " folder" : " " + read_bytes(folder + name));
            }
            return now;
        };
        // Taken after the other program's change, so it is that change, not the original files,
        // which an unconfirmed save must leave as it is.
        const QStringList before = files_now();
        const QString said = QString(c.said).replace("<folder>", folder);

        // One state serves both calls, so the second save differs from the first only in carrying
        // the yes.
        const ListWriteState state = ListWriteState::of(doc);
        const WriteResult first = write_list_file(opened, tv(), {.list_no = 1}, state);
        if (c.said.isEmpty()) {
            EXPECT_EQ(first.status, Status::Written);
        } else if (c.refused) {
            EXPECT_EQ(first.status, Status::Refused);
            EXPECT_EQ(first.message, said);
        } else {
            EXPECT_EQ(first.status, Status::Unconfirmed);
            EXPECT_EQ(first.questions, QStringList{said});
        }
        if (first.status != Status::Written) {
            EXPECT_EQ(files_now(), before);
            // A refusal asks no question that a yes could answer, so the row ends once the files
            // are shown to be untouched.
            if (c.refused) continue;
            ASSERT_EQ(
                write_list_file(opened, tv(), {.list_no = 1, .confirmed = true}, state).status,
                Status::Written);
        }
        // Reads through a link if the path still is one. "Mine" proves that the opened list was
        // written, as the rewritten file held "Ours" and the other list neither.
        const QByteArray saved = read_bytes(opened);
        EXPECT_TRUE(saved.contains("\tMine\t")) << saved.constData();
        // A replaced link has become a plain file. Only the row with the unchanged link expects it
        // to survive, with the bytes gone to a.hpd behind it.
        EXPECT_EQ(QFileInfo(opened).isSymLink(), c.written_through);
        EXPECT_EQ(read_bytes(folder + "other.hpd"), "another list\r\n");
        // The saved file is the one the next save compares with.
        EXPECT_FALSE(changed_on_disk(doc.files, opened));
    }
}

TEST_F(ListPlaceTest, AListOpenedThroughAFolderLinkIsNotWrittenWhereTheLinkLeadsNowWithoutAYes) {
    const QString a = tmp_path("a/");
    const QString b = tmp_path("b/");
    write_bytes(a + "list.hpd", list_of("Mine"));
    write_bytes(b + "list.hpd", "the other folder's own list\r\n");
    const QString current = tmp_path("current");
    // Here the link is a folder on the way and list.hpd itself is a plain file in both folders, so
    // looking at the last part of the path alone would show nothing unusual.
    ASSERT_TRUE(QFile::link(a, current));
    const QString opened = current + "/list.hpd";
    start_with_list(opened);
    // Another program points the folder link at the other folder.
    relink(current, b);

    const ListWriteState state = ListWriteState::of(doc);
    const WriteResult first = write_list_file(opened, tv(), {.list_no = 1}, state);
    ASSERT_EQ(first.status, Status::Unconfirmed);
    EXPECT_EQ(first.questions,
              QStringList{"The file \"" + opened + "\" now leads to \"" + b +
                          "list.hpd\", not to \"" + a +
                          "list.hpd\", the file opened or saved here: a folder link on the way "
                          "was changed.\rSave the list to \"" +
                          b + "list.hpd\"?"});
    EXPECT_EQ(read_bytes(b + "list.hpd"), "the other folder's own list\r\n");
    // The unanswered question holds back the settings file as well, so nothing new appears beside
    // the other folder's list.
    EXPECT_FALSE(QFile::exists(b + "list.hpi"));
    // The same path spelled through the folder the link led to asks nothing: it is the file read.
    EXPECT_FALSE(changed_on_disk(doc.files, a + "list.hpd"));

    ASSERT_EQ(write_list_file(opened, tv(), {.list_no = 1, .confirmed = true}, state).status,
              Status::Written);
    // After the yes the list goes where the path leads now, and the file it was read from keeps
    // its exact bytes.
    EXPECT_TRUE(read_bytes(b + "list.hpd").contains("\tMine\t"));
    EXPECT_EQ(read_bytes(a + "list.hpd"), list_of("Mine"));
    // Saved there, that is the file the next save compares with.
    EXPECT_FALSE(changed_on_disk(doc.files, opened));
}

TEST_F(ListPlaceTest, TheSettingsFileIsWrittenThroughOnlyTheLinkItWasReadThrough) {
    struct Case {
        const char* what;
        // The settings file as the list is read: a file, none, or a link to "kept.txt".
        enum { File, None, Link } at_reading;
        std::function<void(const QString& folder)> meanwhile;
        // Whether the first save must come back Unconfirmed. A link found where there was no
        // settings file at reading counts as a change too.
        bool asked;
        bool written_through;  // after the save the settings file is still the link
    };
    const Case cases[] = {
        {"a link to another list put in the settings file's place", Case::File,
         [](const QString& f) { relink(f + "a.hpi", f + "other.hpd"); }, true, false},
        {"a link put where no settings file was", Case::None,
         [](const QString& f) { ASSERT_TRUE(QFile::link(f + "other.hpd", f + "a.hpi")); }, true,
         false},
        {"the link the settings were read through, pointed at another list", Case::Link,
         [](const QString& f) { relink(f + "a.hpi", f + "other.hpd"); }, true, false},
        {"the link the settings were read through, as it was", Case::Link, [](const QString&) {},
         false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = tmp_path(QString("settings%1/").arg(++n));
        write_bytes(folder + "a.hpd", list_of("Mine"));
        write_bytes(folder + "other.hpd", "another list\r\n");
        // The name read and the name saved differ, so the checks below can tell freshly written
        // settings from the old file.
        FavListEntry entry;
        entry.list_name = "Read name";
        if (c.at_reading == Case::File) write_bytes(folder + "a.hpi", hpi_bytes(entry));
        // The settings lie in kept.txt and a.hpi only leads there, which lets the end of the row
        // check both the link and the file behind it.
        if (c.at_reading == Case::Link) {
            write_bytes(folder + "kept.txt", hpi_bytes(entry));
            ASSERT_TRUE(QFile::link("kept.txt", folder + "a.hpi"));
        }
        start_with_list(folder + "a.hpd");
        c.meanwhile(folder);
        // Changes list 1 in the store alone, after the files were touched. It is the same list
        // that list_no names in the saves below.
        doc.lists.edit_fav(1)->list_name = "Saved name";

        const ListWriteState state = ListWriteState::of(doc);
        const WriteResult first = write_list_file(folder + "a.hpd", tv(), {.list_no = 1}, state);
        if (c.asked) {
            ASSERT_EQ(first.status, Status::Unconfirmed);
            EXPECT_EQ(first.questions,
                      QStringList{"The file \"" + folder + "a.hpi\" is now a link to \"" + folder +
                                  "other.hpd\", not the file opened or saved here.\rReplace the "
                                  "link with the list's settings? \"" +
                                  folder + "other.hpd\" stays as it is."});
            EXPECT_EQ(read_bytes(folder + "other.hpd"), "another list\r\n");
            // Only the settings file is in question, yet the list file is not written either: both
            // wait for the one yes.
            EXPECT_EQ(read_bytes(folder + "a.hpd"), list_of("Mine"));
            ASSERT_EQ(
                write_list_file(folder + "a.hpd", tv(), {.list_no = 1, .confirmed = true}, state)
                    .status,
                Status::Written);
        } else {
            EXPECT_EQ(first.status, Status::Written);
        }
        EXPECT_EQ(read_bytes(folder + "other.hpd"), "another list\r\n");
        EXPECT_EQ(QFileInfo(folder + "a.hpi").isSymLink(), c.written_through);
        // The name is looked for on a line of its own. The read follows a link, so on its own this
        // check would pass for either outcome; the one before it tells link from file.
        EXPECT_TRUE(read_bytes(folder + "a.hpi").contains("\r\nSaved name\r\n"));
        if (c.written_through) {
            EXPECT_TRUE(read_bytes(folder + "kept.txt").contains("\r\nSaved name\r\n"));
        }
        // The save has to record the settings file it wrote, or the next save would ask about its
        // own result.
        EXPECT_FALSE(changed_on_disk(doc.files, folder + "a.hpi"));
    }
}

TEST_F(ListPlaceTest, AChangeOfTheFileNodeAloneAsksNothing) {
    struct Case {
        const char* what;
        std::function<void(const QString& list)> meanwhile;
    };
    const Case cases[] = {
        {"its rights set to what they were",
         [](const QString& l) {
             // The mask keeps the permission bits and drops the file type from st_mode. Setting
             // the same rights again still moves the node's change time, which is the point of
             // this row.
             struct stat st {};
             ASSERT_EQ(::stat(QFile::encodeName(l).constData(), &st), 0);
             ASSERT_EQ(::chmod(QFile::encodeName(l).constData(), st.st_mode & 07777), 0);
         }},
        {"a hard link made to it (a backup by links)",
         [](const QString& l) {
             // A second name for the same node raises its link count and moves its change time,
             // while bytes and modification time stay.
             ASSERT_EQ(::link(QFile::encodeName(l).constData(),
                              QFile::encodeName(l + ".backup").constData()),
                       0);
         }},
        {"its access time set",
         [](const QString& l) {
             // The first entry sets the access time to second 1000000; UTIME_OMIT in the second
             // leaves the modification time alone, so that it cannot be what raises a question.
             const struct timespec times[2] = {{1000000, 0}, {0, UTIME_OMIT}};
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(l).constData(), times, 0), 0);
         }},
        {"made read-only",
         [](const QString& l) { ASSERT_EQ(::chmod(QFile::encodeName(l).constData(), 0444), 0); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString list = tmp_path(QString("node%1/a.hpd").arg(++n));
        write_bytes(list, list_of("Mine"));
        start_with_list(list);
        // Apart in time from the read, so that the node's change time surely moves.
        ::usleep(20000);
        c.meanwhile(list);
        // Drops what was shown up to here, so that the count below covers the save alone.
        prompts.clear();
        // No yes is passed along, so a question would come back in the result and the save would
        // not go through. The read-only row is expected to save as well.
        const WriteResult r = write_hpd_file(doc, list, tv(), {.list_no = 1});
        // Not asked whether to overwrite: at most the write's own failure is told, once.
        EXPECT_TRUE(r.questions.isEmpty());
        EXPECT_LE(prompts.shown.size(), 1u);
        for (const QString& m : prompts.messages())
            EXPECT_FALSE(m.contains("was changed on disk")) << m.toStdString();
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        // The remembered state matches the disk only after a save that went through, hence the
        // condition.
        if (r.ok) {
            EXPECT_FALSE(changed_on_disk(doc.files, list));
        }
    }
    // The bytes are compared, not only the node: the same length and time with other bytes asks.
    const QString list = tmp_path("node-bytes/a.hpd");
    write_bytes(list, list_of("Mine"));
    start_with_list(list);
    ::usleep(20000);
    rewrite_in_place(list);
    // "Ours" in place of "Mine" leaves length and modification time equal, so the change has to be
    // found in the bytes. This is the counterpart to the rows above, where the node moved and the
    // bytes did not.
    EXPECT_EQ(disk_change(doc.files, list), DiskChange::Changed);
}

}  // namespace
