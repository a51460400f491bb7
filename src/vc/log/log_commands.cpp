/*
 * Carries out the actions of the log's buttons from question to result. Each function works on the
 * table, logger or path it is given and keeps no state of its own. A cancelled chooser or a
 * question not answered with Yes leaves everything as it was.
 */
#include "vc/log/log_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/file_helpers.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "rr/client/rr_client_state.h"

namespace {

// An empty result means Cancel. The name may be that of a new file, and no suffix is added here;
// save_log does that for itself.
QString ask_csv_file() {
    FileDialogRequest r;
    r.mode = FileDialogRequest::Mode::Save;
    r.filters = {{QStringLiteral("CSV Files"), QStringLiteral("*.csv")}};
    r.filter_index = 1;
    r.must_exist = false;
    return prompter().file_dialog(r);
}

}  // namespace

QStringList export_log_lines(const LogTable& table, const QDateTime& now) {
    QStringList lines;
    // Two lines come before the rows: with 1000 rows the list holds 1002 lines.
    lines.reserve(LogTable::kLastRow + 2);
    lines << QStringLiteral("Zorm software,Merrow,The Netherlands,") +
                 now.time().toString(QStringLiteral("HH:mm:ss")) + u',' +
                 now.date().toString(QStringLiteral("MM-dd-yyyy"));
    lines << table.policy().export_header;
    // Unused rows are written too, so the export has the same number of lines however full the
    // table is.
    for (int r = 1; r <= LogTable::kLastRow; ++r) {
        QString line;
        each_log_column(LogColumn::kType, LogColumn::kLastShown,
                        [&](LogColumn c) { line += table.cell(r, c) + u','; });
        lines << line;
    }
    return lines;
}

bool save_log(const LogTable& table, const QDateTime& now) {
    QString path = ask_csv_file();
    if (path.isEmpty()) return false;
    // Only the file's own name decides; a dot in a folder name does not count.
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo(path).fileName().endsWith(u'.'))
        path += QStringLiteral(".csv");
    FileWriteError error;
    if (write_text_lines(FileKind::Kept, path, export_log_lines(table, now), &error)) return true;
    msg_box(QStringLiteral("Error, the log was not saved to %1: %2")
                .arg(QDir::toNativeSeparators(path), error.text));
    return false;
}

bool clear_log(LogTable& table, HitLogger& logger, const QString& grid_file_path) {
    if (msg_box(QStringLiteral("Are you sure you want to clear the grid?"), MsgButtons::YesNo) !=
        MsgAnswer::Yes)
        return false;
    // Without this, a reception still running would match the old key and stay out of the emptied
    // table.
    logger.clear_memory();
    table.clear_log_rows();
    QFile::remove(grid_file_path);
    return true;
}

bool frequency_search(const LogTable& table, int current_row, const VcLogHooks& hooks,
                      const SettingsStore& settings) {
    if (rr_stored_account(settings).user.isEmpty()) return false;
    // Row 0 and a negative row, such as when nothing is selected, are refused before the cell is
    // read.
    if (current_row < 1 || current_row > LogTable::kLastRow) return false;
    QString freq = table.cell(current_row, LogColumn::kFrequency);
    if (!freq.contains(u'.')) return false;
    freq.remove(QStringLiteral("MHz"));
    if (!hooks.frequency_search) return false;
    hooks.frequency_search(freq);
    return true;
}

void choose_log_file(HitLogger& logger) {
    const QString chosen = ask_csv_file();
    // The logger reads the path for each line it writes, so the next hit already goes to the new
    // file.
    if (!chosen.isEmpty()) logger.log_file_path = chosen;
}

void delete_log_file(const HitLogger& logger) {
    if (msg_box(QStringLiteral("Are you sure you want to delete this log file?"),
                MsgButtons::YesNo) == MsgAnswer::Yes)
        QFile::remove(logger.log_file_path);
}

QString choose_recording_folder() {
    return browse_for_folder(QStringLiteral("Choose a folder:"), 2);
}
