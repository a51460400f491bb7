#pragma once
// Paths, files and folders. Paths use "/" inside the program; "\" is accepted where a path
// may come from an older file.

#include <QString>
#include <QStringList>
#include <optional>

// The text after the last separator; "" when there is none or it ends the path.
QString get_file_name(const QString& path);
// True only for an existing file (not a folder).
bool file_exists(const QString& path);
// Removes the folder with everything in it. Refuses an empty, relative or root path and a
// folder that is a symbolic link; links inside are removed, never followed. Stops at the
// first failure (false); what was deleted before stays deleted.
bool delete_folder_tree(const QString& folder);
// Creates every missing folder along the path; false when one cannot be created.
bool make_folder_tree(const QString& path);
// True when a folder above the path holds a scanner's folder ("BCDx36HP" or "UBCDx36") with its
// identity file "scanner.inf", in any letter case: the path lies on a scanner's memory card (or
// a copy of one).
bool on_scanner_card(const QString& path);

// What a name found regardless of case must be.
enum class EntryKind { Any, File, Folder };
// The path of the entry name inside folder as the disk spells it: the exact name when it is
// there and of the kind, else the first entry of the kind (in name order) whose name differs
// only in letter case, else folder joined with name as given, so that a writer creates it so.
// Cards and copies of them do not keep the letter case their documents show.
QString find_entry_nocase(const QString& folder, const QString& name,
                          EntryKind kind = EntryKind::Any);
// find_entry_nocase for many names in one folder, which is listed at the first name not there
// as given and not again: a card's index names a list file a line, and listing the folder for
// each name missing took most of a read.
class FolderEntries {
  public:
    FolderEntries(const QString& folder, EntryKind kind);
    QString find(const QString& name) const;

  private:
    QString folder_;
    EntryKind kind_;
    mutable std::optional<QStringList> entries_;
};
// The same for a relative path of several "/"-separated names below folder: every name but the
// last is a folder; from the first one missing on, the names are joined as given.
QString find_path_nocase(const QString& folder, const QString& relative,
                         EntryKind kind = EntryKind::Any);

// The shell's special folders by their old numbers.
enum SpecialFolder {
    kFolderDocuments = 5,
    kFolderAppData = 26,
    kFolderCommonAppData = 35,
    kFolderProgramFiles = 38,
};
// The folder's path, or "" for a number the program does not know.
QString get_special_folder(int number);

// The folder dialog; "" on Cancel. Flags 0 count as 1; they only shape the native dialog.
QString browse_for_folder(const QString& title, int flags);
// The folder dialog opening at start ("" for none), optionally offering files too.
QString browse_for_folder_at(const QString& start, const QString& title, bool include_files,
                             bool new_style);
