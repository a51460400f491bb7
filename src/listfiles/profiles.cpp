#include "listfiles/profiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "core/file_names.h"
#include "core/list_settings.h"
#include "listfiles/fav_lists.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_state.h"
#include "listfiles/list_parser.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "store/list_tables.h"
#include "store/store_state.h"

const QString kProfileHeader = QStringLiteral("Zorm536 PRF V1.00");

namespace {

void rebuild_browser(const StoreState& store) {
    if (store.hooks.create_browser_tree) store.hooks.create_browser_tree(QString());
}

// Loads the lists of a profile without rebuilding the browser.
bool load_profile_lists(ListDocument doc, const QString& path) {
    ListFileState& s = doc.files;
    // A save of the profile cut short left its staged file beside it; gone unless a save runs.
    finish_cut_saves({path});
    // A profile is its header and at most 99 paths: one far larger is refused unread, and
    // what is open stays as it is.
    const BoundedLines read =
        read_bounded_lines(path, list_limits::file_bytes(list_limits::kProfileLines));
    if (!read.refused.isEmpty()) {
        msg_box(read.refused + u'.');
        return false;
    }
    s.List3 = read.lines.value_or(QStringList());
    if (s.List3.isEmpty() || s.List3.first() != kProfileHeader) {
        msg_box(QStringLiteral("This is not a valid profile file."));
        return false;
    }
    QList<int> lists;
    for (qsizetype i = 1; i < s.List3.size(); ++i)
        if (!s.List3[i].isEmpty()) lists << laad_file(doc, s.List3[i]);
    show_lists_load_outcome(doc, lists);
    s.profiel = path;
    return true;
}

void log_profile_error(const QString& data_folder, const FileWriteError& error) {
    const QDateTime now = QDateTime::currentDateTime();
    const QStringList parts{now.toString(QStringLiteral("yyyy-MM-dd")),
                            now.toString(QStringLiteral("HH:mm:ss")), QString::number(error.number),
                            error.text};
    append_text_line(QDir(data_folder).filePath(QStringLiteral("profile_error.txt")),
                     parts.join(u'/'));
}

}  // namespace

bool load_profile(ListDocument doc, const QString& path) {
    if (!load_profile_lists(doc, path)) return false;
    rebuild_browser(doc.store);
    doc.settings.current_system = 0;
    return true;
}

bool save_profile(ListDocument doc, const QString& path) {
    const ListTables& t = doc.lists;
    QStringList lines{kProfileHeader};
    int without_file = 0;
    for (int n = 1; n <= 99; ++n) {
        if (!t.list_in_use(n)) continue;
        if (t.fav(n).path.isEmpty())
            ++without_file;
        else
            lines << t.fav(n).path;
    }
    // Staged beside the profile as a list is, so that the next open of the profile removes
    // what a save cut short left there.
    FileWriteError error;
    if (write_kept_files({{path, text_lines_bytes(lines)}}, &error) != 1) {
        log_profile_error(doc.settings.data_folder, error);
        msg_box(
            QStringLiteral("Profile not saved: ") + error.text +
            failed_save_note(path, QStringLiteral("The profile of the open lists was not saved")));
        return false;
    }
    if (without_file > 0)
        msg_box(QString::number(without_file) +
                QStringLiteral(" open list(s) without a file on this computer are not in the "
                               "profile."));
    return true;
}

void startup_auto_load(ListDocument doc) {
    const ListSettings& p = doc.settings;
    const QString file = p.options.value(Option::AutoLoadFile);
    if (p.options.value(Option::AutoLoad) != QStringLiteral("1") || file.isEmpty() ||
        !QFileInfo(file).isFile())
        return;
    if (doc.store.hooks.init_all) doc.store.hooks.init_all();
    forget_list_files(doc.files, -1);
    if (has_extension(file, u"pfl"))
        load_profile_lists(doc, file);
    else
        laad_file(doc, file);
    rebuild_browser(doc.store);
    doc.lists.last_list_path = file;
}
