#pragma once
// A card window's watch over the card it shows. Another program, or the scanner itself, may
// write the card while the window is open; so before each write the window reads the card's
// index and list folder again, takes in what the card gained or lost since it read them, takes
// no list number a file on the card holds and replaces a list changed there only on the
// user's yes.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

#include "card/card_index.h"
#include "card/card_reading.h"
#include "platform/prompter.h"

class QTreeWidget;
class QTreeWidgetItem;

// List files of the card no index line names (of the index of that name): the status line's
// note of how many, the question whether to add them to the index (Yes), remove them (No) or
// leave them (Cancel), and their removal, which gives the status line's note of it.
QString unindexed_files_text(const QStringList& files, const QString& index_name);
MsgAnswer ask_about_unindexed_files(const QStringList& files, const QString& index_name);
QString remove_unindexed_files(const QString& list_folder, const QStringList& files);

// What a card window asks before it replaces a list file another program, or this program's
// File menu (as saves has it), wrote since the window read the card: the list by its name on
// the card (list_name), or by its file (path) where no index line names one.
QString card_list_written_question(const QString& list_name, const QString& path,
                                   const FileMenuSaves* saves);

class CardWatch {
  public:
    // The list shows the card's index as just read from the card whose list folder is given.
    void took_reading(const QTreeWidget* list, const QString& list_folder);

    // Brings the list up to the card's index now (its rows, read or not, and the lines whose
    // file is not on the card yet) and reads the list folder again: rows the card gained since
    // the reading are added at the end, rows it lost are taken out; of a row both still have,
    // a column the window did not change takes the card's value, and one both changed is
    // asked about (the card's index at index_path). The user's own changes stay.
    template <class Index>
    void catch_up(QTreeWidget* list, const Index& now, const QString& list_folder,
                  const IndexColumns& shape, const QString& index_path) {
        QStringList keys;
        for (const auto& row : now.rows) keys << row.key;
        QSet<QString> waiting;
        for (const WaitingIndexLine& line : now.waiting) waiting.insert(line.key);
        catch_up_rows(list, {keys, now.opened, waiting}, list_folder, shape, index_path,
                      [&now](qsizetype i) { return shown_columns(now.rows[i]); });
    }

    // The list number is taken: a row of the list has it, a line of the index whose file is
    // not on the card yet names it, or a file of the list folder bears the name of its list
    // file, as the last catch_up saw them.
    bool number_taken(QTreeWidget* list, int number, const QString& file) const;

    // Whether the window may replace the list file: it is as the reading saw it, or the user
    // said yes to the question (card_list_written_question) that names list_name, the card's
    // list there as its index names it (asked tells whether the question was put).
    bool may_overwrite(const QString& list_folder, const QString& file, const QString& list_name,
                       bool* asked = nullptr);

    // The session's File menu saves, which the question before a replace tells apart from
    // another program's writes; none: every change is another program's.
    void watch_file_menu_saves(const FileMenuSaves* saves) { file_menu_saves_ = saves; }

    // The window wrote the list file, or the index from the list: what it wrote is what it saw.
    void wrote_file(const QString& list_folder, const QString& file);
    void wrote_index(const QTreeWidget* list);

  private:
    struct IndexNow {
        QStringList keys;
        bool opened = false;
        QSet<QString> waiting;
    };
    void catch_up_rows(QTreeWidget* list, const IndexNow& now, const QString& list_folder,
                       const IndexColumns& shape, const QString& index_path,
                       const std::function<QStringList(qsizetype)>& columns);
    void merge_row(QTreeWidgetItem* item, const QStringList& now, const IndexColumns& shape,
                   const QString& index_path);

    CardReading reading_;
    CardFiles files_now_;
    QSet<QString> waiting_;
    const FileMenuSaves* file_menu_saves_ = nullptr;
};
