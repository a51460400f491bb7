#pragma once
// The "Log:" page of the virtual-control windows: the hit log's grid with its buttons. The page
// copies the chosen cells itself; what changes the log or leaves the page is asked of the
// window by a signal.

#include <QWidget>
#include <array>

class LogGridModel;
class QAction;
class QMenu;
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
    // A row's popup: "Copy To Clipboard", and the database search of the row's frequency or
    // talkgroup where the row has one.
    QMenu* row_menu = nullptr;
    std::array<QPushButton*, 3> Command2{};  // "Save Log", "Clear Log", "Fr.Search"

  Q_SIGNALS:
    void save_requested();
    void clear_requested();
    void search_requested(int table_row);

  private:
    QString row_frequency() const;
    QString row_talkgroup() const;
    void find_in_database(bool talkgroup);

    VcWindowLog& log_;
    QAction* find_frequency_ = nullptr;
    QAction* find_talkgroup_ = nullptr;
    int menu_row_ = 0;  // the table row the popup was opened on
    LogGridModel* model_ = nullptr;
};
