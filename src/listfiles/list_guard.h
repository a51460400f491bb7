#pragma once
// The checks a write of a list file passes before a byte of it is written: a list or a
// system read incomplete (the file would shrink to what was loaded), the file of another
// open list (its systems would be replaced) and a file changed on disk since this program
// read or wrote it (another program's save would be lost). The writer asks here for every
// write, whichever command made it, so no way of saving skips a check.

#include <QByteArrayView>
#include <QList>
#include <QString>

#include "listfiles/list_file_state.h"

struct ListTables;
class SystemTable;

// What a write would put where, as the writer's options name it.
struct ListWriteChoice {
    QString path;  // the file to be written, as it will be written
    int sys_no = 0;
    int list_no = 0;
    bool card_copy = false;
    bool no_list_only = false;
    // The list's settings file is written beside it (hpi_path), under the list's rules.
    bool with_settings = false;
};

struct GuardFinding {
    enum class Kind {
        Refuse,  // nothing may be written; the text says why
        Ask,     // written only on the user's yes to the text
    };
    Kind kind = Kind::Refuse;
    QString text;
};

// The findings in the order the user is told or asked: a refusal first, then each question.
// None for a write that may go ahead.
QList<GuardFinding> check_list_write(const ListTables& lists, const ListFileState& files,
                                     const SystemTable& systems, const ListWriteChoice& choice);

// The stamp of the file at path now; size -1 when there is none (nothing there, a link that
// leads nowhere).
FileStamp file_stamp(const QString& path);
// Kept after a read or a write of the file, for the next write to compare, with a hash of
// the bytes read or written when they are given. The stamp is kept under the path as it was
// given, no link on it resolved: what that path leads to at the next write (every folder link
// on the way, and a link in the file's own place) is compared with what it led to now.
void remember_file(ListFileState& files, const QString& path);
void remember_file(ListFileState& files, const QString& path, QByteArrayView bytes);

// How what is at a path differs from what this program last read or wrote there.
enum class DiskChange {
    None,     // the same, or a file never read or written here, or nothing there any more
    Changed,  // other bytes or another file, of the same kind as before
    Link,     // a link that leads elsewhere than before: in a file's place, or re-pointed
    Folder,   // a folder where the file was
    Moved,    // a folder link on the way leads elsewhere: the path names another place
};
DiskChange disk_change(const ListFileState& files, const QString& path);
// Any change at all.
bool changed_on_disk(const ListFileState& files, const QString& path);
// The file at path is not the one kept was taken of; a file that is gone is not changed. The
// one comparison of every write: a file whose node alone changed (its rights set again, a
// hard link made, its access time set) is the same while it holds the bytes kept's hash was
// taken of.
bool changed_since(const FileStamp& kept, const QString& path);
// The stamp of the file at path now, with a hash of the bytes it holds when it holds no more
// than max_bytes (none for a larger file or one that cannot be read, whose node's change alone
// then counts as a change).
FileStamp file_stamp_with_bytes(const QString& path, qsizetype max_bytes);
// Gives a stamp the hash of the bytes just read from or written to its file, for the same
// comparison, where the reader holds them already.
void keep_bytes_hash(FileStamp& stamp, QByteArrayView bytes);
// What the user is asked before a file changed on disk is overwritten.
QString changed_on_disk_question(const QString& path);
// Asks one of the guard's questions the way every write asks them; true on the user's yes.
bool confirm_list_write(const QString& question);
// A write of path goes through a link there only when the link leads where it led when the
// file was read or written here; any other link is replaced by the file written.
bool write_through_link(const ListFileState& files, const QString& path);
