#pragma once
// The enhanced find window: runs the duplicate search that find_mode names and lists the
// result rows with check boxes, from which the duplicates are ticked, deleted from their
// department files or copied to the clipboard.

#include <QDialog>

class QLabel;
class QPushButton;
class QProgressBar;
class QTimer;
class QTreeWidget;
struct FindState;
struct ListSession;
struct ShellState;

class frm_find_enh : public QDialog {
    Q_OBJECT
  public:
    // The search is the shell's find_mode in list's current system; its stop flag is in
    // state, and the deletes change list's department files.
    frm_find_enh(ListSession& list, const ShellState& shell, FindState& state,
                 QWidget* parent = nullptr);

    QTreeWidget* ListView1 = nullptr;
    // Under the result list: how many channels the search compared, so a partial result says so.
    QLabel* lbl_compared = nullptr;
    QPushButton* Command3 = nullptr;  // "Delete Selected Channels"
    QPushButton* Command6 = nullptr;  // "Select Dups"
    QPushButton* Command7 = nullptr;  // "UnSelect All"
    QPushButton* Command2 = nullptr;  // "Copy To Clipboard"
    QPushButton* Command4 = nullptr;  // "Done"
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // Runs the search of find_mode (the timer's first tick does this).
    void Timer1_Timer();
    void Command3_Click();   // "Delete Selected Channels", after a warning
    void Command6_Click();   // "Select Dups"
    void Command7_Click();   // "UnSelect All"
    void Command2_Click();   // "Copy To Clipboard"
    void Command4_Click();   // "Done": the search stopped and the window closed
    void ListView1_Click();  // the found row's key shown in the title

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    ListSession& list_;
    const ShellState& shell_;
    FindState& state_;
    bool closed_ = false;
};
