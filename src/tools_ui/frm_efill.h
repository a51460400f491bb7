#pragma once
// Easy fill of the open conventional department's channel grid.

#include <QDialog>
#include <map>

class FlexGrid;
struct GridHeaders;
struct GridState;
struct ListSession;
struct ShellState;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class frm_efill : public QDialog {
    Q_OBJECT
  public:
    // The tag width and the frequency rules are the list's settings, and a fill marks its
    // current system changed; the banks are the shell's, the tone column is named by the grid
    // headers; the bank filled is the grid engine's current one in the shell's editor in use.
    frm_efill(ListSession& list, ShellState& shell, const GridHeaders& headers,
              const GridState& grid, QWidget* parent = nullptr);

    QLineEdit* Text1 = nullptr;   // From
    QLineEdit* Text2 = nullptr;   // To
    QLineEdit* Text6 = nullptr;   // Start
    QComboBox* Combo3 = nullptr;  // Step
    QCheckBox* Check3 = nullptr;  // Stop
    QLineEdit* Text4 = nullptr;
    QCheckBox* Check2 = nullptr;  // Use Frequency As Tag
    QLineEdit* Text3 = nullptr;   // tag
    QLabel* Label7 = nullptr;
    QCheckBox* check3d1 = nullptr;  // Fill Series
    QComboBox* ctc = nullptr;
    QCheckBox* Check1 = nullptr;  // Auto Increase
    std::map<int, QCheckBox*> ef;
    std::map<int, QComboBox*> ec;
    QPushButton* Command7 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

    bool Command5_Click();  // "Apply": the channels filled; false when none could be
    void Command4_Click();  // "Ok": applied, then closed
    void Command2_Click();  // "Default": the range of one bank
    void Command7_Click();  // "All Channels": the range of every bank

    // The grid the fills write: the department editor's active conventional grid.
    FlexGrid* target_grid() const;

  private:
    ListSession& list_;
    ShellState& shell_;
    const GridHeaders& headers_;
    const GridState& grid_;

    void build_range_box(QVBoxLayout* top);
    void build_fill_box(QVBoxLayout* top);
    void build_option_rows(QWidget* fill, QGridLayout* fl, int row);
    void show_grid_options();
    void build_buttons_and_info(QVBoxLayout* top);
    void connect_controls();
};
