// The list settings file's reader: any bytes as the companion of a list. A companion is taken
// only under its header line with a line for every field; the entry's own in-use mark, file
// name and path stay as they were. What was read, written and read again is the same entry,
// and written again the same bytes.

#include "fuzz_support.h"
#include "listfiles/hpi_file.h"
#include "store/list_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    input_file(QStringLiteral("in.hpi"), data, size);
    const QString list = scratch_path(QStringLiteral("in.hpd"));
    const FavListEntry before{.in_use = true, .file_name = "in.hpd", .path = list};
    FavListEntry entry = before;
    const bool read = read_hpi_file(list, entry);
    FUZZ_CHECK(read || entry == before);
    FUZZ_CHECK(!read || line_count(data, size) >= 13);
    FUZZ_CHECK(entry.in_use && entry.file_name == before.file_name && entry.path == list);
    if (!read) return 0;

    const QString again = scratch_path(QStringLiteral("again.hpd"));
    FUZZ_CHECK(write_hpi_file(entry, again));
    FavListEntry reread{.in_use = true, .file_name = "in.hpd", .path = list};
    FUZZ_CHECK(read_hpi_file(again, reread));
    FUZZ_CHECK(reread == entry);
    FUZZ_CHECK(hpi_bytes(reread) == file_bytes(hpi_path(again)));
    return 0;
}
