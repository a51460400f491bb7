// The system text file import: any bytes read into an empty store. Every reported line is a
// line of the input, and every system it made, written back as a system text file and read
// again, comes back with as many sites, frequencies, departments and channels (rows without a
// frequency or talkgroup are not written).

#include <QFileInfo>
#include <map>
#include <memory>

#include "core/program.h"
#include "fuzz_support.h"
#include "platform/flex_grid.h"
#include "store/channel_files.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/store_state.h"
#include "transfer/system_text_import.h"
#include "transfer/system_text_writer.h"

namespace {

int subtree_size(const TreeNode* n) {
    int count = 1;
    for (const TreeNode* c : n->children) count += subtree_size(c);
    return count;
}

// Channel lines with a frequency or talkgroup: the writer leaves rows without one out.
int channel_count(int system) {
    int lines = 0;
    for (int g = 0; g <= program().max_groups; ++g) {
        const QString path = group_file_path(system, g);
        if (!QFileInfo(path).isFile()) continue;
        for (const QByteArray& line : file_bytes(path).split('\n'))
            if (!line.split(',').value(1).isEmpty()) ++lines;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const QString path = input_file(QStringLiteral("in.qxf"), data, size);
    const ImportOutcome out = import_system_text_file(path);
    const qsizetype lines = line_count(data, size);
    for (int line : out.report.lines()) FUZZ_CHECK(line >= 1 && line <= lines);
    FUZZ_CHECK(out.nodes_added <= 2 * lines);

    NodeTree& tree = store().tv_data;
    std::vector<int> systems;
    for (const TreeNode* n : tree.roots()) systems.push_back(key_system(n->key));
    for (int s : systems) {
        std::map<int, std::unique_ptr<FlexGrid>> grids;
        SystemTextSource source{get_record(sys_key(s), tree), {}, {}, {}};
        for (int g = 0; g <= program().max_groups; ++g) {
            if (!tree.contains(group_key(s, g))) continue;
            auto& grid = grids[g];
            grid = std::make_unique<FlexGrid>();
            tmpfile_to_grid(s, g, *grid);
            source.departments[g] = grid.get();
        }
        const QString copy = scratch_path(QStringLiteral("copy.qxf"));
        FUZZ_CHECK(save_qxf_file(copy, s, source));
        const int before = tree.count();
        const ImportOutcome again = import_system_text_file(copy);
        if (!again.status.isEmpty()) break;  // every system number in use
        FUZZ_CHECK(again.nodes_added == tree.count() - before);
        const TreeNode* original = tree.find(sys_key(s));
        const TreeNode* copied = tree.roots().back();
        FUZZ_CHECK(subtree_size(copied) == subtree_size(original));
        FUZZ_CHECK(channel_count(key_system(copied->key)) == channel_count(s));
    }
    return 0;
}
