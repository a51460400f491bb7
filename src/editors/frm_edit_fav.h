#pragma once
// "Edit Fav Data:": the dialog in which the memory-card window edits one row of its list of
// favorites lists, either the scanner's list index or the lists available for upload. Apply
// writes the row back (name, monitor, location control, quick key, number tag, start-up keys,
// system quick keys and, when asked for, the list file's number on the card); Cancel and the
// close box write nothing.

#include <QDialog>
#include <QPointer>
#include <array>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frm_edit_fav : public QDialog {
    Q_OBJECT
  public:
    explicit frm_edit_fav(QWidget* parent = nullptr);

    QLineEdit* Text1 = nullptr;   // the list's name
    QLineEdit* Text2 = nullptr;   // the list file's number on the card, disabled until asked
    QLineEdit* Text3 = nullptr;   // the number tag
    QCheckBox* Check5 = nullptr;  // monitor
    QCheckBox* Check2 = nullptr;  // GPS location control
    QCheckBox* Check6 = nullptr;  // "Copy in Name"
    QComboBox* Combo3 = nullptr;  // the list's quick key
    std::array<QCheckBox*, 10> start{};
    std::array<QCheckBox*, 100> scheck1{};
    std::array<QLabel*, 6> Label1{};
    QLabel* Label10 = nullptr;               // the row's number, hidden
    QLabel* label2 = nullptr;                // the scanner folder on the card
    std::array<QPushButton*, 2> Command1{};  // "Apply", "Cancel"
    std::array<QPushButton*, 4> Command2{};  // "All On"/"All Off" of quick keys, start-up keys

    // Row number (from 1) of list into the dialog. The scanner's index (scanner_list) also
    // shows and may write the list file's number; the upload list has no such columns.
    void fill(QTreeWidget* list, int number, const QString& scanner_folder, bool scanner_list);

    void Command1_Click(int index);  // "Apply" (0) into the row, "Cancel" (1)
    // "All On" / "All Off" of the quick keys (0, 1) and start-up keys (2, 3)
    void Command2_Click(int index);
    // A click on a caption opens the "HPD file index:" box to typing
    void Label1_Click(int index);
    bool applied() const { return applied_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void init_checkb();
    void apply_to_row();

    QGridLayout* quick_grid_ = nullptr;
    QPointer<QTreeWidget> list_;
    bool scanner_list_ = false;
    bool applied_ = false;
};

// Opens the dialog modally on row number of list; true when Apply wrote the row. The card
// window rewrites its list index only then.
bool edit_fav_entry(QTreeWidget* list, int number, const QString& scanner_folder,
                    bool scanner_list);
