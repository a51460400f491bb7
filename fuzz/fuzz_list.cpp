// The favorites-list reader: any bytes parsed and put into an empty store as list 1. The
// parser reads no more lines than the bytes hold and names only those, the store takes every
// system the bytes hold, and the list builds into a file's bytes: but for a channel whose
// squelch code the file has no form for, which the writer refuses. Writing the file and
// reading it back is fuzz_list_whole's, which takes many times longer an input; the channel
// codecs' agreement is fuzz_channel_codecs', which needs no store and was a quarter of this
// target's time.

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
    list_fuzz::load_and_build_list(data, size);
    return 0;
}
