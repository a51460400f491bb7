#pragma once
// Profiles (".pfl"): a header line and the paths of the lists to open together.

#include <QString>

struct ListDocument;

extern const QString kProfileHeader;  // "Zorm536 PRF V1.00"

// Opens every list the profile at path names (a list already open is refused by the
// allocator and skipped) and rebuilds the browser once. A file whose first line is not the
// header loads nothing: false, after a message.
bool load_profile(ListDocument doc, const QString& path);
// Writes the paths of the open lists that have a file on this computer, in list order.
// False when the file could not be written: the error is logged to "profile_error.txt" in
// the data folder and shown.
bool save_profile(ListDocument doc, const QString& path);

// The start-up automatic loading: when option 4 is "1" and option 5 names an existing file,
// the store is emptied and that profile or list file is loaded.
void startup_auto_load(ListDocument doc);
