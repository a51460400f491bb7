/*
 * Checks how a Sentinel export, a zip archive named .hpe, is unpacked and its .hpd files opened as
 * lists. The helpers write archives through libarchive with entry names left as given, read the
 * names back, and list the files found on disk. Most tests answer the file dialog, run
 * file_convert_sentinel_export and then look at the messages, the list table, the tree and the
 * temp folder, while one calls unpack_archive itself. Each accepted export gets a numbered folder
 * of its own, hpe_1 and then hpe_2, and an archive that cannot be read to its end must leave no
 * files behind.
 */
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <vector>

#include "list_file_fixture.h"
#include "listfiles/archive_unpack.h"
#include "listfiles/file_menu.h"
#include "listfiles/list_document.h"
#include "store/list_tables.h"

namespace {

// A plain file unless type says otherwise. Data counts for plain files only, and link for symbolic
// links only.
struct ZipEntry {
    QString name;
    QByteArray data;
    unsigned type = AE_IFREG;
    QString link{};  // the target of a symbolic link
};

// Writes a zip archive of entries, in order and with their names exactly as given.
void write_zip(const QString& path, const std::vector<ZipEntry>& entries) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    archive* a = archive_write_new();
    // The ASSERT macros return from the function they stand in, so this helper has to be void, and
    // a failure here ends the helper while the calling test runs on.
    ASSERT_EQ(archive_write_set_format_zip(a), ARCHIVE_OK);
    ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const ZipEntry& z : entries) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, z.name.toUtf8().constData());
        archive_entry_set_filetype(e, z.type);
        archive_entry_set_perm(e, z.type == AE_IFDIR ? 0755 : 0644);
        if (z.type == AE_IFLNK) archive_entry_set_symlink(e, z.link.toUtf8().constData());
        // The size goes into the entry before its header is written and must match the bytes that
        // follow; folders and links have none.
        archive_entry_set_size(e, z.type == AE_IFREG ? z.data.size() : 0);
        ASSERT_EQ(archive_write_header(a, e), ARCHIVE_OK) << z.name.toStdString();
        if (z.type == AE_IFREG) {
            ASSERT_EQ(archive_write_data(a, z.data.constData(), z.data.size()), z.data.size());
        }
        archive_entry_free(e);
    }
    ASSERT_EQ(archive_write_close(a), ARCHIVE_OK);
    archive_write_free(a);
}

// The names of an archive's entries as a reader sees them.
QStringList zip_names(const QString& path) {
    QStringList names;
    archive* a = archive_read_new();
    archive_read_support_format_zip(a);
    // An archive that cannot be opened gives an empty list of names.
    if (archive_read_open_filename(a, QFile::encodeName(path).constData(), 4096) == ARCHIVE_OK) {
        archive_entry* e = nullptr;
        while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
            // The entry belongs to the reader and is used again for the next header, so the name
            // is copied out at once.
            names << QString::fromUtf8(archive_entry_pathname(e));
            archive_read_data_skip(a);
        }
    }
    archive_read_free(a);
    return names;
}

