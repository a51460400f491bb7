#pragma once
// The department set-up of the system selected in the browser: twenty departments a page,
// switched on, named and placed here and handed to the department editor by "Apply"; the
// editor stores them when the dialog has closed. A name is changed only by the user: one
// longer than the tag width stays whole until the user edits it.

#include <QDialog>
#include <QPoint>
#include <QString>
#include <array>
#include <optional>

#include "editors/editor_sessions.h"
#include "tools/department_page.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SettingsStore;
struct ListSession;

// A row's location boxes as the department editor takes them.
struct DepartmentPosition {
    QString latitude;
    QString longitude;
    QString range;
};

class frm_groupies : public QDialog {
    Q_OBJECT
  public:
    // The departments are the editors' list's, shown and refreshed in their department editor;
    // the names kept for later are in their settings.
    explicit frm_groupies(const EditorSessions& editors, QWidget* parent = nullptr);

    QWidget* Frame2 = nullptr;  // the rows; dragging it moves the window
    std::array<QLabel*, 5> Label4{};
    std::array<QLabel*, kDepartmentPageRows> Label5{};
    std::array<QCheckBox*, kDepartmentPageRows> Check1{};
    std::array<QLineEdit*, kDepartmentPageRows> Text1{};
    std::array<QLabel*, kDepartmentPageRows + 1> Label2{};  // 20 counts Text2
    std::array<QLineEdit*, kDepartmentPageRows> txt_lat{};
    std::array<QLineEdit*, kDepartmentPageRows> txt_long{};
    std::array<QLineEdit*, kDepartmentPageRows> txt_range{};
    QPushButton* Command2 = nullptr;         // Copy To All
    QPushButton* Command1 = nullptr;         // Paste GPS
    QPushButton* Command7 = nullptr;         // Select All
    QPushButton* Command8 = nullptr;         // DeSelect All
    QPushButton* Command13 = nullptr;        // Clear All
    QPushButton* Command14 = nullptr;        // Default
    QPushButton* Command16 = nullptr;        // Center
    QPushButton* Command15 = nullptr;        // Justify Left
    QPushButton* Command3 = nullptr;         // Save Current
    std::array<QPushButton*, 2> Command4{};  // Next >>>, <<< Prev
    QPushButton* Command11 = nullptr;        // Apply
    QPushButton* Command10 = nullptr;        // Close
    QLineEdit* Text2 = nullptr;
    QCheckBox* Check2 = nullptr;       // Fill Series
    QPushButton* Command12 = nullptr;  // Go

    int page() const { return page_; }
    void load_department_page(int page);

    void Command4_Click(int index);   // "Next >>>" (0), "<<< Prev" (1) page of departments
    void Command11_Click();           // "Apply"
    void Command7_Click();            // "Select All"
    void Command8_Click();            // "DeSelect All"
    void Label4_DblClick(int index);  // "Active:" (4) ticks every department
    void Command13_Click();           // "Clear All" names
    void Command14_Click();           // "Default" names
    void Command15_Click();           // "Justify Left"
    void Command16_Click();           // "Center"
    void Command3_Click();            // "Save Current" names
    void Command12_Click();           // "Go": the names filled from a pattern
    void Command2_Click();            // "Copy To All" ("Copy To All Groups") of the first position
    void Command1_Click();            // "Paste GPS" into the first row

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    ListSession& list_;
    SettingsStore& settings_;
    EditorSessions editors_;

    void build_rows();
    void build_buttons();
    void set_all_checks(bool checked);
    QStringList names() const;
    // A name the window puts in a row, shown whole whatever its length.
    void set_name(int row, const QString& name);
    void set_names(const QStringList& names);
    std::optional<std::array<DepartmentPosition, kDepartmentPageRows>> checked_positions() const;

    int page_ = 0;
    bool dragging_ = false;
    QPoint drag_offset_;
};
