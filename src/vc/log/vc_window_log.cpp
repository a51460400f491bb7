/*
 * Ties one window's log table, hit logger, recorder and activity logger together and passes
 * options and elapsed time to them. Options travel from the store into settings on load, from
 * there to the parts through apply_settings(), and back to the store on close. The logger writes
 * to the same table that the grid file is read into and saved from.
 */
#include "vc/log/vc_window_log.h"

#include <QDir>

#include "core/settings_store.h"

VcWindowLog::VcWindowLog(const VcLogPolicy& policy, const VcLogFolders& folders,
                         VcLogSession& session)
    : table(policy),
      logger(policy, table, inputs, session),
      recorder(policy, inputs, session),
      activity(policy.model, session),
      policy_(policy),
      folders_(folders),
      session_(session) {
    // This points into the object itself, so a copied or moved object would still refer to the
    // recorder of the old one.
    logger.recording_marker = policy.model == VcModel::Sds ? &recorder.Text7 : nullptr;
    recorder.recordings_folder = folders.recordings_folder;
    activity.data_folder = folders.data_folder;
}

QString VcWindowLog::grid_file_path() const {
    // Without a work folder there is no grid file, rather than one in whatever folder is current.
    if (folders_.work_folder.isEmpty()) return QString();
    return QDir(folders_.work_folder).filePath(policy_.grid_file_name);
}

bool VcWindowLog::load(const SettingsStore& store) {
    session_.capture.format = CaptureFormat{};
    // An empty path means no work folder: the table then stays as constructed, and close() skips
    // the save by the same test.
    if (!grid_file_path().isEmpty()) open_grid(table, grid_file_path());
    settings.init_settings(policy_, folders_.data_folder, store);
    apply_settings();
    return settings.auto_start;
}

void VcWindowLog::apply_settings() {
    logger.options = settings.log_options();
    logger.log_file_path = settings.log_path;
    recorder.options = settings.folders;
    recorder.auto_start = settings.auto_start;
}

void VcWindowLog::close(const std::array<int, 15>& column_widths, SettingsStore& store) {
    logger.closing = true;
    // The click comes before the timers stop and is sent just when the recorder is on, as it is
    // used here to switch off.
    if (recorder.on()) recorder.Command12_Click();
    logger.stop_timers();
    recorder.stop_timers();
    activity.Timer8.stop();
    // The logger's current path goes back into settings first, so that save() writes that one and
    // not the path loaded at the start.
    settings.log_path = logger.log_file_path;
    const SettingsStore::Batch one_write(store);
    settings.save(policy_, store);
    save_log_column_widths(policy_, column_widths, store);
    if (!grid_file_path().isEmpty()) save_grid(table, grid_file_path());
}

void VcWindowLog::advance(int ms) {
    // Slice by slice, so the parts' ticks interleave as their timers' events would.
    pending_ms_ += ms;
    // Calls of 7 and 8 ms show the carry: the first runs no slice, the second reaches 15, runs one
    // and keeps 5.
    for (; pending_ms_ >= VcTimerBank::kSliceMs; pending_ms_ -= VcTimerBank::kSliceMs) {
        logger.advance(VcTimerBank::kSliceMs);
        recorder.advance(VcTimerBank::kSliceMs);
        activity.advance(VcTimerBank::kSliceMs);
    }
}
