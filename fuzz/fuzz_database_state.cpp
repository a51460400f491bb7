// A state file of the database as the search's index reads it: any bytes, under an index
// of states that names it. The file is indexed or left out and named with why; an indexed
// file gives no more channels and talkgroups than it has lines, and each found by its own
// frequency, talkgroup or name comes back from its state.

#include <QDir>
#include <QTemporaryDir>

#include "dbfind/database_search.h"
#include "fuzz_support.h"
#include "platform/text_file.h"

namespace {

// The index reads files alone and needs no program state: the database is a folder of the
// process's own, its index of states written once and its state file for each input.
const QString& database_folder() {
    static const QTemporaryDir dir;
    static const bool written =
        write_file_bytes(FileKind::Session, dir.filePath(QStringLiteral("HPDB.cfg")),
                         "StateInfo\tStateId=7\tCountryId=1\tTexas\tTX\r\n"
                         "CountyInfo\tCountyId=1\tStateId=7\tHarris\r\n");
    static const QString path = written ? dir.path() : QString();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString& db = database_folder();
    FUZZ_CHECK(!db.isEmpty());
    FUZZ_CHECK(write_file_bytes(FileKind::Session,
                                QDir(db).filePath(QStringLiteral("s_000007.hpd")),
                                QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
    const std::optional<DatabaseIndex> index = open_database_index(db, QString(), {});
    FUZZ_CHECK(index.has_value());
    FUZZ_CHECK(index->error().isEmpty());
    FUZZ_CHECK(index->entries() == 0 || index->skipped().isEmpty());
    FUZZ_CHECK(index->skipped().size() <= 1);
    FUZZ_CHECK(index->entries() <= line_count(data, size));
    FUZZ_CHECK(index->state_names() == QStringList{QStringLiteral("Texas")});
    DatabaseQuery all;
    all.kind = DatabaseQuery::Kind::Place;
    all.text = QStringLiteral("Texas");
    const std::vector<DatabaseHit> hits = index->search(all, 1 << 30);
    FUZZ_CHECK(int(hits.size()) == index->entries());
    for (size_t i = 0; i < hits.size() && i < 8; ++i) {
        const DatabaseHit& h = hits[i];
        FUZZ_CHECK(h.state == 7 && h.state_name == QStringLiteral("Texas"));
        DatabaseQuery own;
        own.kind = h.kind == DatabaseHit::Kind::Talkgroup ? DatabaseQuery::Kind::Talkgroup
                                                          : DatabaseQuery::Kind::Frequency;
        own.frequency = h.frequency;
        own.tgid = h.tgid;
        if (h.kind == DatabaseHit::Kind::Channel ? h.frequency > 0 : h.tgid >= 0) {
            const std::vector<DatabaseHit> again = index->search(own, 1 << 30);
            FUZZ_CHECK(std::any_of(again.begin(), again.end(), [&](const DatabaseHit& a) {
                return a.system == h.system && a.group == h.group && a.item == h.item;
            }));
        }
    }
    return 0;
}
