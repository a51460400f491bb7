// The card steps without a window, on a card folder under the test's folder that the card
// locator finds, with a document of the test's own.

#include "card/card_transfer_step.h"

#include <gtest/gtest.h>

#include <QFile>

#include "card/card_write_lock.h"
#include "card/scanner_detection.h"
#include "card_fixture.h"
#include "core/list_settings.h"
#include "listfiles/fav_lists.h"
#include "listfiles/hpd_writer.h"
#include "store/list_tables.h"
#include "store/store_state.h"
#include "support/test_sessions.h"

namespace {

// Gives the tests a card folder that detect_scanner found, so the steps get the paths that
// detection reports. The tests hand doc, folder and lock_held to the card steps and then look at
// the files, the document and the prompts.
class TransferStepTest : public CardDocumentTest {
  protected:
    void SetUp() override {
        CardDocumentTest::SetUp();
        use_session_folder();
        volumes.roots = {card("card", kInfo536)};
        DetectionRequest request;
        request.candidates = card_candidates(sessions->card, settings_store());
        request.data_folder = doc.settings.data_folder;
        const DetectionResult found = detect_scanner(request, settings_store());
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs with an empty folder path.
        ASSERT_TRUE(found.found);
        folder = found.card_folder;
        QDir().mkpath(lists(folder));
    }

    // An open list of the document, read from a fixture.
    int open_list(const QString& fixture) {
        // The fixture is copied to pc/ first, so the list is read from a place outside the card
        // folder. The number returned is the one doc.lists.fav and edit_fav take.
        return laad_file(doc,
                         copy_fixture(fixture, tmp_path("pc/" + QFileInfo(fixture).fileName())));
    }
    QString index_text() const { return QString::fromLatin1(read_bytes(card_index_path(folder))); }
    // Fills in the key, the name and the file only. The key comes from the number in the file
    // name, so f_000009.hpd gives the key of list 9.
    static CardListRow row_for(const QString& file, const QString& name) {
        CardListRow row;
        row.key = card_list_key(list_number_of_file(file));
        row.columns[CardColumn::kName] = name;
        row.columns[CardColumn::kFile] = file;
        return row;
    }

