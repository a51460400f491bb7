// The system text file import: any bytes read into an empty store. Every reported line is a
// line of the input, every department file it wrote holds whole rows of its system's kind, and
// every system it made, written back as a system text file and read again, comes back with as
// many records under it (sites, frequencies, departments, unit IDs, the records a list keeps as
// read), every record of the system's own as it was but for the list it belongs to, and every
// field of every channel (rows without a frequency or talkgroup are not written). A file past
// the reader's bound (import_bounds::kSystemTextFileBytes) is refused and adds nothing.

#include <QFileInfo>
#include <map>
#include <memory>
#include <set>

#include "core/csv_fields.h"
#include "fuzz_support.h"
#include "import_checks.h"
#include "listfiles_ui/program_session.h"
#include "platform/ansi_codec.h"
#include "platform/flex_grid.h"
#include "store/channel_files.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "store/systems.h"
#include "transfer/import_files.h"
#include "transfer/system_text_import.h"
#include "transfer/system_text_writer.h"
#include "vocabulary/grid_layouts.h"

namespace {

int subtree_size(const TreeNode* n) {
    int count = 1;
    for (const TreeNode* c : n->children) count += subtree_size(c);
    return count;
}

void add_departments(const TreeNode* n, int system, std::set<int>& out) {
    if (n->key.startsWith(u"GRP-")) {
        const int g = key_group(n->key);
        if (g >= 0 && g <= list_settings().max_groups && n->key == group_key(system, g))
            out.insert(g);
    }
    for (const TreeNode* c : n->children) add_departments(c, system, out);
}

// The departments of a system in the store, by number. Asking the store for each of the 400
// numbers made a key for each, three times a system, and took most of a run.
std::set<int> departments(int system) {
    std::set<int> out;
    for (const TreeNode* n : store().tv_data.roots()) add_departments(n, system, out);
    return out;
}

// The fields after the number of each channel line with a frequency or talkgroup, department
// by department of the store, as many as the system's kind has: the writer leaves rows without
// one out, and a line of the other kind has fields the system's grids do not.
QStringList channels(int system) {
    const int count = is_conventional(system, store().system_table) ? int(channel_field::kCount)
                                                                    : int(talkgroup_field::kCount);
    QStringList out;
    // Departments by their place in the system: a file's departments are numbered anew as
    // they are read.
    int place = 0;
    for (int g : departments(system)) {
        ++place;
        const QString path = group_file_path(system, g, list_settings().temp_folder);
        if (!QFileInfo(path).isFile()) continue;
        for (const QByteArray& raw : file_bytes(path).split('\n')) {
            QStringList f = decode_ansi(raw).remove(u'\r').split(u',');
            if (f.value(channel_field::kFrequency).isEmpty()) continue;
            while (f.size() < count) f << QString();
            out << QString::number(place) + u':' + f.mid(1, count - 1).join(u',');
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    // The vocabulary's headers, which no input changes.
    static const GridHeaders headers = [] {
        GridHeaders h;
        load_grid_headers(h);
        return h;
    }();
    const QString path = input_file(QStringLiteral("in.qxf"), data, size);
    const ImportOutcome out = import_system_text_file(path, headers, list_settings(), store());
    if (qsizetype(size) > import_bounds::kSystemTextFileBytes) {
        FUZZ_CHECK(out.nodes_added == 0 && store().tv_data.empty());
        return 0;
    }
    const qsizetype lines = line_count(data, size);
    for (int line : out.report.lines()) FUZZ_CHECK(line >= 1 && line <= lines);
    FUZZ_CHECK(out.nodes_added <= 2 * lines);

    NodeTree& tree = store().tv_data;
    std::vector<int> systems;
    for (const TreeNode* n : tree.roots()) systems.push_back(key_system(n->key));
    for (int s : systems) {
        const bool conventional = is_conventional(s, store().system_table);
        for (int g : departments(s))
            FUZZ_CHECK(import_fuzz::holds_whole_rows(
                group_file_path(s, g, list_settings().temp_folder), conventional, list_settings()));
        std::map<int, std::unique_ptr<FlexGrid>> grids;
        // As Quick Save gives them: the system's trunk and QGL records beside its own.
        SystemTextSource source{get_record(sys_key(s), tree),
                                get_record(trunk_key(s), tree),
                                get_record(qgl_key(s), tree),
                                {}};
        for (int g : departments(s)) {
            auto& grid = grids[g];
            grid = std::make_unique<FlexGrid>();
            // As Quick Save fills them: a column for every field of the department's kind.
            grid->setCols(is_conventional(s, store().system_table) ? int(channel_field::kCount)
                                                                   : int(talkgroup_field::kCount));
            channel_file_rows_to_grid(group_file_path(s, g, list_settings().temp_folder), *grid,
                                      ChannelColumns::GridsOwn, 11);
            source.departments[g] = grid.get();
        }
        const QString copy = scratch_path(QStringLiteral("copy.qxf"));
        FUZZ_CHECK(save_qxf_file(copy, s, source, headers, list_settings(), store()));
        const int before = tree.count();
        const ImportOutcome again =
            import_system_text_file(copy, headers, list_settings(), store());
        // A system's own fields are written more than once (its line and its kept record): a
        // field of megabytes makes a copy past the bound an input below it did not reach.
        if (QFileInfo(copy).size() > import_bounds::kSystemTextFileBytes) {
            FUZZ_CHECK(again.nodes_added == 0 && tree.count() == before);
            continue;
        }
        if (!again.status.isEmpty()) break;  // every system number in use
        FUZZ_CHECK(again.nodes_added == tree.count() - before);
        const TreeNode* original = tree.find(sys_key(s));
        const TreeNode* copied = tree.roots().back();
        FUZZ_CHECK(subtree_size(copied) == subtree_size(original));
        FUZZ_CHECK(csv_field(copied->text, system_field::kName) ==
                   csv_field(original->text, system_field::kName));
        FUZZ_CHECK(csv_field(copied->text, system_field::kType) ==
                   csv_field(original->text, system_field::kType));
        FUZZ_CHECK(channels(key_system(copied->key)) == channels(s));
    }
    return 0;
}
