#pragma once
// Everything of subsystem 16's logic that one virtual-control window holds, put together: the
// inputs the reply handling fills, the log table, the hit logger, the recorder, the activity
// logger and the options, with the session the logs and the recorder share with the other
// window's. The window calls load() in its load step and close() in its close step, hands the
// elapsed time to advance() from one timer, and shows the parts' state.

#include <QString>
#include <array>

#include "vc/log/activity_logger.h"
#include "vc/log/hit_logger.h"
#include "vc/log/log_inputs.h"
#include "vc/log/log_policy.h"
#include "vc/log/log_table.h"
#include "vc/log/recorder.h"
#include "vc/log/vc_log_session.h"
#include "vc/log/vc_settings.h"

struct VcLogFolders {
    QString data_folder;        // the CSV hit log's default place, the activity logs
    QString work_folder;        // the grid file
    QString recordings_folder;  // the recordings' default base
};

class VcWindowLog {
  public:
    VcWindowLog(const VcLogPolicy& policy, const VcLogFolders& folders, VcLogSession& session);

    const VcLogPolicy& policy() const { return policy_; }
    VcLogSession& session() const { return session_; }
    QString grid_file_path() const;

    VcLogInputs inputs;
    LogTable table;
    HitLogger logger;
    Recorder recorder;
    ActivityLogger activity;
    VcSettings settings;

    // The load step's part: the capture format, the grid file, init_settings and the options
    // handed to the logger and the recorder. True when "Auto Start Recording" came back ticked
    // (the window then runs the recorder's Check9_Click, as a restored tick does).
    bool load(const SettingsStore& store);
    // The options (changed in the window) handed to the logger and the recorder.
    void apply_settings();
    // The close step's part: closing set, a running recorder switched off (its capture kept),
    // every timer stopped, the options, the column widths and the grid file written.
    void close(const std::array<int, 15>& column_widths, SettingsStore& store);
    // Lets ms pass on every timer of the logger, the recorder and the activity logger; time
    // short of a 10 ms slice is kept for the next call.
    void advance(int ms);
    // No part has anything to do on a tick until something from outside changes it: the
    // window's clock may rest, and hands the time it rested to advance() before that change.
    bool at_rest() const {
        return logger.at_rest() && recorder.at_rest() && !activity.Timer8.running();
    }

  private:
    const VcLogPolicy& policy_;
    VcLogFolders folders_;
    VcLogSession& session_;
    int pending_ms_ = 0;
};
