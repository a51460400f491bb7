// The memory file import: any bytes read into an empty store. Every reported line is a line of
// the input, nothing is added without a system, and a department file holds no more lines
// than the input, each a whole row of the system's kind. A bank's file may stand without its
// department: it keeps the channels for when the department is put in use. A file past the
// reader's bound (import_bounds::kMemoryFileBytes) is refused and adds nothing.

#include <QFileInfo>

#include "fuzz_support.h"
#include "import_checks.h"
#include "listfiles_ui/program_session.h"
#include "store/channel_files.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/store_state.h"
#include "store/systems.h"
#include "transfer/import_files.h"
#include "transfer/memory_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const QString path = input_file(QStringLiteral("in.mem"), data, size);
    const ImportOutcome out = import_memory_file(path, list_settings(), store(), list_tables());
    if (qsizetype(size) > import_bounds::kMemoryFileBytes) {
        FUZZ_CHECK(out.nodes_added == 0 && store().tv_data.empty());
        return 0;
    }
    const qsizetype lines = line_count(data, size);
    for (int line : out.report.lines()) FUZZ_CHECK(line >= 1 && line <= lines);
    NodeTree& tree = store().tv_data;
    FUZZ_CHECK(out.nodes_added == tree.count());
    if (tree.empty()) return 0;
    FUZZ_CHECK(tree.roots().size() == 1);
    FUZZ_CHECK(tree.contains(sys_key(1)));
    const bool conventional = is_conventional(1, store().system_table);
    for (int g = 0; g < 20; ++g) {
        const QString file = group_file_path(1, g, list_settings().temp_folder);
        if (!QFileInfo(file).isFile()) continue;
        FUZZ_CHECK(file_bytes(file).count('\n') <= lines);
        FUZZ_CHECK(import_fuzz::holds_whole_rows(file, conventional, list_settings()));
    }
    return 0;
}
