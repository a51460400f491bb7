#pragma once
// Line-based reading and writing of the program's 8-bit text files. Reading accepts CR LF,
// LF and a lone CR as line ends; writing ends every line with CR LF. A failed whole-file write
// leaves the old file as it was, whichever kind of file it is.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Splits decoded text into lines; a final line end does not start another line.
QStringList split_text_lines(const QString& text);

// The same split over undecoded bytes: each line a view into bytes.
QList<QByteArrayView> split_byte_lines(QByteArrayView bytes);

// The same split a line at a time, for a reader that need not hold every line at once.
class ByteLineReader {
  public:
    explicit ByteLineReader(QByteArrayView bytes) : bytes_(bytes) {}
    // False once every line has been given.
    bool next(QByteArrayView& line);

  private:
    QByteArrayView bytes_;
    qsizetype start_ = 0;
    qsizetype lf_end_ = -1;  // where the LF-ended stretch being read ends; -1 before one is found
    bool last_ = false;      // the stretch has no LF after it
};

// What a reader tells of a path that names no regular file (a FIFO, a device, a folder, a
// socket): reading one would wait for a writer that never comes, or never end.
QString not_a_file_text(const QString& path);
// Opens path for reading only when it is a regular file, without waiting on it: the kind is
// asked of the name before anything is opened (opening a device can act on it) and asked
// again of what was opened, before a byte is read, since another file may have taken the
// name's place meanwhile. A FIFO that no program writes is refused at once. False when the
// path names no regular file (refused, when given, then holds not_a_file_text) or cannot be
// opened (refused left empty). Every reader of the program opens its files through it.
bool open_regular_file(QFile& file, const QString& path, QString* refused = nullptr);

// nullopt when the file cannot be opened, or names no regular file (refused, when given, then
// says so). Whole, whatever its size: for the program's own files and the lists the user
// opens; a file another program, a card or a copy may leave uses read_bounded_file.
std::optional<QStringList> read_text_lines(const QString& path, QString* refused = nullptr);
std::optional<QByteArray> read_file_bytes(const QString& path, QString* refused = nullptr);

struct BoundedRead {
    std::optional<QByteArray> bytes;  // nullopt when the file cannot be opened or is refused
    // Why a path that is there was not read: too large, or no regular file. Names the file.
    QString refused;
};
// Reads the file when it is a regular file (open_regular_file) that holds no more than
// max_bytes, asked of the file system first and checked again while reading (a file that
// grows meanwhile, or tells no size): a file of any size where a few lines belong, and a
// FIFO or a device in any file's place, is refused in bounded time and memory.
BoundedRead read_bounded_file(const QString& path, qsizetype max_bytes);
struct BoundedLines {
    std::optional<QStringList> lines;
    QString refused;
};
// read_bounded_file split into lines as read_text_lines splits them.
BoundedLines read_bounded_lines(const QString& path, qsizetype max_bytes);

// Why a whole-file write failed: the file device's error number and text.
struct FileWriteError {
    int number = 0;
    QString text;
    QString path;  // of several files written together, the one that failed
};

// The two kinds of whole-file writes; every write names its kind.
enum class FileKind {
    // A file the user keeps: lists, profiles, settings, the card's files, exports. Written
    // through QSaveFile and synced to the disk before it takes the old file's place.
    Kept,
    // A scratch file of the session folder: department channel files, "temp.tmp" and the
    // other files of the session. The folder is emptied at start-up and removed at exit, so a
    // crash loses them whatever was synced: a new file is written in place, an old one is
    // replaced by a file written aside and renamed, without a sync.
    Session,
};

// Writes each line followed by CR LF; false (old file untouched) on any failure. error, when
// given, receives the reason of a failure.
bool write_text_lines(FileKind kind, const QString& path, const QStringList& lines,
                      FileWriteError* error = nullptr);
bool write_file_bytes(FileKind kind, const QString& path, const QByteArray& bytes,
                      FileWriteError* error = nullptr);
// What the program tells the user of a failed save: "There was an error saving this file: "
// with the error's number and text.
QString save_error_message(const FileWriteError& error);
// The lines that follow it: the file's name and what was not saved in it, and that the file
// there is as it was (or that none was written, where there was none):
// "\rFile: "<path>"\rThe unit IDs were not saved; the file is as it was."
QString failed_save_note(const QString& path, const QString& what_was_not_saved);
// One of several kept files that belong together (a list and its settings).
struct KeptFile {
    QString path;
    QByteArray bytes;
    // A symbolic link at path is written through: the file it leads to takes the bytes and
    // the link stays. Off, the link itself is replaced by the file.
    bool through_link = true;
};
// Where a write through the links at path lands: the path at the end of their chain, or path
// itself when it is no link.
QString link_end_path(const QString& path);
// Writes kept files that must change together: each is written whole beside its place and
// synced before any of them replaces its old file, so that between the first file replaced
// and the last lie only the renames, made in the order given. Gives how many took their
// place: all, or after a failure (error says why) none, since every failure a write can meet
// comes before the renames; only a rename refused in between (the system lets it happen, no
// check made before foresees it) leaves the first ones replaced.
qsizetype write_kept_files(const QList<KeptFile>& files, FileWriteError* error = nullptr);
// Finishes or undoes a write_kept_files of paths (given in the same order) that a crash cut
// short: a staged file of a later path whose first file took its place is put in place too;
// every other staged file of a save no longer running is removed. After it the files are
// those of one save, the last one finished, and no staged file of a dead save is left.
void finish_cut_saves(const QStringList& paths);
// Told at each step of write_kept_files: 0 once every file is staged, then the number of
// files in place after each one took its place. For trials that stop a save at a step.
using KeptFilesWatch = void (*)(qsizetype placed);
void set_kept_files_watch(KeptFilesWatch watch);
// The bytes of lines as write_text_lines writes them.
QByteArray text_lines_bytes(const QStringList& lines);
// The encodings a file written for other programs can take; the program's own files are
// Windows-1252.
enum class TextEncoding { Utf8, Utf8WithBom, Windows1252 };
// The same lines, each ended by CR LF, in encoding; UTF-8 with BOM begins with its byte-order
// mark, which old spreadsheet programs need to tell UTF-8. In Windows-1252 a character the code
// page cannot hold becomes "?".
QByteArray text_lines_bytes(const QStringList& lines, TextEncoding encoding);
// Copies a file a piece at a time (a card's recordings and database can be larger than
// memory); the target is replaced only once every byte arrived. error as above.
bool copy_file_streamed(const QString& from, const QString& to, FileWriteError* error = nullptr);
// Appends one line and CR LF, creating the file when needed (the program's text logs).
bool append_text_line(const QString& path, const QString& line);

// Reads a file line by line without holding it whole in memory.
class TextLineReader {
  public:
    bool open(const QString& path);
    // False at the end of the file.
    bool next(QString& line);
    bool at_end() const;
    void close();

  private:
    bool fill();
    QFile file_;
    QByteArray buf_;
    qsizetype pos_ = 0;
    bool eof_ = true;
};
