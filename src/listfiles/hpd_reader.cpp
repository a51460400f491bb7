#include "listfiles/hpd_reader.h"

#include <QDir>
#include <QFileInfo>

#include "core/list_settings.h"
#include "listfiles/hpi_file.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_sink.h"
#include "listfiles/list_file_state.h"
#include "listfiles/list_guard.h"
#include "listfiles/list_parser.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "store/list_tables.h"
#include "store/store_state.h"

namespace {

bool is_import_file(const QString& path) {
    return QFileInfo(path).fileName().compare(QStringLiteral("import.hpd"), Qt::CaseInsensitive) ==
           0;
}

}  // namespace

void show_load_outcome(ListFileSink& sink, int skipped) {
    if (skipped > 0) {
        const QString text = QStringLiteral("Load incomplete: ") + QString::number(skipped) +
                             QStringLiteral(" records not loaded.");
        sink.show_panel(text);
        sink.show_status(text);
    } else {
        sink.show_panel(QStringLiteral("Load Ok."));
        sink.show_status(QStringLiteral("Finished Loading."));
    }
}

ReadResult read_list_file(ListDocument doc, const QString& path, NodeTree& tree, int kind_filter,
                          int list_no, ReadMode mode) {
    ReadResult result;
    if (doc.files.file_busy) {
        result.status = ReadResult::Status::Busy;
        return result;
    }
    const FilesBusy busy(doc.files);
    // A save of this list that a crash cut short is finished or undone before it is read, so
    // the list and its settings read are of one save.
    finish_cut_saves({path, hpi_path(path)});
    QString refused;
    const std::optional<QByteArray> bytes = read_file_bytes(path, &refused);
    if (!bytes) {
        result.message =
            refused.isEmpty() ? QStringLiteral("Error opening file: ") + path : refused;
        // The entry was taken for this file; with nothing read it is free again.
        if (list_no > 0) doc.lists.clear_fav(list_no);
        result.status = ReadResult::Status::CouldNotOpen;
        return result;
    }
    // The next write of this file and of its settings compares them with what was read now.
    remember_file(doc.files, path, *bytes);
    const QString settings = hpi_path(path);
    QString settings_refused;
    if (const std::optional<QByteArray> beside = read_file_bytes(settings, &settings_refused))
        remember_file(doc.files, settings, *beside);
    else
        remember_file(doc.files, settings);
    const bool store_was_empty = tree.empty();
    const ParsedList list = parse_list(*bytes, doc.settings.max_groups);
    StoreState& st = doc.store;
    result = apply_list(list, list_targets(doc, tree), path, list_no, mode, kind_filter);

    // Every department number must have its control set before it comes into use.
    for (int g = st.max_loaded_group + 1; g <= result.highest_group; ++g)
        if (st.hooks.load_group_controls) st.hooks.load_group_controls(g);
    st.max_loaded_group = std::max(st.max_loaded_group, result.highest_group);

    ListFileSink& sink = list_file_sink(doc.files);
    if (kind_filter == 0 && (list.format_version != QStringLiteral("1.00") ||
                             list.target_model != QStringLiteral("BCDx36HP")))
        sink.show_status(QStringLiteral("File format ") + list.format_version +
                         QStringLiteral(" read as 1.00"));
    // A list the store could not take whole is marked, so that no write shrinks its file.
    if (list_no > 0 && result.skipped > 0)
        doc.lists.add_load_gap(list_no, {result.systems_skipped, result.skipped});
    show_load_outcome(sink, result.skipped);
    // A read into a store with edits of its own must not hide them.
    if (store_was_empty) doc.settings.unsaved_changes = 0;
    if (list_no > 0 && mode == ReadMode::Normal && !path.contains(QStringLiteral("f_000")) &&
        !is_import_file(path))
        if (FavListEntry* entry = doc.lists.edit_fav(list_no)) read_hpi_file(path, *entry);
    if (result.skipped > 0)
        result.message = QStringLiteral("%1 records could not be loaded from %2: %3")
                             .arg(result.skipped)
                             .arg(QDir::toNativeSeparators(path),
                                  result.skip_reasons.join(QStringLiteral("; ")));
    // The list's settings beside it were not read: the list's entry keeps what it had.
    if (!settings_refused.isEmpty())
        result.message += (result.message.isEmpty() ? QString() : QStringLiteral("\r")) +
                          settings_refused + QStringLiteral(": the list's settings were not read");
    return result;
}

ReadResult read_hpd_file(ListDocument doc, const QString& path, NodeTree& tree, int kind_filter,
                         int list_no, ReadMode mode) {
    const ReadResult r = read_list_file(doc, path, tree, kind_filter, list_no, mode);
    if (r.status == ReadResult::Status::Busy) beep();
    if (!r.message.isEmpty()) msg_box(r.message);
    return r;
}
