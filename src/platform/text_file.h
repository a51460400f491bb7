#pragma once
// Line-based reading and writing of the program's 8-bit text files. Reading accepts CR LF,
// LF and a lone CR as line ends; writing ends every line with CR LF. Whole-file writes go
// through QSaveFile, so a failed write leaves the old file as it was.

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

// nullopt when the file cannot be opened.
std::optional<QStringList> read_text_lines(const QString& path);
std::optional<QByteArray> read_file_bytes(const QString& path);

// Why a whole-file write failed: the file device's error number and text.
struct FileWriteError {
    int number = 0;
    QString text;
};

// Writes each line followed by CR LF; false (old file untouched) on any failure. error, when
// given, receives the reason of a failure.
bool write_text_lines(const QString& path, const QStringList& lines,
                      FileWriteError* error = nullptr);
bool write_file_bytes(const QString& path, const QByteArray& bytes,
                      FileWriteError* error = nullptr);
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
