/*
 * Shows the card's lists as report rows and gives the windows one place to find, edit and restore
 * them. The editing verbs change the rows first and then emit edited() once; show_texts does not
 * emit it, so putting old texts back is not announced as an edit. Questions about the card's files
 * and index go on to watch_, with the widget itself where the watch needs the rows.
 */
#include "card_ui/card_list_grid.h"

#include "card_ui/report_list.h"
#include "core_ui/list_view_helpers.h"

CardListGrid::CardListGrid(QWidget* parent) : QTreeWidget(parent) {
    style_report_list(this);
}

QTreeWidgetItem* CardListGrid::selected_row() const {
    return selected_report_row(this);
}

QTreeWidgetItem* CardListGrid::row_of(int number) const {
    // The index found counts from 1, with 0 for no match: 3 means topLevelItem(2).
    const int i = find_listitem_index(const_cast<CardListGrid*>(this), card_list_key(number));
    return i > 0 ? topLevelItem(i - 1) : nullptr;
}

QStringList CardListGrid::texts_of(const QTreeWidgetItem* item) const {
    QStringList texts;
    for (int c = 0; c < columnCount(); ++c) texts << item->text(c);
    return texts;
}

void CardListGrid::show_texts(QTreeWidgetItem* item, const QStringList& texts) {
    // value() gives an empty string past the end, so a short list clears the remaining columns.
    for (int c = 0; c < columnCount(); ++c) item->setText(c, texts.value(c));
}

void CardListGrid::move_row(QTreeWidgetItem* item, int step) {
    if (!item) return;
    move_report_row(this, item, step);
    Q_EMIT edited();
}

void CardListGrid::remove_checked() {
    // Runs from the last row to the first, since removing a row shifts those after it.
    // takeTopLevelItem gives up ownership, hence the delete.
    for (int i = topLevelItemCount() - 1; i >= 0; --i)
        if (topLevelItem(i)->checkState(0) == Qt::Checked) delete takeTopLevelItem(i);
    Q_EMIT edited();
}

void CardListGrid::check_all() {
    for (int i = topLevelItemCount() - 1; i >= 0; --i)
        topLevelItem(i)->setCheckState(0, Qt::Checked);
    Q_EMIT edited();
}

void CardListGrid::set_column(int column, const QString& text) {
    for (int i = 0; i < topLevelItemCount(); ++i) topLevelItem(i)->setText(column, text);
    Q_EMIT edited();
}

void CardListGrid::took_reading(const QString& list_folder) {
    watch_.took_reading(this, list_folder);
}

bool CardListGrid::number_taken(int number, const QString& file) const {
    return watch_.number_taken(const_cast<CardListGrid*>(this), number, file);
}

bool CardListGrid::may_overwrite(const QString& list_folder, const QString& file,
                                 const QString& list_name, bool* asked) {
    return watch_.may_overwrite(list_folder, file, list_name, asked);
}

void CardListGrid::wrote_file(const QString& list_folder, const QString& file) {
    watch_.wrote_file(list_folder, file);
}

void CardListGrid::wrote_index() {
    watch_.wrote_index(this);
}
