#pragma once
// Where a recording goes and what it is called. Names that come from the scanner (system,
// department, channel) become bare names inside the chosen folder: cleaned, cut to what one
// file name may hold, and the joined path checked to lie under the base before a folder is
// made.

#include <QDateTime>
#include <QString>

#include "core/file_names.h"

struct RecordingFolderOptions {
    bool use_custom_path = false;  // Check5 "Use Custom Path:"
    QString custom_path;           // Label12
    bool per_system = false;       // Check3 "Auto Create Folders per System/Department"
    bool per_day = false;          // Check7 "Auto Create Folders per day"
    bool per_hour = false;         // Check8 "Auto Create Folders per hour"
};

struct RecordingFolder {
    QString path;               // recording_path: the folder, "" when none may be made
    bool base_missing = false;  // the base folder does not exist ("Error, path does not exist.")
};

// What the recorder keeps of the hit it records, from the hit's fields of the same names.
struct RecordingInfo {
    QString talkgroup_id;
    QString frequency;
    QString system_name;
    QString channel_name;
};

// maak_paad: base "audio" [date [T hour]] [system [department]], making every missing level.
// system and department are the recorder's file-safe names (Text12, Text13).
RecordingFolder maak_paad(const RecordingFolderOptions& options, const QString& recordings_folder,
                          const QString& system, const QString& department, const QDateTime& now);

// The recording's file name without ".wav", from the information's talkgroup, frequency and
// channel and the time of saving. removes_amp: "&amp;" is taken out (SDS window).
QString recording_name(const RecordingInfo& info, const QDateTime& now, bool removes_amp);

// The folder "Open Folder" shows.
QString recordings_open_folder(const RecordingFolderOptions& options,
                               const QString& recordings_folder);
