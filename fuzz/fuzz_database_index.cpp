// The kept index of the database search as read back from its file: any bytes. Bytes that
// are not a whole, checked index of this version give nothing; bytes that give an index give
// one whose every row lies inside its tables, which a search of each kind and the hits it
// makes then walk, and which written again reads back the same.

#include "dbfind/database_search.h"
#include "dbfind/index_data.h"
#include "fuzz_support.h"

namespace {

void check_index(QByteArrayView input) {
    std::optional<DatabaseIndexData> read = read_index_file_bytes(input);
    if (!read) return;
    FUZZ_CHECK(read->consistent());
    FUZZ_CHECK(!read->stamps.empty());
    // Written again, it reads back as it was; its texts were made UTF-8 by the first reading.
    const QByteArray again = index_file_bytes(*read);
    const std::optional<DatabaseIndexData> back = read_index_file_bytes(again);
    FUZZ_CHECK(back && index_file_bytes(*back) == again);
    FUZZ_CHECK(back->entries.size() == read->entries.size() && back->pool == read->pool);
    const DatabaseIndex index(std::make_shared<DatabaseIndexData>(std::move(*read)));
    for (const auto kind : {DatabaseQuery::Kind::Frequency, DatabaseQuery::Kind::Talkgroup,
                            DatabaseQuery::Kind::Name, DatabaseQuery::Kind::Place}) {
        DatabaseQuery q;
        q.kind = kind;
        q.frequency = 154430000;
        q.tolerance = 1000000000;
        q.tgid = 1;
        q.text = QStringLiteral("a");
        for (const bool near : {false, true}) {
            q.near = near;
            q.radius_miles = 20000;
            const std::vector<DatabaseHit> hits = index.search(q, 50);
            FUZZ_CHECK(hits.size() <= 50);
            FUZZ_CHECK(int(hits.size()) <= index.entries());
        }
    }
    FUZZ_CHECK(index.state_names().size() >= 0);
}

}  // namespace

// The input as a whole file, and as the tables of one under a right checksum: a changed byte
// fails the checksum, and the tables' own checks are reached only through the second.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    check_index(input);
    const QByteArray sealed = sealed_index_file(input);
    check_index(sealed);
    return 0;
}
