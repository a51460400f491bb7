#pragma once
// The window that re-aligns (mode 0) or re-cases (mode 1) every loaded name and alpha tag in
// one pass; its opener sets the mode before showing it.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
struct ListSession;
struct ShellState;

class frm_justify : public QDialog {
    Q_OBJECT
  public:
    // The mode is the shell's, as the opener set it; the pass runs over the list's names.
    frm_justify(const ShellState& shell, ListSession& list, QWidget* parent = nullptr);

    QGroupBox* Frame3 = nullptr;
    QCheckBox* Check2[5] = {};
    QGroupBox* Frame2 = nullptr;
    QRadioButton* Option1[3] = {};
    QGroupBox* Frame4 = nullptr;
    QRadioButton* Option2[4] = {};
    QPushButton* Command3 = nullptr;  // Apply
    QPushButton* Command2 = nullptr;  // Cancel
    QPushButton* Command1 = nullptr;  // Ok

    void Command3_Click();  // "Apply"
    void Command1_Click();  // "Ok": applied, then closed
    void Command2_Click();  // "Cancel"
    void jus6();
    void jus5();

  private:
    const ShellState& shell_;
    ListSession& list_;

    void run_pass(bool justify);
};
