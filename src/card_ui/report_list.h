#pragma once
// The report-style lists of the card windows: a QTreeWidget of top-level rows with a check box
// each, columns sized as shares of a design width, and sorting by a column whose one direction
// every sorting click reverses.

#include <QString>
#include <Qt>
#include <initializer_list>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

struct ReportColumn {
    const char* header;
    double share;  // of the list's design width; 0 hides the column
};

// A flag as the lists show it.
QString on_off(bool on);

QTreeWidget* make_report_list(QWidget* parent);
// The row a list's verbs act on: the current row, else the first selected one.
QTreeWidgetItem* selected_report_row(const QTreeWidget* list);
// Gives a list made elsewhere the same look.
void style_report_list(QTreeWidget* list);
// Empties the list and gives it these columns.
void set_report_columns(QTreeWidget* list, std::initializer_list<ReportColumn> columns,
                        double width_pixels);

// Moves item one row up (step -1) or down (+1) when there is a row there; a moved row arrives
// unchecked and stays the current row.
void move_report_row(QTreeWidget* list, QTreeWidgetItem* item, int step);

// The sort state of one list: clicks reverse the direction, whichever column was clicked
// before, and a list filled again is sorted again.
class ReportSort {
  public:
    // Starts descending, so the first click sorts ascending.
    void column_click(QTreeWidget* list, int column);
    void resort(QTreeWidget* list) const;
    Qt::SortOrder order() const { return order_; }

  private:
    Qt::SortOrder order_ = Qt::DescendingOrder;
    int column_ = -1;
};
