#pragma once
// The "Log:" page of the virtual-control windows: the hit log's grid with its buttons. The page
// copies the chosen cells itself; what changes the log or leaves the page is asked of the
// window by a signal.

#include <QWidget>
#include <array>

class LogGridModel;
class QPushButton;
class QTableView;
class VcWindowLog;

class VcLogPage : public QWidget {
    Q_OBJECT
  public:
    VcLogPage(VcWindowLog& log, QWidget* parent);

    LogGridModel& model() { return *model_; }
    // The table row of the grid's current cell; the first row when there is none.
    int current_table_row() const;
    // The chosen cells onto the clipboard, as the grid's "Copy To Clipboard" does.
    void mnu_copy_Click();

    QTableView* loggrid = nullptr;
    std::array<QPushButton*, 3> Command2{};  // "Save Log", "Clear Log", "Fr.Search"

  Q_SIGNALS:
    void save_requested();
    void clear_requested();
    void search_requested(int table_row);

  private:
    VcWindowLog& log_;
    LogGridModel* model_ = nullptr;
};
