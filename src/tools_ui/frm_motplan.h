#pragma once
// The dialog that edits the six band-plan rows of the site open in the site editor.

#include <QDialog>
#include <array>

#include "tools/band_plan.h"

class QComboBox;
class QLineEdit;
class QPushButton;
struct EditorState;
struct ListSettings;

class frm_motplan : public QDialog {
    Q_OBJECT
  public:
    // Ok holds the frequencies to the list's rules; the plan is read from and written into the
    // site editor when it is the editors' GPS target.
    frm_motplan(const ListSettings& list, const EditorState& editor, QWidget* parent = nullptr);

    std::array<QLineEdit*, 6> Text1{};  // lower
    std::array<QLineEdit*, 6> Text2{};  // upper
    std::array<QComboBox*, 6> Combo1{};
    std::array<QLineEdit*, 6> Text3{};  // offset
    QPushButton* Command4 = nullptr;    // Calculate
    QPushButton* Command5 = nullptr;    // Clear
    QPushButton* Command2 = nullptr;    // Cancel
    QPushButton* Command1 = nullptr;    // Ok
    QPushButton* Command3 = nullptr;    // Rebanded

    void Command4_Click();  // "Calculate Upper for VHF/UHF systems"
    void Command5_Click();  // "Clear"
    void Command3_Click();  // "Rebanded": the rebanded band plan
    void Command1_Click();  // "Ok": the band plan into the site editor

  private:
    const ListSettings& list_;
    const EditorState& editor_;

    BandPlanRows rows() const;
    void show_rows(const BandPlanRows& plan);
};
