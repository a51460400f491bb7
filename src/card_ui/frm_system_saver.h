#pragma once
// "System Super Saver:": the systems of the store with a check box each; every ticked system
// is written to a list file of its own in a new run folder below the chosen base folder. The
// store and the table of open lists stay as they were.

#include <QDialog>
#include <array>

#include "card_ui/report_list.h"

struct CardSession;
struct ListSession;
class QLabel;
class QPushButton;
class QTreeWidget;

class frm_system_saver : public QDialog {
    Q_OBJECT
  public:
    // The systems come from list's store; card's clock stamps the run folder.
    frm_system_saver(ListSession& list, const CardSession& card, QWidget* parent = nullptr);

    QTreeWidget* ListView1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Save Selected Systems"
    QPushButton* Command2 = nullptr;  // "Close"
    std::array<QPushButton*, 2> Command3{};
    std::array<QLabel*, 1> Label6{};  // the base folder
    std::array<QPushButton*, 1> Command5{};

    void Form_Load();
    void vul_list();                 // the store's systems into the list, sorted as last chosen
    void Command1_Click();           // "Save Selected Systems"
    void Command2_Click();           // "Close"
    void Command3_Click(int index);  // "Select All" (0), "UnSelect All" (1)
    void Command5_Click(int index);  // "..." (0): the folder to save into
    void ListView1_ColumnClick(int column);  // sorts by "System:" or "Type:"
    Qt::SortOrder sort_order() const { return sort_.order(); }

  private:
    ListSession& list_;
    const CardSession& card_;
    ReportSort sort_;
};
