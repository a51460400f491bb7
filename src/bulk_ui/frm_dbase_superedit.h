#pragma once
// The full database editor: one state file of the scanner's card or of the Sentinel folder
// at a time, its channels listed by system and department, six settings applied to the
// ticked ones and the state file written back in place.

#include <QDialog>
#include <array>

#include "bulk/state_file.h"

class PauseClock;
class SettingsStore;
struct CardSession;
struct ListSettings;
struct ShellState;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeWidget;
class QVBoxLayout;

class frm_dbase_superedit : public QDialog {
    Q_OBJECT
  public:
    // The scanner is found among card's places with the settings, the data folder being list's;
    // the Sentinel database is in the shell's folder.
    frm_dbase_superedit(const ListSettings& list, const CardSession& card, const ShellState& shell,
                        SettingsStore& settings, QWidget* parent = nullptr);

    QRadioButton* Option1[2] = {};
    QComboBox* Combo1 = nullptr;  // state files
    QComboBox* Combo2 = nullptr;  // systems
    QComboBox* Combo4 = nullptr;  // departments
    std::array<QCheckBox*, 6> check1{};
    std::array<QComboBox*, 6> cmb_s{};
    QPushButton* Command8[3] = {};
    QTreeWidget* ListView3 = nullptr;
    QPushButton* Command2[2] = {};
    QPushButton* Command3 = nullptr;
    QPushButton* Command6 = nullptr;  // "Detect Scanner"
    QPushButton* Command4 = nullptr;
    QLabel* Label3 = nullptr;
    QTimer* Timer1 = nullptr;

    QString db_folder;
    QString state_file_path;
    StateFile state_file;

    // The wait before the detection; nullptr: the real clock.
    void set_pause_clock(PauseClock* clock) { pause_clock_ = clock; }

    void define_combos();
    void Option1_Click(int index);  // "Database in Scanner" (0) or "Sentinel Database" (1)
    void Timer1_Timer();            // the scanner detected once the window is up
    void open_sentinel_base();
    void Combo1_Click();  // the state chosen: its file opened
    // False, and nothing changed, when the file is refused unread (told).
    bool open_file(const QString& path);
    void Combo2_Click();  // a system chosen: its departments into Combo4
    void Combo4_Click();  // a department, or " << All Departments >> ", listed
    // "List All" (0), "List All Conv." (1), "List All Trunk" (2)
    void Command8_Click(int index);
    void Command2_Click(int index);  // "Select All" (0), "UnSelect All" (1)
    void Command3_Click();           // "Apply Settings To Selected Channels"
    void Command4_Click();           // "Close"
    void Command6_Click();           // "Detect Scanner"

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void build_choice_box(QVBoxLayout* root);
    void build_main_box(QVBoxLayout* root);
    void build_bottom_box(QVBoxLayout* root);
    void connect_controls();
    void restore_settings();
    void fill_states(const std::vector<struct StateEntry>& states);
    void show_rows(const std::vector<struct ListRow>& rows);
    const ListSettings& list_;
    const CardSession& card_;
    const ShellState& shell_;
    SettingsStore& settings_;
    int chosen_system_ = 0;
    int shown_state_ = 0;  // Combo1's choice of the state file shown
    bool rebuild_ = false;
    PauseClock* pause_clock_ = nullptr;
};
