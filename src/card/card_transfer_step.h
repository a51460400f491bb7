#pragma once
// The steps both card windows run against the card, without a widget: the index rewritten
// from the rows a window shows, the whole store saved as one list file, the lists of the card
// read into the store, and a new list's number claimed. Each takes what it reads as
// parameters, asks the window through callbacks, and tells what the user is to be told in its
// return value, so that the windows differ only in what they show.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "card/card_index.h"
#include "listfiles/list_document.h"

struct WriteOptions;

// The status when every list number of the card is taken.
inline const QString kNoFreeNumber = QStringLiteral("No free favorites-list number on the card.");

// What a step tells the user: the status line's text and, when not empty, a message after it.
struct CardStepReport {
    bool ok = true;
    QString status;
    QString message;
};

// Another program kept writing the card past the wait: the step wrote nothing.
CardStepReport card_busy_report(const QString& list_folder);
// The card's list folder is there, created when missing; the status says when it cannot be.
CardStepReport make_list_folder(const QString& folder);

// What a write cut short left in the card's list folder (and in also_folder, when given) goes
// before the folder is read for a window, unless a write of another program still runs: its
// files are no leftovers. named: the files the index names; is_list_file: which files are the
// card's lists. The names finished or removed.
QStringList clear_cut_writes_unless_busy(bool& held_here, const QString& list_folder,
                                         const QStringList& named,
                                         const std::function<bool(const QString&)>& is_list_file,
                                         const QString& also_folder = QString());
// What the status line adds after a reading of the card: why the index was not read
// (refused), what of it was passed over, and what a write cut short left that was cleared.
QString reading_notes(const QString& refused, const QString& passed_over,
                      const QStringList& cleared);

// An index far too large to be read (refused says why; "" when it was read) is replaced only
// on the user's yes: the window cannot know what it held.
bool may_replace_refused_index(const QString& refused);

// What the card's index holds now that a rewrite must keep: why it was not read, and the lines
// whose file is not on the card yet.
struct IndexNow {
    QString refused;
    QList<WaitingIndexLine> waiting;
};
template <class Index>
IndexNow index_now(const Index& index) {
    return {index.refused, index.waiting};
}

// The index as a window's rows give it: its lines, and the rows' keys, whose waiting lines the
// rows replace.
struct IndexFromRows {
    QStringList lines;
    QStringList keys;
};

struct IndexWriteCalls {
    // Brings the window's rows up to the card's index now, which it gives.
    std::function<IndexNow()> catch_up;
    // The index from the rows as they are after the catch-up.
    std::function<IndexFromRows()> rows;
    // Run under the lock before the index is read: a list that the index is to name goes
    // first; a report that is not ok ends the step there.
    std::function<CardStepReport()> first;
};

// Rewrites the card's index at index_path under the card's index lock (held_here: whether the
// caller's run holds it already): the lines the rows give after they caught up with the card,
// and the card's waiting lines no row replaces. Not ok when another program kept the lock,
// when the user kept an index too large to read, or when the write failed.
CardStepReport write_index_from_rows(bool& held_here, const QString& index_path,
                                     const IndexWriteCalls& calls);

// Saves the whole store as the list file at path on the card under the list's name;
// the program's unsaved state stays as it was, since the lists on this computer are not
// saved by a write to the card. Declined (not ok, nothing to tell) when the user said no to a
// question of the write; a failure is told once, with the list and the file.
struct StoreSave {
    CardStepReport report;
    bool declined = false;
};
StoreSave save_store_to_card(ListDocument doc, const QString& path, const WriteOptions& options,
                             const QString& list_name);

// The lists of the card's rows read into the store, each as an open list of its own.
struct ListsRead {
    QList<int> lists;      // the open lists they became, in order
    QStringList failed;    // the files that could not be read
    bool stopped = false;  // going_on said no: the window went while a list was read
};
// reading(file) is told before each file; going_on() after each read says whether to go on.
ListsRead read_card_lists(ListDocument doc, const QString& card_folder,
                          const QList<CardListRow>& rows,
                          const std::function<void(const QString& file)>& reading,
                          const std::function<bool()>& going_on);

// A new list's file on the card, its name claimed.
struct NewListFile {
    int number = 0;
    QString file;
    QString path;
    bool asked = false;  // the user said yes to replacing a file changed on the card
};
struct ListClaim {
    std::optional<NewListFile> file;
    QString failure;  // why no number was claimed, for the list's name; "" when the user said no
};
// Takes the card's first free number for a new list (taken says which are not), and claims it
// by an empty file of this program's own made only where no file holds the name, which the
// list then replaces: a list another program put there meanwhile is never replaced, its number
// goes into spent and the next is tried. may_overwrite(file, asked) is the window's question
// before a file changed on the card is replaced.
ListClaim claim_new_list_file(ListDocument doc, const QString& card_folder, const QString& name,
                              QSet<int>& spent, const std::function<bool(int)>& taken,
                              const std::function<bool(const QString&, bool*)>& may_overwrite);

// A service type's search list (source) copied onto the card as a new list, under the card's
// first free number for service lists (taken says which are not; file_name gives a number's
// file). The report tells when no number is free or the copy failed.
struct ServiceListCopy {
    CardStepReport report;
    int number = 0;
    QString file;
    QString path;
};
ServiceListCopy copy_service_list(const QString& source, const QString& card_folder,
                                  const std::function<bool(int)>& taken,
                                  const std::function<QString(int)>& file_name);

// Emptying the store before a list is read into it must not lose unsaved work without a
// question: true when the store may be emptied.
bool may_empty_store(ListDocument doc);

// A list file a Write All put on the card where there was none, with what it changed besides.
struct CreatedListFile {
    QString path;
    QString file;
    QString row_key;  // the card list's row added for it
    int entry = 0;
    QString old_card_path;  // the entry's card path before the write
};

// What one Write All or Write Selected did so far.
struct UploadRun {
    int unsaved = 0;  // the program's unsaved state, which a write to the card keeps
    QList<CreatedListFile> created;
    QStringList failures;  // each list not written, with its file and why
    // Numbers whose file could not be written, or that another program's file took meanwhile:
    // no other list takes them.
    QSet<int> spent;
    int written = 0;
};

// Where one open list goes on the card.
struct UploadTarget {
    int entry = 0;  // the open list
    QString name;   // the name it is written under
    QString file;
    QString path;
    std::optional<int> number;  // claimed for a new file; none when the list replaces a file
    bool asked = false;         // the user said yes to replacing a file changed on the card
};
enum class UploadWrite { Written, NotWritten, Stopped };
// Writes the open list as the target's file, with the program's unsaved state as the run found
// it. A list that did not reach the card gives its claimed number back and notes why in the
// run (the user's No to a question of the write is not noted); a new file that no line of the
// card's index (indexed: the files it names) knew is noted as created. Stopped when going_on,
// asked after the write, says the window went.
UploadWrite write_upload_list(ListDocument doc, UploadRun& run, const UploadTarget& target,
                              const QStringList& indexed, const std::function<bool()>& going_on);

// Without an index row a new file is lost to the scanner and only fills the card: the files a
// run created go again, and each list's card path is as it was. The ones removed.
QList<CreatedListFile> take_back_created(ListDocument doc, const QList<CreatedListFile>& created,
                                         const QString& folder);

// What the user is told of a run that did not end with every list and the index on the card:
// the lists not written and, when the index was not written (index_failure says why), the
// new files removed again. The status is left as it is when every list was written.
CardStepReport upload_run_report(const UploadRun& run, const QString& index_failure,
                                 const QList<CreatedListFile>& taken_back);
