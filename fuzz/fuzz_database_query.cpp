// What the user types into the database search: any text for each kind of query, the first
// byte choosing the kind and a TAB parting the query from the tolerance. A text is read into
// a query of its kind or refused with the forms the kind takes, never both, and a query read
// searches without fault.

#include "dbfind/database_search.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto kind = DatabaseQuery::Kind(data[0] % 4);
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const qsizetype tab = text.indexOf(u'\t');
    const QString typed = tab < 0 ? text : text.left(tab);
    const QString tolerance = tab < 0 ? QString() : text.mid(tab + 1);
    const QueryRead read = read_database_query(kind, typed, tolerance);
    FUZZ_CHECK(read.query.has_value() != !read.error.isEmpty());
    if (!read.query) return 0;
    const DatabaseQuery& q = *read.query;
    // Any query read searches an index whatever its numbers: here one of no state.
    FUZZ_CHECK(DatabaseIndex().search(q, 10).empty());
    FUZZ_CHECK(q.kind == kind);
    switch (kind) {
        case DatabaseQuery::Kind::Frequency:
            FUZZ_CHECK(q.frequency > 0 && q.tolerance >= 0);
            break;
        case DatabaseQuery::Kind::Talkgroup:
            FUZZ_CHECK(q.tgid >= 0);
            break;
        case DatabaseQuery::Kind::Name:
            FUZZ_CHECK(!q.text.isEmpty() && q.text == q.text.trimmed());
            break;
        case DatabaseQuery::Kind::Place:
            FUZZ_CHECK(q.near ? (q.latitude >= -90 && q.latitude <= 90 && q.longitude >= -180 &&
                                 q.longitude <= 180 && q.radius_miles >= 0)
                              : !q.text.isEmpty());
            break;
    }
    return 0;
}
