// The favorites-list reader and writer whole: any bytes parsed, put into an empty store as
// list 1, and the list written back to its file. The first write puts the input in the
// writer's form (fields it cannot hold are emptied, records it does not keep are left out);
// reading what was written and writing it again must give the same bytes: Open then Save
// settles after one round. fuzz_list checks the same reading without the files, many times
// faster.

#include <QByteArray>
#include <QString>

#include "fuzz_support.h"
#include "list_checks.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/list_builder.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "store/store_state.h"

namespace {

using list_fuzz::load_list;

// The bytes of list 1 as the writer makes them.
QByteArray written_list() {
    const QString out = scratch_path(QStringLiteral("out.hpd"));
    const WriteResult w = write_hpd_file(document(), out, store().tv_data, {.list_no = 1});
    FUZZ_CHECK(w.ok);
    return file_bytes(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const ReadResult r =
        load_list(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    FUZZ_CHECK(r.ok());
    const qsizetype lines = line_count(data, size);
    // Each system comes from a line of its own; a line is kept or skipped as a record and
    // at most once more as a record's tail.
    FUZZ_CHECK(r.systems <= lines);
    FUZZ_CHECK(r.kept_records <= 2 * lines);
    FUZZ_CHECK(r.skipped <= 2 * lines);
    // The writer refuses a store without systems.
    if (r.systems == 0) return 0;
    // Nor does it write a channel whose audio field is a bare number, which could be a code of
    // any kind: the save names the channel instead.
    const ListBytes built = build_list_bytes(store().tv_data, {.list_no = 1}, {}, list_settings());
    FUZZ_CHECK(built.ok());
    if (!built.squelch_without_form.isEmpty()) {
        FUZZ_CHECK(!write_hpd_file(document(), scratch_path(QStringLiteral("out.hpd")),
                                   store().tv_data, {.list_no = 1})
                        .ok);
        return 0;
    }
    const QByteArray first = written_list();

    fresh_program();
    const ReadResult again = load_list(first);
    FUZZ_CHECK(again.ok() && again.systems == r.systems);
    FUZZ_CHECK(written_list() == first);
    return 0;
}