// Every file below folder, relative to it.
QStringList files_below(const QString& folder) {
    QStringList out;
    const QDir root(folder);
    // A std::function, because the walk has to call itself by name. A link is listed as a file and
    // not followed, so the walk cannot leave the folder or run in circles, and a link left by the
    // unpacking shows up in the result.
    std::function<void(const QString&)> walk = [&](const QString& dir) {
        for (const QFileInfo& f :
             QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
            if (f.isDir() && !f.isSymLink())
                walk(f.absoluteFilePath());
            else
                out << root.relativeFilePath(f.absoluteFilePath());
    };
    walk(folder);
    // Folder listings of several levels are put into one order, so the tests can compare whole
    // lists.
    out.sort();
    return out;
}

class SentinelExportTest : public ListFileTest {
  protected:
    // The base set-up runs first, so that the hooks set here are the ones in force. Both hooks
    // write into the same list of calls, which lets a test check their order as well as their
    // number.
    void SetUp() override {
        ListFileTest::SetUp();
        StoreHooks& h = doc.store.hooks;
        h.commit = [this] { calls << "commit"; };
        h.create_browser_tree = [this](const QString&) { calls << "browser"; };
        list = fixture_bytes("listfiles/round_trip.hpd");
    }

    // The archive is always written to the same path, so a second call in one test replaces the
    // first archive.
    QString export_file(const std::vector<ZipEntry>& entries) {
        const QString path = tmp_path("exports/export.hpe");
        write_zip(path, entries);
        return path;
    }
    QString unpacked(const QString& name) const { return tmp_path("temp/" + name); }

    QByteArray list;
    QStringList calls;
};

TEST_F(SentinelExportTest, ItsListFilesOpenAsListsInNameOrder) {
    // The entries are given with b before a, so opening a as list 1 shows that the names decide
    // the order and not the archive. The text file is unpacked with them but takes no list number.
    const QString hpe = export_file({{"b.hpd", list}, {"a.hpd", list}, {"notes.txt", "x"}});
    prompts.answer_file(hpe);
    file_convert_sentinel_export(doc);

    ASSERT_EQ(prompts.shown.size(), 1u);
    const FileDialogRequest& dialog = prompts.shown[0].file;
    EXPECT_EQ(dialog.mode, FileDialogRequest::Mode::Open);
    EXPECT_EQ(dialog.filters, (QList<QPair<QString, QString>>{{"HPE Sentinel ", "*.hpe"}}));
    EXPECT_EQ(prompts.messages(), QStringList{});
    EXPECT_EQ(sink.files, QStringList{hpe});

    // The fixture list brings two systems, so two lists make 4 roots, and opening the same export
    // once more makes 8.
    EXPECT_EQ(tv().roots().size(), 4u);
    EXPECT_EQ(doc.lists.fav(1).path, unpacked("hpe_1/a.hpd"));
    EXPECT_EQ(doc.lists.fav(2).path, unpacked("hpe_1/b.hpd"));
    EXPECT_FALSE(doc.lists.list_in_use(3));
    EXPECT_EQ(read_bytes(unpacked("hpe_1/a.hpd")), list);
    EXPECT_EQ(files_below(unpacked("hpe_1")), (QStringList{"a.hpd", "b.hpd", "notes.txt"}));
    // The editors are committed before the store changes; the browser is built once.
    EXPECT_EQ(calls, (QStringList{"commit", "browser"}));
    EXPECT_EQ(sink.caption.last(), "Zorm536PRO - file: " + unpacked("hpe_1/b.hpd"));

    // The same export again unpacks elsewhere, so its lists are not taken for the open ones.
    prompts.answer_file(hpe);
    file_convert_sentinel_export(doc);
    EXPECT_EQ(prompts.messages(), QStringList{});
    EXPECT_EQ(tv().roots().size(), 8u);
    EXPECT_EQ(doc.lists.fav(3).path, unpacked("hpe_2/a.hpd"));
    EXPECT_EQ(doc.lists.fav(4).path, unpacked("hpe_2/b.hpd"));
}

TEST_F(SentinelExportTest, AnEarlierListReadIncompleteIsNotHiddenByALaterWholeOne) {
    using namespace sample_records;
    // One department more than a system holds.
    QStringList lines{kHeader1, kHeader2, conv("Big")};
    // Each pass adds a department and one frequency below it, so a department that does not fit
    // costs two records.
    for (int g = 0; g <= doc.settings.max_groups + 1; ++g) lines << kCGroup << kCFreq;
    QByteArray big;
    for (const QString& l : lines) big += l.toLatin1() + "\r\n";
    prompts.answer_file(export_file({{"a.hpd", big}, {"b.hpd", list}}));
    prompts.answer(MsgAnswer::Ok);
    file_convert_sentinel_export(doc);
    // The two records are the department over the limit and its frequency.
    EXPECT_EQ(doc.lists.load_gap(1).records, 2);
    // b.hpd is read whole after a.hpd, and the last text in both places must still tell of the gap
    // in a.hpd.
    EXPECT_EQ(sink.panel.last(), "Load incomplete: 2 records not loaded.");
    EXPECT_EQ(sink.status.last(), "Load incomplete: 2 records not loaded.");
}

TEST_F(SentinelExportTest, ListFilesInFoldersOfTheArchiveOpenToo) {
    // The ending is matched whatever its case, and a backslash counts as a folder separator:
    // ".\south\x.hpd" is unpacked as south/x.hpd.
    prompts.answer_file(export_file(
        {{"lists/", {}, AE_IFDIR}, {"lists/north.HPD", list}, {".\\south\\x.hpd", list}}));
    file_convert_sentinel_export(doc);
    EXPECT_EQ(prompts.messages(), QStringList{});
    EXPECT_EQ(doc.lists.fav(1).path, unpacked("hpe_1/lists/north.HPD"));
    EXPECT_EQ(doc.lists.fav(2).path, unpacked("hpe_1/south/x.hpd"));
    EXPECT_EQ(tv().roots().size(), 4u);
}

TEST_F(SentinelExportTest, EntriesLeadingOutsideTheFolderAreRefusedWithOneMessage) {
    const QString outside = tmp_path("outside");
    QDir().mkpath(outside);
    const QString hpe = export_file({
        {"../evil.hpd", list},
        {outside + "/absolute.hpd", list},
        {"good.hpd", list},
        // A link to a folder outside, then a file through the link.
        {"way", {}, AE_IFLNK, outside},
        {"way/through.hpd", list},
    });
    // Makes sure the archive really holds the names that lead outside; had they been tidied on
    // writing, the checks below would pass without testing anything.
    ASSERT_EQ(zip_names(hpe).mid(0, 2), (QStringList{"../evil.hpd", outside + "/absolute.hpd"}));
    prompts.answer_file(hpe);
    file_convert_sentinel_export(doc);

    ASSERT_EQ(prompts.messages().size(), 1);
    // Only the message's first line is compared. The three entries refused are the two paths
    // leading outside and the link itself.
    EXPECT_EQ(prompts.messages()[0].section(u'\r', 0, 0),
              "Entries not unpacked from " + hpe + ": 3");
    EXPECT_EQ(files_below(outside), QStringList{});
    // "../evil.hpd" starts from hpe_1, so it would have landed beside that folder in temp.
    EXPECT_FALSE(QFile::exists(unpacked("evil.hpd")));
    // The link was refused and never made, so way becomes an ordinary folder and through.hpd stays
    // inside hpe_1, which is why it is not among the refused.
    EXPECT_EQ(files_below(unpacked("hpe_1")), (QStringList{"good.hpd", "way/through.hpd"}));
    EXPECT_FALSE(QFileInfo(unpacked("hpe_1/way")).isSymLink());
    // What stayed inside is read as usual.
    EXPECT_EQ(doc.lists.fav(1).path, unpacked("hpe_1/good.hpd"));
    EXPECT_EQ(doc.lists.fav(2).path, unpacked("hpe_1/way/through.hpd"));
}

TEST_F(SentinelExportTest, NamesUnsafeOnAnySystemAreRefused) {
    const QString target = tmp_path("temp/t");
    const QString hpe = export_file({
        {"..\\up.hpd", list},
        {"a/../../up2.hpd", list},
        {"C:/drive.hpd", list},
        {"c:drive2.hpd", list},
        {"//server/share/unc.hpd", list},
        {"ok.hpd", list},
    });
    // Called without the menu command, so that the count of refused entries and the paths of the
    // unpacked files can be read directly.
    const UnpackResult r = unpack_archive(hpe, target);
    EXPECT_EQ(r.status, UnpackResult::Status::Ok);
    // Refused are the backslash form of a parent folder, a path that climbs out after first going
    // down, both forms with a drive letter and the network path. Drive letters and backslashes are
    // refused here although they are legal in file names on Unix.
    EXPECT_EQ(r.refused, 5);
    EXPECT_EQ(r.files, QStringList{target + "/ok.hpd"});
    EXPECT_EQ(files_below(tmp_path("temp")), QStringList{"t/ok.hpd"});
}

TEST_F(SentinelExportTest, AFileThatIsNoArchiveLoadsNothing) {
    // A list file given the export's name is the likeliest mistake.
    const QString path = tmp_path("exports/list.hpe");
    write_bytes(path, list);
    prompts.answer_file(path);
    file_convert_sentinel_export(doc);
    EXPECT_EQ(prompts.messages(), QStringList{"This is not a valid Sentinel export file: " + path});
    EXPECT_TRUE(tv().empty());
    EXPECT_FALSE(doc.lists.list_in_use(1));
    // Only the browser build is ruled out; whether the editors were committed first is left open.
    EXPECT_FALSE(calls.contains("browser"));
    EXPECT_EQ(files_below(tmp_path("temp")), QStringList{});
}

TEST_F(SentinelExportTest, AnArchiveDamagedPartWayLoadsNothing) {
    const QString whole = export_file({{"a.hpd", list}, {"b.hpd", list}});
    const QByteArray bytes = read_bytes(whole);
    // Cut inside the second entry's data, well before the archive's directory at its end.
    const qsizetype second = bytes.indexOf("PK\x03\x04", 4);
    // The search starts at 4 to pass over the first entry's own signature, so this is the start of
    // the second entry.
    ASSERT_GT(second, 0);
    // Guards the cut below: 100 bytes into the second entry must still lie before the archive's
    // directory, or the damage would be of another kind.
    ASSERT_LT(second + 100, bytes.indexOf("PK\x01\x02"));
    const QString path = tmp_path("exports/cut.hpe");
    // The first entry is whole in the cut file, yet its list must not be opened and its unpacked
    // file must be gone afterwards.
    write_bytes(path, bytes.left(second + 100));
    prompts.answer_file(path);
    file_convert_sentinel_export(doc);
    EXPECT_EQ(prompts.messages(), QStringList{"This is not a valid Sentinel export file: " + path});
    EXPECT_TRUE(tv().empty());
    EXPECT_FALSE(doc.lists.list_in_use(1));
    EXPECT_EQ(files_below(tmp_path("temp")), QStringList{});
}

TEST_F(SentinelExportTest, AnArchiveWithoutListFilesLoadsNothing) {
    // A sound zip archive, but with no .hpd file in it, gets the same message as a file that is no
    // archive.
    const QString hpe = export_file({{"notes.txt", "x"}});
    prompts.answer_file(hpe);
    file_convert_sentinel_export(doc);
    EXPECT_EQ(prompts.messages(), QStringList{"This is not a valid Sentinel export file: " + hpe});
    EXPECT_TRUE(tv().empty());
}

TEST_F(SentinelExportTest, CancelDoesNothing) {
    // An empty answer stands for a cancelled dialog; not even the commit hook may be called after
    // it.
    prompts.answer_file("");
    file_convert_sentinel_export(doc);
    EXPECT_EQ(prompts.messages(), QStringList{});
    EXPECT_EQ(calls, QStringList{});
    EXPECT_TRUE(sink.files.isEmpty());
    EXPECT_TRUE(tv().empty());
    EXPECT_EQ(files_below(tmp_path("temp")), QStringList{});
    // files_below names files only, so this second look is needed to show that no empty hpe_1
    // folder was made either.
    EXPECT_EQ(QDir(tmp_path("temp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{});
}

}  // namespace
