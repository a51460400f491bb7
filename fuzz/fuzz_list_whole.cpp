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
    const std::optional<ReadResult> r = list_fuzz::load_and_build_list(data, size);
    if (!r) return 0;
    const QByteArray first = written_list();

    fresh_program();
    const ReadResult again = load_list(first);
    FUZZ_CHECK(again.ok() && again.systems == r->systems);
    FUZZ_CHECK(written_list() == first);
    return 0;
}
