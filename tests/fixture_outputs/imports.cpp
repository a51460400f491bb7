// The import files: each read into an empty store as the Import menu reads it, the store it
// made and the list file the store is saved as; the CSV Mapper's files read into its grid,
// typed, and saved as the mapper saves them.

#include <QFileInfo>

#include "platform/flex_grid.h"
#include "transfer/csv_mapper.h"
#include "transfer/memory_import.h"
#include "transfer/system_text_import.h"
#include "vocabulary/grid_layouts.h"
#include "workspace.h"

namespace {

// Each reported line becomes a field named after its line number, so an import that starts to
// refuse another line shows which one and why.
void outcome_outputs(const ImportOutcome& o, Outputs& out) {
    out.field(QStringLiteral("nodes added"), o.nodes_added);
    out.field(QStringLiteral("status"), o.status);
    for (const ImportReport::Entry& e : o.report.entries)
        out.field(QStringLiteral("report line %1").arg(e.line), e.reason);
}

// Works on a copy in the scratch folder, so the fixture itself is not the file the importer opens.
// The outcome is recorded before the store and the written list, which puts the import's own
// result ahead of what follows from it.
void import_outputs(const WalkFolders& folders, const QString& file, Outputs& out) {
    out.begin(QStringLiteral("import"), file);
    Workspace w(folders, out);
    const QString in = folders.scratch + QStringLiteral("/in/") + QFileInfo(file).fileName();
    put_file(in, file_bytes(folders.fixtures + u'/' + file));
    // Lower-cased as in fixture_files, so a file picked there as ".QXF" also reaches the right
    // importer here. Suffixes other than qxf go to the memory importer.
    const QString suffix = QFileInfo(file).suffix().toLower();
    GridHeaders headers;
    load_grid_headers(headers);
    const ImportOutcome o = suffix == QStringLiteral("qxf")
                                ? import_system_text_file(in, headers, *w.program, *w.store)
                                : import_memory_file(in, *w.program, *w.store, *w.lists);
    outcome_outputs(o, out);
    store_outputs(w, out);
    written_list_outputs(w, folders.scratch + QStringLiteral("/out/import.hpd"), 0, out);
}

// Takes one CSV file through reading, filling the grid, typing the columns and saving. The grid is
// the state these steps share, so their order matters: the column types are worked out on the
// filled grid, and the saved lines are taken after that.
void mapper_outputs(const WalkFolders& folders, const QString& file, Outputs& out) {
    out.begin(QStringLiteral("import"), file);
    const Workspace w(folders, out);
    const MapperRead read =
        read_mapper_lines(file_bytes(folders.fixtures + u'/' + file), kMapperLineLimit);
    out.numbers(QStringLiteral("lines / too large / dropped"),
                {read.lines.size(), read.too_large, read.dropped});
    FlexGrid grid;
    out.field(QStringLiteral("accepted"), fill_mapper_grid(grid, read.lines, MapperFilters{}));
    QStringList types;
    for (const int t : auto_filter(grid)) types << QString::number(t);
    out.field(QStringLiteral("column types"), types.join(u' '));
    for (const QString& line : mapper_save_lines(grid)) out.field(QStringLiteral("saved"), line);
}

}  // namespace

// The empty folder name searches the whole fixture tree, so these files are found by suffix
// wherever they lie. Both groups are recorded under the kind "import" and add to one count.
void walk_imports(const WalkFolders& folders, Outputs& out) {
    for (const QString& file :
         fixture_files(folders.fixtures, QString(),
                       {QStringLiteral("qxf"), QStringLiteral("mem"), QStringLiteral("m96")}))
        import_outputs(folders, file, out);
    for (const QString& file : fixture_files(folders.fixtures, QString(), {QStringLiteral("csv")}))
        mapper_outputs(folders, file, out);
    walk_trunked_import(folders, out);
}
