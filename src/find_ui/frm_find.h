#pragma once
// The find and replace window: marks the cells of one column of the active channel or
// talkgroup grid that contain a text, or replaces a text in that column. It keeps no grid:
// each press looks the grids up anew through the editor in use.

#include <QWidget>

class FlexGrid;
class QComboBox;
class QLineEdit;
class QPushButton;
struct GridState;
struct ListSession;
struct ShellState;

class frm_find : public QWidget {
    Q_OBJECT
  public:
    // A replacement is held to the cell rules of the list's settings and marks its current
    // system changed; the column list names the shell's tag column. The grids searched are
    // the grid engine's current ones, in the shell's editor in use.
    frm_find(ListSession& list, ShellState& shell, const GridState& grid,
             QWidget* parent = nullptr);

    QLineEdit* Text1 = nullptr;  // "Find:"
    QLineEdit* Text2 = nullptr;  // "Replace By:"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QComboBox* Combo1 = nullptr;

    void init_combo();
    void Command1_Click();  // Find
    void Command2_Click();  // Replace
    void Form_Activate();

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    ListSession& list_;
    ShellState& shell_;
    const GridState& grid_;

    // The active conventional and talkgroup grid, each nullptr when none.
    FlexGrid* conv_grid() const;
    FlexGrid* trunk_grid() const;
    void replace_in(FlexGrid* grid);
};
