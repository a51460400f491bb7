// Two instances of the program save one list at one moment: two real processes, let go
// together.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "list_file_fixture.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/hpi_file.h"
#include "listfiles/list_document.h"
#include "platform/text_file.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "support/process_race.h"

namespace {

using ConcurrentSaveTest = ListFileTest;

// What a save ended in, as a child tells it: "written", or "asked: " and the questions.
QByteArray told(const WriteResult& r) {
    switch (r.status) {
        case WriteResult::Status::Written:
            return "written";
        case WriteResult::Status::Unconfirmed:
            return "asked: " + r.questions.join(u'|').toUtf8();
        default:
            return "other: " + r.message.toUtf8();
    }
}

TEST_F(ConcurrentSaveTest, OfTwoSavesAtOneMomentTheSecondFindsTheFirstOnesFileAndAsks) {
    using namespace sample_records;
    const QString path = list_file("both.hpd", {kHeader1, kHeader2, conv("Mine"), kCGroup, kCFreq});
    const QByteArray original = read_bytes(path);
    // The second finds the first's list or its companion changed, whichever of the two its
    // check reaches after the first's write (both are the first's files).
    const auto question = [](const QString& file) {
        return "asked: The file \"" + file +
               "\" was changed on disk since it was opened or saved here.\r"
               "Overwrite it?";
    };
    const QStringList questions{question(path), question(hpi_path(path))};
    const char* const names[] = {"First", "Second"};
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        write_bytes(path, original);
        start_with_list(path);
        const std::array<QString, 2> ended =
            race_two_children([&](int i, const std::function<void()>& ready) {
                set_record_field(tv(), sys_key(1), names[i], system_field::kName);
                ready();
                return told(write_list_file(path, tv(), {.list_no = 1}, ListWriteState::of(doc)));
            });
        const int saved = ended[0] == "written" ? 0 : 1;
        EXPECT_EQ(ended[saved], "written");
        EXPECT_TRUE(questions.contains(ended[1 - saved])) << ended[1 - saved].toStdString();
        EXPECT_TRUE(read_bytes(path).contains(QByteArray("\t") + names[saved] + "\t"));
    }
}

TEST_F(ConcurrentSaveTest, AFileHeldByAnotherProgramIsToldAfterAShortWaitInWhichTheWindowDraws) {
    using namespace sample_records;
    const QString path = list_file("held.hpd", {kHeader1, kHeader2, conv("Mine"), kCGroup, kCFreq});
    const QByteArray original = read_bytes(path);
    start_with_list(path);
    set_record_field(tv(), sys_key(1), "Ours", system_field::kName);
    // Another program holds the file's lock and keeps it.
    const int held = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const QString waiting = "Waiting for another program to finish saving \"" + path + "\"...";
    int drawn_while_waiting = 0;
    sink.on_yield = [&] {
        if (sink.status.value(sink.status.size() - 1) == waiting) ++drawn_while_waiting;
    };
    const WriteResult r = write_list_file(path, tv(), {.list_no = 1}, ListWriteState::of(doc));
    sink.on_yield = nullptr;
    ::close(held);
    EXPECT_EQ(r.status, WriteResult::Status::Failed);
    EXPECT_EQ(r.message, "The file \"" + path +
                             "\" is being saved by another program.\rThe favorites list \"" +
                             doc.lists.fav(1).list_name +
                             "\" was not saved; the file is as that program leaves it. Save "
                             "again once it is done.");
    EXPECT_GT(drawn_while_waiting, 1);
    EXPECT_LE(list_lock_wait_ms(), 3000);
    EXPECT_EQ(read_bytes(path), original);
    // Once it is let go, the save goes through.
    EXPECT_EQ(write_list_file(path, tv(), {.list_no = 1}, ListWriteState::of(doc)).status,
              WriteResult::Status::Written);
}

}  // namespace
