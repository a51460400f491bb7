#pragma once
// The system editor: one system's record (SYS-sss) and, for trunked systems, its fleet map
// (FMP-sss-000). The main window's show-system step fills it (show_system) and its commits
// store it (cmd_opslaan_Click) into the system edit_system names. The system type lays out
// this window, the site editor's grid and the department editor (cmb_systype_Click).
//
// Controls keep the names other windows use to reach them.

#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <optional>

#include "editors/editor_sessions.h"
#include "editors/system_type_layout.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QToolButton;

class frm_mdi_systemedit : public QWidget {
    Q_OBJECT
  public:
    explicit frm_mdi_systemedit(const EditorSessions& sessions, QWidget* parent = nullptr);

    QTabBar* systab1 = nullptr;
    std::array<QWidget*, 5> Picture1{};  // 0 general, 1 fleet map, 2 trunk, 3 scanner, 4 keys
    QComboBox* cmb_systype = nullptr;
    QLineEdit* txt_id = nullptr;
    QLineEdit* txt_parid = nullptr;  // never shown
    QLineEdit* txt_sysname = nullptr;
    QLabel* Label2 = nullptr;  // the name's character count
    QCheckBox* chk_lo = nullptr;
    QLineEdit* txt_lu = nullptr;
    QCheckBox* chk_idsearch = nullptr;
    QComboBox* cmb_alert = nullptr;
    QComboBox* cmb_level = nullptr;
    QCheckBox* chk_statusb = nullptr;
    QComboBox* cmb_nac = nullptr;
    QComboBox* cmb_qkey = nullptr;
    QLineEdit* txt_numtag = nullptr;
    QLineEdit* txt_hold = nullptr;
    QCheckBox* chk_prio = nullptr;
    QComboBox* cmb_endcode = nullptr;
    QCheckBox* chk_ana_agc = nullptr;
    QCheckBox* chk_dig_agc = nullptr;
    QComboBox* cmb_p25_wait = nullptr;
    QComboBox* cmb_p25_mode = nullptr;
    QComboBox* cmb_p25_level = nullptr;
    QLabel* lbl_hpd = nullptr;
    QLabel* lbl_filename = nullptr;  // never shown
    std::array<QComboBox*, 8> cmb_fl{};
    QComboBox* cmb_fleet = nullptr;  // never shown
    std::map<int, QLabel*> Label1;   // 5 "Id:", 21 "Sys Quick Key:"
    QPushButton* cmd_default = nullptr;
    QPushButton* Command2 = nullptr;         // "View RR History"
    QPushButton* Command3 = nullptr;         // "Delete System"
    std::array<QPushButton*, 1> Command4{};  // "Find Next Free Qkey"
    QPushButton* Command9 = nullptr;         // play the alert tone
    std::array<QToolButton*, 3> Picture14{};

    // Captions shown and hidden with their rows.
    QLabel* caption_systype = nullptr;
    QLabel* caption_alert = nullptr;
    QLabel* caption_level = nullptr;
    QLabel* caption_statusb = nullptr;
    QLabel* caption_nac = nullptr;
    QLabel* caption_fleetmap = nullptr;
    std::array<QWidget*, 3> p25_rows{};  // waiting, threshold mode, threshold level

    // The browser tag of the selected type ("[M] "...), for the live name update.
    QString system_type_tag;

    void define_combos();
    // Every control to its default. The type list shows "Conventional", but the system
    // table keeps the system's type code.
    void cmd_default_Click();
    // The "Load Defaults" button: the defaults, with the type of the system shown kept, since
    // its departments' channel files are of that type's kind.
    void load_defaults_keeping_type();
    // Commits the window into system edit_system.
    void cmd_opslaan_Click();
    // The system's record into the window, after Load Defaults. Nothing for an empty record.
    void show_system(int system);

    void cmb_systype_Click();  // "System Type:" chosen: the type's layout, unless refused
    void Command2_Click();     // "View RR History": the system's history page on the web
    void Command3_Click();     // "Delete System", after a warning
    // "Find Next Free Qkey" (0): the first quick key no system uses
    void Command4_Click(int index);
    void Command9_Click();  // ">" ("Play Alert Tone"): the chosen alert tone
    // "Id:" (5) opens the system's web page, "Sys Quick Key:" (21) the quick-key manager
    void Label1_Click(int index);
    // "Align Left", "Align Center", "Align Right" of the system name
    void Picture14_Click(int index);
    void systab1_Click();         // the "General" / "Trunk System Parameters" tabs
    void txt_numtag_LostFocus();  // the number tag kept within 0-99

    // The layout last applied by the type change.
    const SystemTypeLayout& layout() const { return layout_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The sessions the window reads and changes, given when it is made.
    EditorSessions sessions_;
    void build();
    void build_general_panel(QBoxLayout* root);
    void build_trunk_panel(QBoxLayout* root);
    void build_scanner_panel(QBoxLayout* root);
    void build_quick_key_panel(QBoxLayout* root);
    void name_changed();
    void id_changed();
    void apply_layout(const QString& type);
    bool type_change_refused(int index);
    void tell_hidden_site_codes(int system, const SystemTypeLayout& before,
                                const QString& type) const;
    QString fleet_map_line() const;
    void store_fleet_map(int system);

    SystemTypeLayout layout_;
    bool loading_ = false;                // the program, not the user, is choosing entries
    int layout_index_ = -1;               // the type entry the layout was last applied for
    int shown_system_ = 0;                // the system the window was filled for
    int shown_type_index_ = -1;           // its stored type's entry
    std::optional<int> shown_type_code_;  // its system-table code when it was shown
    QString shown_family_;                // its field 7
};

// The window of s.family, created given s and put into the main window on first use.
frm_mdi_systemedit& system_editor(const EditorSessions& s);
