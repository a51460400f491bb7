#pragma once
// A virtual-control window's options as the settings store keeps them between sessions:
// init_settings reads them once at the window's load, the close step writes them back. The
// window copies them into its controls and back; the hit logger and the recorder take theirs
// from here. Values that do not suit their control leave it as the window was created.

#include <QSize>
#include <QString>
#include <optional>

#include "vc/log/hit_line.h"
#include "vc/log/hit_logger.h"
#include "vc/log/log_policy.h"
#include "vc/log/recording_paths.h"

class SettingsStore;

struct VcSettings {
    // The window's section.
    QString log_path;          // Label10 ("VC_options1")
    bool log_to_file = false;  // Check1
    QuickLog quick = QuickLog::Off;
    bool log_subtones = false;    // Check6
    bool auto_hide = false;       // Check2
    int volume_index = -1;        // Combo2
    int squelch_index = -1;       // Combo3
    bool mini_view = false;       // Check15 "Show Mini View when minimized"
    int resume_delay_index = -1;  // Combo5
    bool use_gps_port = false;    // Check20 (SDS)
    ExtraInfoChoices extra{};     // Check14 (SDS)
    // The recorder's section.
    RecordingFolderOptions folders;  // Check5, Label12, Check3, Check7, Check8
    bool auto_start = false;         // Check9
    bool xml_support = false;        // Check10

    // init_settings: every value from the store, with the first-use defaults; the log path's
    // default is "log.csv" in the data folder.
    void init_settings(const VcLogPolicy& policy, const QString& data_folder,
                       const SettingsStore& store);
    // The close step's writes of these values, in its order.
    void save(const VcLogPolicy& policy, SettingsStore& store) const;

    // The hit logger's options from these.
    HitLogOptions log_options() const;
};

// The window place in twips as the load step applies it: a left or top edge only when it is
// a number inside the screen less 500, the height and width bounded to 2000 and the screen.
struct VcWindowPlace {
    std::optional<int> left;
    std::optional<int> top;
    int height = 8955;
    int width = 10890;
};
VcWindowPlace restore_window_place(const VcLogPolicy& policy, QSize screen_twips,
                                   const SettingsStore& store);
// state 0 normal, 1 minimised, 2 maximised; the place is written only in the normal state.
void save_window_place(const VcLogPolicy& policy, int state, int left, int top, int height,
                       int width, SettingsStore& store);
// The view alignment: 0 "Align Left", 1 "Align Center".
int restore_view_alignment(const VcLogPolicy& policy, const SettingsStore& store);
void save_view_alignment(const VcLogPolicy& policy, int alignment, SettingsStore& store);

// The diagnostics frame of both virtual-control windows (the replies as they arrive, the
// poll step and the "debug" logs) is for the program's developers: shown only where the
// settings file asks for it, with "diagnostics" of section "vc" set to "1".
bool vc_diagnostics_asked(const SettingsStore& store);
