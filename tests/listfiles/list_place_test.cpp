// What is at a list's place when it is saved: the file read, or a link, a folder or another
// file put there since.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "list_file_fixture.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_state.h"
#include "listfiles/list_guard.h"

namespace {

using Status = WriteResult::Status;

using ListPlaceTest = ListFileTest;

QByteArray list_of(const QString& name) {
    using namespace sample_records;
    return (QStringList{kHeader1, kHeader2, conv(name), kCGroup, kCFreq}.join("\r\n") + "\r\n")
        .toLatin1();
}

// Rewrites a file where it lies, its length kept, and puts its modification time back.
void rewrite_in_place(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QDateTime modified = f.fileTime(QFileDevice::FileModificationTime);
    QByteArray bytes = f.readAll();
    bytes.replace("Mine", "Ours");
    f.seek(0);
    f.write(bytes);
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

void relink(const QString& link, const QString& to) {
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(to, link));
}

TEST_F(ListPlaceTest, ASaveAsksWhenThePlaceHoldsAnotherFileAndWritesThroughOnlyTheLinkItRead) {
    struct Case {
        const char* what;
        const char* opened;  // the path the list is read from
        std::function<void(const QString& folder)> meanwhile;
        // The question asked, or with refused the refusal, "<folder>" standing for the case's
        // folder; "" for none.
        QString said;
        bool refused = false;
        // After a yes: the opened path is still a link, which the file it led to took.
        bool written_through = false;
    };
    const QString link_question =
        "The file \"%1\" is now a link to \"%2\", not the file opened or saved here.\r"
        "Replace the link with the list? \"%2\" stays as it is.";
    const Case cases[] = {
        {"a link to another list put in the file's place", "a.hpd",
         [](const QString& f) { relink(f + "a.hpd", f + "other.hpd"); },
         link_question.arg("<folder>a.hpd", "<folder>other.hpd")},
        {"the link the list was read through, pointed at another list", "link.hpd",
         [](const QString& f) { relink(f + "link.hpd", "other.hpd"); },
         link_question.arg("<folder>link.hpd", "<folder>other.hpd")},
        {"a folder put in the file's place", "a.hpd",
         [](const QString& f) {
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
        const QString folder = tmp_path(QString("case%1/").arg(++n));
        write_bytes(folder + "a.hpd", list_of("Mine"));
        write_bytes(folder + "other.hpd", "another list\r\n");
        ASSERT_TRUE(QFile::link("a.hpd", folder + "link.hpd"));
        const QString opened = folder + c.opened;
        start_with_list(opened);
        c.meanwhile(folder);
        const auto files_now = [&] {
            QStringList now;
            for (const QString name : {"a.hpd", "link.hpd", "other.hpd"}) {
                const QFileInfo fi(folder + name);
                now << name + (fi.isSymLink() ? " -> " + fi.symLinkTarget() : QString()) +
                           (fi.isDir() ? " folder" : " " + read_bytes(folder + name));
            }
            return now;
        };
        const QStringList before = files_now();
        const QString said = QString(c.said).replace("<folder>", folder);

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
            if (c.refused) continue;
            ASSERT_EQ(
                write_list_file(opened, tv(), {.list_no = 1, .confirmed = true}, state).status,
                Status::Written);
        }
        const QByteArray saved = read_bytes(opened);
        EXPECT_TRUE(saved.contains("\tMine\t")) << saved.constData();
        EXPECT_EQ(QFileInfo(opened).isSymLink(), c.written_through);
        EXPECT_EQ(read_bytes(folder + "other.hpd"), "another list\r\n");
        // The saved file is the one the next save compares with.
        EXPECT_FALSE(changed_on_disk(doc.files, opened));
    }
}

}  // namespace
