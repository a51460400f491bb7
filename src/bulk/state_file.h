#pragma once
// One state file of the full database, held line for line: each line as read (its bytes and
// its own line end), split into fields at TAB alone when one is changed, and keyed by its
// place in the hierarchy of systems, sites, departments and channels. Writing back gives the
// same bytes for every line the apply did not change.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "listfiles/list_file_state.h"

struct FileWriteError;

struct StateRecordKey {
    enum class Kind : quint8 {
        None,  // a line with no place of its own (unknown tags, places before any system)
        Dat,   // "DAT-ssss-tttt-gggg-cccc"
        Dum,   // "DUM-nnnnn": the header and area lines
    };
    Kind kind = Kind::None;
    int system = 0;
    int site = 0;
    int department = 0;
    int channel = 0;
    int count = 0;  // the Dum number

    QString text() const;  // "" for None
    // The key a text names; Kind::None for a text that is none.
    static StateRecordKey from_text(const QString& text);
    friend bool operator==(const StateRecordKey&, const StateRecordKey&) = default;
};
size_t qHash(const StateRecordKey& key, size_t seed = 0) noexcept;

struct StateSystem {
    QString text;  // "Conventional: name" / "Trunk: name / type"
    int number = 0;
};

class StateFile {
  public:
    struct Line {
        QByteArray bytes;  // without its line end
        QByteArray eol;    // "\r\n", "\n", "\r" or "" for a last line without one
        StateRecordKey key;
    };

    // False when the file cannot be read; the model is then empty. A file far larger than a
    // state's file (card_files.h) is not read, and the model keeps what it held: refused()
    // says so.
    bool open_file(const QString& path);
    // Why the last open_file did not read a file that is there; "" when it did.
    const QString& refused() const { return refused_; }
    // That the file the last open_file read holds no system at all, naming it; "" otherwise.
    const QString& no_record() const { return no_record_; }
    void read_bytes(QByteArrayView bytes);
    void clear();
    // The whole file as it would be written.
    QByteArray bytes() const;
    // Writes the file in one step: on failure the old file stays whole.
    bool save_file(const QString& path, FileWriteError* error = nullptr);
    // The file on disk is no longer the one this model was read from or last written to:
    // another program (a database update) wrote it since.
    bool changed_on_disk(const QString& path) const;

    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<StateSystem>& systems() const { return systems_; }
    // The line with that key; -1 when none.
    int find(const StateRecordKey& key) const { return index_.value(key, -1); }
    // The last line when it is a record cut short (an interrupted copy): it is written back
    // as it was read but has no key, so no list shows it. -1 when there is none.
    int cut_line() const { return cut_line_; }

    // The line's tag, "C-Freq" for example.
    QByteArrayView tag(int line) const;
    // Field n of a line, counted from 0 (the tag); "" when the line has none.
    QString field(int line, int n) const;
    // Replaces field n; false (line unchanged) when the line has no field n.
    bool set_field(int line, int n, const QString& value);
    // Puts a line's bytes back as they were.
    void restore_line(int line, const QByteArray& bytes) { lines_[size_t(line)].bytes = bytes; }

  private:
    std::vector<Line> lines_;
    std::vector<StateSystem> systems_;
    QHash<StateRecordKey, int> index_;
    int cut_line_ = -1;
    QString refused_;
    QString no_record_;
    FileStamp stamp_;  // of the file read or written last; none for bytes read from memory
};
