#pragma once
// The list of the lists on the card, as both card windows show it: a report list of the
// card's index, one row a list keyed by its number, with the verbs the user edits the rows
// by, and the window's watch over the card it shows (CardWatch).

#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include "card/card_index.h"
#include "card_ui/card_watch.h"

class CardListGrid : public QTreeWidget {
    Q_OBJECT
  public:
    explicit CardListGrid(QWidget* parent);

    // The row the list's verbs act on: the current row, else the first selected one.
    QTreeWidgetItem* selected_row() const;
    // The row of the list number; nullptr when the list has none.
    QTreeWidgetItem* row_of(int number) const;
    // A row's texts, column by column, to put back when the card keeps its old index.
    QStringList texts_of(const QTreeWidgetItem* item) const;
    void show_texts(QTreeWidgetItem* item, const QStringList& texts);

    // The user's verbs, each of which changes the index to be saved (edited): a row moved one
    // up (-1) or down (+1), the checked rows removed, every row checked, a column set in
    // every row.
    void move_row(QTreeWidgetItem* item, int step);
    void remove_checked();
    void check_all();
    void set_column(int column, const QString& text);

    // The watch: the rows are the card's index as just read from the card's list folder.
    void took_reading(const QString& list_folder);
    void watch_file_menu_saves(const FileMenuSaves* saves) { watch_.watch_file_menu_saves(saves); }
    // Brings the rows up to the card's index now (see CardWatch::catch_up).
    template <class Index>
    void catch_up(const Index& now, const QString& list_folder, const IndexColumns& shape,
                  const QString& index_path) {
        watch_.catch_up(this, now, list_folder, shape, index_path);
    }
    bool number_taken(int number, const QString& file) const;
    bool may_overwrite(const QString& list_folder, const QString& file, const QString& list_name,
                       bool* asked = nullptr);
    void wrote_file(const QString& list_folder, const QString& file);
    void wrote_index();

  Q_SIGNALS:
    void edited();

  private:
    CardWatch watch_;
};
