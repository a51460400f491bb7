#pragma once
// The one open/save file dialog of the program. Callers name the direction and the kind of
// file by a format code; the dialog offers that kind's filter.

#include <QString>

#include "platform/text_file.h"

struct ListSettings;

enum FileDialogMode { kDialogOpen = 1, kDialogSave = 2 };

enum FileFormatCode {
    kFormatSystemText = 0,
    kFormatHtml = 4,
    kFormatProfile = 5,
    kFormatMemory = 7,
    kFormatCsvExport = 11,
    kFormatHpd = 14,
    kFormatUnitIds = 16,
    kFormatListIndex = 18,
    kFormatStartupList = 19,
    kFormatSentinelExport = 21,
};

// use_start_folder -1: start in start_folder; otherwise in the folder of p's options 1 and 2
// when the user keeps the data in a folder of their own, else in the folder of the file the
// dialog gave last (p's dialog_folder), at first in p's data folder. A title of "" keeps the
// default title. The filter offered is kept in p's dialog_filters, for a code that sets none.
// Returns the chosen path, or "" on Cancel.
QString show_file_dialog(int mode, int format_code, int use_start_folder,
                         const QString& start_folder, const QString& title, ListSettings& p);

// The same dialog, with the filter the user chose (counted from 1): where a save's filters
// offer forms of one kind of file, the form to write.
struct FileDialogChoice {
    QString path;  // "" on Cancel
    int filter = 1;
};
FileDialogChoice show_file_dialog_choice(int mode, int format_code, int use_start_folder,
                                         const QString& start_folder, const QString& title,
                                         ListSettings& p);
// The encoding of the CSV save filter chosen: UTF-8 first, then UTF-8 with BOM and
// Windows-1252, in the order the save dialog of kFormatCsvExport offers them.
TextEncoding csv_export_encoding(int filter);
