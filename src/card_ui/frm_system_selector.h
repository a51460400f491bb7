#pragma once
// "System Selector:": the systems of the store with a check box each; the ticked systems are
// removed from the store, each with everything that belongs to it, after one warning.

#include <QDialog>
#include <array>

#include "card_ui/report_list.h"

struct ListSession;
class QPushButton;
class QTreeWidget;

class frm_system_selector : public QDialog {
    Q_OBJECT
  public:
    // The systems are list's.
    explicit frm_system_selector(ListSession& list, QWidget* parent = nullptr);

    QTreeWidget* ListView1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Remove Selected Systems"
    QPushButton* Command2 = nullptr;  // "Close"
    std::array<QPushButton*, 2> Command3{};

    bool systems_removed = false;

    void Form_Load();
    void vul_list();                 // the store's systems into the list, sorted as last chosen
    void Command1_Click();           // "Remove Selected Systems", after a warning
    void Command2_Click();           // "Close"
    void Command3_Click(int index);  // "Select All" (0), "UnSelect All" (1)
    void ListView1_ColumnClick(int column);  // sorts by "System:", "First Groupie:" or "Type:"
    Qt::SortOrder sort_order() const { return sort_.order(); }

    void done(int result) override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void rebuild_browser_once();

    ListSession& list_;
    ReportSort sort_;
    bool browser_rebuilt_ = false;
};