    QString folder;
    // Handed to the steps that write or clear files on the card; the tests that look at it
    // afterwards expect false, so a step may not leave it set.
    bool lock_held = false;
};

TEST_F(TransferStepTest, TheIndexIsTheRowsWithTheWaitingLinesNoRowReplaces) {
    const IndexNow now{QString(),
                       {{card_list_key(2), "F-List\tTwo waiting\tf_000002.hpd"},
                        {card_list_key(3), "F-List\tThree waiting\tf_000003.hpd"}}};
    QStringList order;
    const CardStepReport r = write_index_from_rows(
        lock_held, card_index_path(folder),
        {[&] {
             order << "catch up";
             return now;
         },
         [&] {
             order << "rows";
             // The keys beside the lines say which lists these rows stand for. Key 2 is among
             // them, so the waiting line of list 2 gives way to the row; list 3 has no row and
             // keeps its waiting line.
             return IndexFromRows{{"header", "F-List\tTwo\tf_000002.hpd"}, {card_list_key(2)}};
         },
         [&] {
             order << "first";
             return CardStepReport{};
         }});
    EXPECT_TRUE(r.ok);
    // The callback handed over last runs first: the work that has to come before the index is
    // done, then the index is caught up, and only then are the rows asked for.
    EXPECT_EQ(order, QStringList({"first", "catch up", "rows"}));
    EXPECT_TRUE(index_text().contains("F-List\tTwo\tf_000002.hpd"));
    EXPECT_FALSE(index_text().contains("Two waiting"));
    EXPECT_TRUE(index_text().contains("Three waiting"));
    EXPECT_FALSE(lock_held);
}

TEST_F(TransferStepTest, AStepEndsWhereItsReportIsNotOk) {
    // A failed first report comes back with its own status and message. A refused index turns into
    // a question, and a No ends the step with the refusal as its status: "far too large" becomes
    // "Error: far too large."
    struct Case {
        const char* name;
        CardStepReport first;
        QString refused;
        std::optional<MsgAnswer> answer;  // to the question about a refused index
        bool ok;
        QString status;
        QString message;
    } cases[] = {
        {"the list before it failed",
         {false, "Error: list", "told"},
         "",
         {},
         false,
         "Error: list",
         "told"},
        {"a refused index kept",
         {},
         "far too large",
         MsgAnswer::No,
         false,
         "Error: far too large.",
         ""},
        {"a refused index replaced", {}, "far too large", MsgAnswer::Yes, true, "", ""},
        {"nothing in the way", {}, "", {}, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(card_index_path(folder));
        if (c.answer) prompts.answer(*c.answer);
        const CardStepReport r = write_index_from_rows(lock_held, card_index_path(folder),
                                                       {[&] {
                                                            return IndexNow{c.refused, {}};
                                                        },
                                                        [] {
                                                            return IndexFromRows{{"header"}, {}};
                                                        },
                                                        [&] { return c.first; }});
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.message, c.message);
        // The index file exists exactly when the step reports ok, so a step that ended early has
        // put nothing in its place.
        EXPECT_EQ(QFileInfo::exists(card_index_path(folder)), c.ok);
    }
    // With no path the step has to report not ok before it turns to its callbacks, which are left
    // empty here.
    EXPECT_EQ(write_index_from_rows(lock_held, QString(), {}).ok, false);
}

TEST_F(TransferStepTest, TheStoreSavedOnTheCardLeavesTheUnsavedStateAlone) {
    open_list("card/list_a.hpd");
    // The mark is set by hand, so that a save to the card which cleared it would show in the
    // checks below.
    doc.settings.unsaved_changes = 1;
    const QString path = lists(folder) + "/f_000009.hpd";
    const StoreSave saved = save_store_to_card(doc, path, {.card_copy = true}, "Nine");
    EXPECT_TRUE(saved.report.ok) << saved.report.message.toStdString();
    EXPECT_FALSE(saved.declined);
    EXPECT_TRUE(QString::fromLatin1(read_bytes(path)).contains("County Fire"));
    EXPECT_EQ(doc.settings.unsaved_changes, 1);

    // A plain file stands where the path needs a folder, so the write fails for the superuser too,
    // whom a folder without write permission would not stop.
    write_bytes(tmp_path("blocker"), "a file where the folder should be");
    const QString blocked = tmp_path("blocker/f_000010.hpd");
    const StoreSave failed = save_store_to_card(doc, blocked, {.card_copy = true}, "Ten");
    EXPECT_FALSE(failed.report.ok);
    EXPECT_FALSE(failed.declined);
    EXPECT_TRUE(
        failed.report.message.startsWith("The list \"Ten\" was not written to the card as " +
                                         QDir::toNativeSeparators(blocked) + ": "))
        << failed.report.message.toStdString();
    EXPECT_EQ(failed.report.status, "Error: " + failed.report.message);
    EXPECT_EQ(doc.settings.unsaved_changes, 1);
}

TEST_F(TransferStepTest, ListsOfTheCardBecomeOpenListsAndTheRestIsTold) {
    put_list(folder, "f_000001.hpd");
    const QList<CardListRow> rows = {row_for("f_000001.hpd", "One"),
                                     row_for("f_000009.hpd", "Missing"),
                                     row_for("../f_000002.hpd", "Outside")};
    QStringList told;
    const ListsRead read = read_card_lists(
        doc, folder, rows, [&](const QString& file) { told << file; }, [] { return true; });
    EXPECT_FALSE(read.stopped);
    ASSERT_EQ(read.lists.size(), 1);
    EXPECT_EQ(doc.lists.fav(read.lists[0]).card_path, lists(folder) + "/f_000001.hpd");
    EXPECT_EQ(read.failed, QStringList({"f_000009.hpd", "../f_000002.hpd"}));
    // The missing file is announced before its reading fails, while the name with "../" is turned
    // down without being announced. Both end up among the failed ones.
    EXPECT_EQ(told, QStringList({"f_000001.hpd", "f_000009.hpd"}));
    EXPECT_FALSE(doc.store.tv_data.roots().empty());

    // The last callback answers whether to go on. After a false no list comes back, and stopped
    // tells this apart from a card whose lists all failed.
    const ListsRead stopped = read_card_lists(doc, folder, rows, {}, [] { return false; });
    EXPECT_TRUE(stopped.stopped);
    EXPECT_TRUE(stopped.lists.isEmpty());
}

TEST_F(TransferStepTest, ANewListsNumberIsClaimedWhereNoFileHoldsIt) {
    // Another program's file holds number 3, which no reading of the window knew of.
    put_list(folder, "f_000003.hpd");
    // Collects the numbers that turned out to be occupied, so that later claims with the same set
    // pass them over.
    QSet<int> spent;
    // Numbers 1 and 2 count as held. The claim therefore tries 3, meets the file there, notes 3 as
    // spent and settles on 4.
    const auto taken = [](int n) { return n <= 2; };
    const auto yes = [](const QString&, bool* asked) {
        *asked = false;
        return true;
    };
    const ListClaim claim = claim_new_list_file(doc, folder, "New", spent, taken, yes);
    ASSERT_TRUE(claim.file);
    EXPECT_EQ(claim.file->number, 4);
    EXPECT_EQ(claim.file->file, "f_000004.hpd");
    EXPECT_EQ(read_bytes(claim.file->path), QByteArray());
    EXPECT_EQ(spent, QSet<int>({3}));
    EXPECT_TRUE(claim.failure.isEmpty());

    const ListClaim declined = claim_new_list_file(doc, folder, "New", spent, taken,
                                                   [](const QString&, bool*) { return false; });
    EXPECT_FALSE(declined.file);
    EXPECT_TRUE(declined.failure.isEmpty());
    // Numbers 1 and 2 are taken, 3 is spent and 4 has its file by now, so f_000005.hpd is what
    // would appear if the claim went on after the refusal.
    EXPECT_FALSE(QFileInfo::exists(lists(folder) + "/f_000005.hpd"));

    const ListClaim full = claim_new_list_file(
        doc, folder, "New", spent, [](int) { return true; }, yes);
    EXPECT_FALSE(full.file);
    EXPECT_EQ(full.failure, "New: " + kNoFreeNumber);
}

TEST_F(TransferStepTest, AServiceListTakesTheFirstFreeNumber) {
    write_bytes(tmp_path("service.hpd"), "service search");
    // The last argument makes the file name from the number found: 1 to 5 are taken, so 6 gives
    // f_000006.hpd.
    const ServiceListCopy copied = copy_service_list(
        tmp_path("service.hpd"), folder, [](int n) { return n <= 5; }, new_list_file_name);
    EXPECT_TRUE(copied.report.ok);
    EXPECT_EQ(copied.number, 6);
    EXPECT_EQ(copied.file, "f_000006.hpd");
    EXPECT_EQ(read_bytes(copied.path), "service search");

    const ServiceListCopy full = copy_service_list(
        tmp_path("service.hpd"), folder, [](int) { return true; }, new_list_file_name);
    EXPECT_FALSE(full.report.ok);
    // Having no free number leaves the status empty and speaks through the message alone, unlike
    // the missing source below, whose status begins with "Error: ".
    EXPECT_EQ(full.report.status, "");
    EXPECT_EQ(full.report.message, kNoFreeNumber);

    const ServiceListCopy missing = copy_service_list(
        tmp_path("none.hpd"), folder, [](int n) { return n <= 6; }, new_list_file_name);
    EXPECT_FALSE(missing.report.ok);
    EXPECT_TRUE(missing.report.status.startsWith("Error: ")) << missing.report.status.toStdString();
    EXPECT_FALSE(QFileInfo::exists(lists(folder) + "/f_000007.hpd"));
}

TEST_F(TransferStepTest, TheStoreIsEmptiedOnlyWithoutUnsavedWorkOrOnYes) {
    // The cases share one document and depend on their order: the list opened by the second case
    // stays open for the rest, so the empty store has to come first.
    struct Case {
        const char* name;
        bool list_open;
        int unsaved;
        std::optional<MsgAnswer> answer;
        bool may;
    } cases[] = {
        {"empty store", false, 1, {}, true},
        {"saved work", true, 0, {}, true},
        {"unsaved work, yes", true, 1, MsgAnswer::Yes, true},
        {"unsaved work, no", true, 1, MsgAnswer::No, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        if (c.list_open && doc.store.tv_data.roots().empty()) open_list("card/list_a.hpd");
        doc.settings.unsaved_changes = c.unsaved;
        if (c.answer) prompts.answer(*c.answer);
        EXPECT_EQ(may_empty_store(doc), c.may);
        // The question appears exactly where an answer was queued; an empty store and saved work
        // are let go without asking.
        EXPECT_EQ(prompts.messages().size(), c.answer ? 1 : 0);
    }
}

TEST_F(TransferStepTest, AnUploadNotesWhatItWroteAndWhatItCreated) {
    const int entry = open_list("card/list_a.hpd");
    doc.settings.unsaved_changes = 1;
    struct Case {
        const char* name;
        QString file;
        std::optional<int> number;
        QStringList indexed;
        bool created;
    } cases[] = {
        {"a new number no line names", "f_000005.hpd", 5, {}, true},
        {"a new number a waiting line names", "f_000006.hpd", 6, {"F_000006.HPD"}, false},
        {"a file replaced", "f_000001.hpd", {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UploadRun run;
        run.unsaved = 1;
        const UploadTarget target{entry,    "Alpha", c.file, lists(folder) + "/" + c.file,
                                  c.number, false};
        EXPECT_EQ(write_upload_list(doc, run, target, c.indexed, {}), UploadWrite::Written);
        EXPECT_EQ(run.written, 1);
        EXPECT_TRUE(run.failures.isEmpty());
        EXPECT_TRUE(QString::fromLatin1(read_bytes(target.path)).contains("County Fire"));
        // Files in created may be taken off the card again. A replaced file is not among them, nor
        // is one the index already names, and names match in any letter case: F_000006.HPD covers
        // f_000006.hpd.
        EXPECT_EQ(run.created.size(), c.created ? 1 : 0);
        if (c.created) {
            EXPECT_EQ(run.created[0].row_key, card_list_key(*c.number));
        }
        EXPECT_EQ(doc.settings.unsaved_changes, 1);
    }

    UploadRun run;
    write_bytes(tmp_path("blocker"), "a file where the folder should be");
    const UploadTarget blocked{entry, "Alpha", "f_000007.hpd", tmp_path("blocker/f_000007.hpd"),
                               7,     false};
    EXPECT_EQ(write_upload_list(doc, run, blocked, {}, {}), UploadWrite::NotWritten);
    // A number whose file could not be written is spent, so that no later list of the run is given
    // 7.
    EXPECT_EQ(run.spent, QSet<int>({7}));
    ASSERT_EQ(run.failures.size(), 1);
    EXPECT_TRUE(run.failures[0].contains("f_000007.hpd")) << run.failures[0].toStdString();
    const UploadTarget gone{entry, "Alpha", "f_000008.hpd", lists(folder) + "/f_000008.hpd",
                            8,     false};
    EXPECT_EQ(write_upload_list(doc, run, gone, {}, [] { return false; }), UploadWrite::Stopped);
}

TEST_F(TransferStepTest, TheFilesARunCreatedGoWhenTheIndexCouldNotNameThem) {
    const int entry = open_list("card/list_a.hpd");
    doc.lists.edit_fav(entry)->card_path = "old path";
    put_list(folder, "f_000005.hpd");
    // Both records belong to the same entry, but only f_000005.hpd is on the card, so only that
    // one can be removed and returned.
    const QList<CreatedListFile> created = {
        {lists(folder) + "/f_000005.hpd", "f_000005.hpd", card_list_key(5), entry, "old path"},
        {lists(folder) + "/f_000006.hpd", "f_000006.hpd", card_list_key(6), entry, "older"}};
    doc.lists.edit_fav(entry)->card_path = lists(folder) + "/f_000005.hpd";
    const QList<CreatedListFile> removed = take_back_created(doc, created, lists(folder));
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0].file, "f_000005.hpd");
    EXPECT_FALSE(QFileInfo::exists(lists(folder) + "/f_000005.hpd"));
    // The path goes back to the one kept in the record of the removed file. Had the other record
    // been applied after it, "older" would stand here.
    EXPECT_EQ(doc.lists.fav(entry).card_path, "old path");

    // The status joins the failures with "; " and the message joins them with "\r". The sentence
    // about removed files needs an index failure, although the same removed list is passed in each
    // case, and an index failure alone leaves the status empty.
    struct Case {
        const char* name;
        QStringList failures;
        QString index_failure;
        QString status;
        QString message;
    } cases[] = {
        {"a list not written", {"A: why"}, "", "Error: A: why", "A: why"},
        {"two lists and the index",
         {"A: why", "B: why"},
         "Error: index",
         "Error: A: why; B: why; Error: index",
         "A: why\rB: why\rError: index\rThe new list files were removed from the card again: "
         "f_000005.hpd."},
        {"only the index",
         {},
         "Error: index",
         "",
         "Error: index\rThe new list files were removed from the card again: f_000005.hpd."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UploadRun run;
        run.failures = c.failures;
        const CardStepReport r = upload_run_report(run, c.index_failure, removed);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.message, c.message);
    }
}

TEST_F(TransferStepTest, AReadingClearsWhatACutWriteLeftAndSaysSo) {
    put_list(folder, "f_000001.hpd");
    write_bytes(lists(folder) + "/f_000002.hpd", "");  // claimed, and no line names it
    write_bytes(lists(folder) + "/f_000003.hpd", "");  // claimed, and a line names it
    // Being empty is not enough to be cleared: f_000003.hpd is empty too, but the names passed
    // here cover it, so only f_000002.hpd goes.
    const QStringList cleared = clear_cut_writes_unless_busy(
        lock_held, lists(folder), {"f_000001.hpd", "f_000003.hpd"}, is_numbered_list_file);
    EXPECT_EQ(cleared, QStringList({"f_000002.hpd"}));
    EXPECT_FALSE(QFileInfo::exists(lists(folder) + "/f_000002.hpd"));
    EXPECT_TRUE(QFileInfo::exists(lists(folder) + "/f_000003.hpd"));
    EXPECT_TRUE(QFileInfo::exists(lists(folder) + "/f_000001.hpd"));
    EXPECT_TRUE(clear_cut_writes_unless_busy(lock_held, QString(), {}, {}).isEmpty());
    EXPECT_FALSE(lock_held);

    // The parts come in a fixed order: the refusal with a space before it and a full stop after
    // it, then the text on what was passed over as it is, then the cleared files. With nothing to
    // tell, the result is empty.
    struct Case {
        const char* name;
        QString refused;
        QString passed_over;
        QStringList cleared;
        QString notes;
    } cases[] = {
        {"nothing", "", "", {}, ""},
        {"refused", "far too large", "", {}, " far too large."},
        {"all three",
         "far too large",
         " Passed over.",
         {"f_000002.hpd"},
         " far too large. Passed over." + cut_writes_cleared_text({"f_000002.hpd"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reading_notes(c.refused, c.passed_over, c.cleared), c.notes);
    }
}

}  // namespace
