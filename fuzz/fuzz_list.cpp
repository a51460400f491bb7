// The favorites-list reader: any bytes parsed and put into an empty store as list 1. The
// parser reads no more lines than the bytes hold and names only those, the byte codecs of
// channels and talkgroups agree with the string codecs, the store takes every system the
// bytes hold, and the list builds into a file's bytes: but for a channel whose squelch code
// the file has no form for, which the writer refuses. Writing the file and reading it back is
// fuzz_list_whole's, which takes many times longer an input.

#include <QByteArray>
#include <QString>

#include "fuzz_support.h"
#include "list_checks.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/list_builder.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "store/store_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const ReadResult r = list_fuzz::load_list(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    FUZZ_CHECK(r.ok());
    const qsizetype lines = line_count(data, size);
    // Each system comes from a line of its own; a line is kept or skipped as a record and
    // at most once more as a record's tail.
    FUZZ_CHECK(r.systems <= lines);
    FUZZ_CHECK(r.kept_records <= 2 * lines);
    FUZZ_CHECK(r.skipped <= 2 * lines);
    if (r.systems == 0) return 0;
    // The writer does not write a channel whose audio field is a bare number, which could be
    // a code of any kind: the save names the channel instead.
    const ListBytes built = build_list_bytes(store().tv_data, {.list_no = 1}, {}, list_settings());
    FUZZ_CHECK(built.ok());
    if (!built.squelch_without_form.isEmpty())
        FUZZ_CHECK(!write_hpd_file(document(), scratch_path(QStringLiteral("out.hpd")),
                                   store().tv_data, {.list_no = 1})
                        .ok);
    return 0;
}
