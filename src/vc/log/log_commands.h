#pragma once
// The buttons around a virtual-control window's log grid and its log file: "Save Log" (the
// export), "Clear Log", "Fr.Search", choosing and deleting the CSV hit log and choosing the
// recording folder. Questions and choosers go through the prompter.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class SettingsStore;

#include "vc/log/hit_logger.h"
#include "vc/log/log_table.h"
#include "vc/log/vc_log_session.h"

// The export: an identification line with the time and date in their fixed forms, the
// header, then rows 1 to 1000 with every cell followed by a comma.
QStringList export_log_lines(const LogTable& table, const QDateTime& now);
// "Save Log": asks for the file (".csv" added to a name without a suffix) and writes the export
// aside before it replaces the file; a failed write keeps the old file and says so. False when
// nothing was written.
bool save_log(const LogTable& table, const QDateTime& now);
// "Clear Log": after "Are you sure you want to clear the grid?" answered Yes, the logger's
// memory and the table are emptied and the grid file deleted.
bool clear_log(LogTable& table, HitLogger& logger, const QString& grid_file_path);
// "Fr.Search": the Frequency cell of the grid's current row, without "MHz", goes to the
// frequency search (the hook; nothing is started while it is unset) when a RadioReference
// account is stored and the cell holds a ".".
bool frequency_search(const LogTable& table, int current_row, const VcLogHooks& hooks,
                      const SettingsStore& settings);

// "..." beside the log file: the chosen path (unchanged) becomes the log file; Cancel keeps it.
void choose_log_file(HitLogger& logger);
// "X": deletes the log file after "Are you sure you want to delete this log file?".
void delete_log_file(const HitLogger& logger);
// "..." beside the recording folder: the chosen folder, or "" on Cancel.
QString choose_recording_folder();
