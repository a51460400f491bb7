#pragma once
// The small floating converter between decimal and hexadecimal numbers. It holds no program
// data; results go to the clipboard.

#include <QWidget>

class QLineEdit;
class QPushButton;
class QLabel;

class frm_calc : public QWidget {
    Q_OBJECT
  public:
    explicit frm_calc(QWidget* parent = nullptr);

    QLabel* Label1[2] = {};
    QLineEdit* Text1[2] = {};  // decimal input, its hexadecimal result
    QLineEdit* Text2[2] = {};  // hexadecimal input, its decimal result
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3[2] = {};
    QPushButton* Command4 = nullptr;

    void Text1_Change();
    void Text2_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click(int index);
    void Command4_Click();
    // A double-click on any of the four boxes copies its text.
    void copy_box(QLineEdit* box);

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void paintEvent(QPaintEvent* ev) override;
};
