#pragma once
// The link's controls of a virtual-control window: the port list with Start, the jump list,
// the volume and squelch lists with their labels, and the quick-search and key boxes with the
// model label. A user's choice in a list sends; filling one does not. A click on "VOL:" or
// "SQL:" asks the level, a double click on them or on "USB port:" what the link does by it.

#include <QObject>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class VcLinkController;
struct VcLogControls;

struct VcLinkPanelControls {
    QComboBox* Combo1 = nullptr;      // port list: "select", then the port table's paths
    QPushButton* Command1 = nullptr;  // "Start"
    std::array<QLabel*, 3> Label5{};  // "VOL:", "SQL:", "USB port:"
    QComboBox* Combo6 = nullptr;      // jump list
    QLineEdit* Text14 = nullptr;      // quick search, MHz
    QLineEdit* Text16 = nullptr;      // key box
    QLabel* Label7 = nullptr;         // model
    QLabel* Label16 = nullptr;        // the level a toggle read
};

class VcLinkPanel : public QObject {
  public:
    // The volume and squelch lists and "Use GPS port" are in options.
    VcLinkPanel(VcLinkPanelControls& controls, VcLogControls& options, VcLinkController& link);

    QWidget* build_port_controls(QWidget* parent);
    QWidget* build_level_controls(QWidget* parent);
    QWidget* build_boxes(QWidget* parent);
    // The load step's part: the level lists and the jump list filled.
    void fill_lists(int volume_levels);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void show_port_list();
    void Command1_Click();  // "Start"
    void Combo6_Click();    // jump list
    void Text16_Enter();    // key box
    void Text14_Enter();    // quick search, MHz

    VcLinkPanelControls& c_;
    VcLogControls& options_;
    VcLinkController& link_;
    bool after_double_click_ = false;  // the release that ends a double click is no click
};
