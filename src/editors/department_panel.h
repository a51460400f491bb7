#pragma once
// The panel of the department shown in the department editor: its controls, the set of values
// each department keeps (DepartmentSets), and the binding between the two. One visible panel
// shows the set of the department shown; a change of a set by code shows in the panel when it
// shows that set, and what the user types in the panel goes into the set it shows. Other
// windows reach a set by the control names of the editor (grp_text(g).setText(...),
// chk_grp_lo(g).setChecked(false), txt_lat(g).text(), ...), which hand out the boxes below.

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <map>

#include "editors/department_sets.h"

class DepartmentPanel;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
struct ListSession;

// A text box of one department's control set.
class DeptTextBox {
  public:
    QString text() const;
    void setText(const QString& text);

  private:
    friend class DepartmentPanel;
    DeptTextBox(DepartmentPanel* panel, int group, QString DepartmentValues::*field)
        : panel_(panel), group_(group), field_(field) {}
    DepartmentPanel* panel_;
    int group_;
    QString DepartmentValues::*field_;
};

// The Avoid box of one department's control set.
class DeptCheckBox {
  public:
    bool isChecked() const;
    void setChecked(bool checked);

  private:
    friend class DepartmentPanel;
    DeptCheckBox(DepartmentPanel* panel, int group) : panel_(panel), group_(group) {}
    DepartmentPanel* panel_;
    int group_;
};

// A fixed-choice list of one department's control set (quick key or filter).
class DeptChoiceBox {
  public:
    QString currentText() const;
    // Selects the entry equal to text; false, changing nothing, when the list lacks it.
    bool select_text(const QString& text);
    bool isVisible() const;
    void setVisible(bool visible);

  private:
    friend class DepartmentPanel;
    DeptChoiceBox(DepartmentPanel* panel, int group, bool filter)
        : panel_(panel), group_(group), filter_(filter) {}
    DepartmentPanel* panel_;
    int group_;
    bool filter_;
};

// The panel of one department: showing it binds the visible panel to that department.
class DeptGroupPanel {
  public:
    bool isVisible() const;
    void setVisible(bool visible);

  private:
    friend class DepartmentPanel;
    DeptGroupPanel(DepartmentPanel* panel, int group) : panel_(panel), group_(group) {}
    DepartmentPanel* panel_;
    int group_;
};

// The visible panel's controls, and the buttons kept on it.
struct DepartmentPanelControls {
    QWidget* panel = nullptr;
    QLabel* grp_label = nullptr;
    QLineEdit* grp_text_box = nullptr;
    QCheckBox* chk_grp_lo_box = nullptr;
    QLineEdit* txt_lat_box = nullptr;
    QLineEdit* txt_long_box = nullptr;
    QLineEdit* txt_range_box = nullptr;
    QLabel* qk_label = nullptr;
    QComboBox* qk_combo_box = nullptr;
    QLabel* fl_label = nullptr;
    QComboBox* d_filter_box = nullptr;

    QPushButton* SonicClick1 = nullptr;         // "+ Add Channel"
    QPushButton* SonicClick2 = nullptr;         // "+ Add Dep."
    QPushButton* SonicClick3 = nullptr;         // "- Delete Dep."
    QPushButton* SonicClick4 = nullptr;         // "Edit GPS Data"
    QPushButton* SonicClick5 = nullptr;         // "Paste GPS"
    QPushButton* SonicClick6 = nullptr;         // "Edit Dep."
    std::array<QPushButton*, 2> SonicClick7{};  // "Map", "Search"
    std::array<QToolButton*, 3> Picture14{};    // align left, centre, right
    std::map<int, QLabel*> Label2;              // 1: "FREQ" or "TG", never shown
};

class DepartmentPanel : public QObject {
  public:
    // record_changed: a department's name or Avoid box changed, by the user or by code; the
    // editor stores its record and names its tab.
    DepartmentPanel(DepartmentPanelControls& controls, ListSession& list,
                    std::function<void(int group)> record_changed);

    // The panel, hidden, in parent; events of its boxes and labels go to box_events too.
    QWidget* build(QWidget* parent, QObject* box_events);

    DepartmentSets& sets() { return sets_; }
    // The department the visible panel shows; -1 while it shows none.
    int shown_group() const { return shown_group_; }

    DeptGroupPanel group_set(int group) { return {this, group}; }
    DeptTextBox text_box(int group, QString DepartmentValues::*field) {
        return {this, group, field};
    }
    DeptCheckBox avoid_box(int group) { return {this, group}; }
    DeptChoiceBox choice_box(int group, bool filter) { return {this, group, filter}; }

    // Shows the set of group in the visible panel (nothing while group has none).
    void bind(int group);
    // With the lists closed: the name box holds no department's name.
    void forget();

  private:
    friend class DeptTextBox;
    friend class DeptCheckBox;
    friend class DeptChoiceBox;
    friend class DeptGroupPanel;

    void build_buttons(QGridLayout* grid);
    // The visible panel's controls write into the set it shows.
    void connect_boxes(QObject* box_events);
    // A change of a set by code: the visible panel follows when it shows that set.
    void changed(int group, bool record);
    void panel_text_edited(QString DepartmentValues::*field, const QString& text);

    DepartmentPanelControls& c_;
    ListSession& list_;
    std::function<void(int group)> record_changed_;
    DepartmentSets sets_;
    int shown_group_ = -1;
    bool binding_ = false;  // the panel is being filled from a set
};
