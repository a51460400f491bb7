#pragma once
// The small floating converter between decimal and hexadecimal numbers. It holds no program
// data; results go to the clipboard.

#include <QWidget>

class QLineEdit;
class QPushButton;
class QLabel;
struct ListSession;

class frm_calc : public QWidget {
    Q_OBJECT
  public:
    // list: the session whose current system a digit typed marks changed.
    explicit frm_calc(ListSession& list, QWidget* parent = nullptr);

    QLabel* Label1[2] = {};
    QLineEdit* Text1[2] = {};  // decimal input, its hexadecimal result
    QLineEdit* Text2[2] = {};  // hexadecimal input, its decimal result
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3[2] = {};
    QPushButton* Command4 = nullptr;

    void Text1_Change();             // a decimal typed: its hex shown
    void Text2_Change();             // a hex typed: its decimal shown
    void Command1_Click();           // ">> HEX =", the result copied
    void Command2_Click();           // ">> DEC =", the result copied
    void Command3_Click(int index);  // "Copy" of the hex (0) or decimal (1) result
    void Command4_Click();           // "Close"
    // A double-click on any of the four boxes copies its text.
    void copy_box(QLineEdit* box);

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void paintEvent(QPaintEvent* ev) override;

  private:
    ListSession& list_;
};
