#pragma once
// A card window's watch over the card it shows. Another program, or the scanner itself, may
// write the card while the window is open; so before each write the window reads the card's
// index and list folder again, takes in what the card gained or lost since it read them, takes
// no list number a file on the card holds and replaces a list changed there only on the
// user's yes.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "card/card_reading.h"

class QTreeWidget;

class CardWatch {
  public:
    // The list shows the card's index as just read from the card whose list folder is given.
    void took_reading(const QTreeWidget* list, const QString& list_folder);

    // Brings the list up to the card's index now (its rows, read or not) and reads the list
    // folder again: rows the card gained since the reading are added at the end, rows it lost
    // are taken out; the user's own changes stay.
    template <class Row>
    void catch_up(QTreeWidget* list, const QList<Row>& now, bool index_read,
                  const QString& list_folder) {
        QStringList keys;
        for (const Row& row : now) keys << row.key;
        catch_up_rows(list, keys, index_read, list_folder,
                      [&now](qsizetype i) { return now[i].columns; });
    }

    // The list number is taken: a row of the list has it, or a file of the list folder, as the
    // last catch_up saw it, bears the name of its list file.
    bool number_taken(QTreeWidget* list, int number, const QString& file) const;

    // Whether the window may replace the list file: it is as the reading saw it, or the user
    // said yes to the question asked before a file changed on disk is overwritten (asked tells
    // whether the question was put).
    bool may_overwrite(const QString& list_folder, const QString& file, bool* asked = nullptr);

    // The window wrote the list file, or the index from the list: what it wrote is what it saw.
    void wrote_file(const QString& list_folder, const QString& file);
    void wrote_index(const QTreeWidget* list);

  private:
    void catch_up_rows(QTreeWidget* list, const QStringList& keys, bool index_read,
                       const QString& list_folder,
                       const std::function<QStringList(qsizetype)>& columns);

    CardReading reading_;
    CardFiles files_now_;
};
