#pragma once
// The record the fixture walk writes: sections in a fixed order, each a fixture's name and
// what the program's readers and writers made of it, as text lines. Paths of the walk's own
// folders are written as placeholders, bytes with their control codes spelt out, so that two
// runs of the same program give the same file byte for byte.

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <initializer_list>

class Outputs {
  public:
    // Every later text gives name in place of path.
    void add_placeholder(const QString& path, const QString& name);
    // "== kind/name": the start of one fixture's output.
    void begin(const QString& kind, const QString& name);
    void line(const QString& text);
    void field(const QString& name, const QString& value);
    void field(const QString& name, long long value) { field(name, QString::number(value)); }
    // "name: a b c": numbers and flags (1 or 0) in one line.
    void numbers(const QString& name, std::initializer_list<long long> values);
    // Length, hash and every line of bytes, control codes spelt out (after the placeholders).
    void bytes(const QString& name, QByteArray bytes);
    // Every file below folder, in name order, as bytes(), their paths relative to folder.
    void folder_files(const QString& name, const QString& folder);

    // How many fixtures each kind had.
    const QList<QPair<QString, int>>& kinds() const { return kinds_; }
    const QByteArray& text() const { return text_; }

  private:
    QString placed(QString text) const;

    QList<QPair<QString, QString>> placeholders_;
    QList<QPair<QString, int>> kinds_;
    QByteArray text_;
};

// The files of a fixture folder with one of the suffixes (lower case, without the dot; none
// = every file), in name order, as paths relative to root.
QStringList fixture_files(const QString& root, const QString& folder,
                          const QStringList& suffixes = {});
QByteArray file_bytes(const QString& path);
// Writes bytes as the file at path, its folder made; false when it cannot.
bool put_file(const QString& path, const QByteArray& bytes);
// An empty folder at path (emptied when there).
QString fresh_folder(const QString& path);

// Where the walk reads and writes.
struct WalkFolders {
    QString fixtures;  // tests/data
    QString corpus;    // fuzz/corpus
    QString scratch;   // the walk's own temporary folder
};

// The walks of each kind, in the order the record keeps them.
void walk_lists(const WalkFolders& folders, Outputs& out);
void walk_card(const WalkFolders& folders, Outputs& out);
void walk_imports(const WalkFolders& folders, Outputs& out);
void walk_replies(const WalkFolders& folders, Outputs& out);
void walk_rr_replies(const WalkFolders& folders, Outputs& out);
void walk_vc_replies(const WalkFolders& folders, Outputs& out);
struct WsdlTables;
// The trunked system of the web service's fixtures: the import window's view of it, and the
// import of it into an empty store.
void walk_trunked_view(const WalkFolders& folders, const WsdlTables& wsdl, Outputs& out);
void walk_trunked_import(const WalkFolders& folders, Outputs& out);
