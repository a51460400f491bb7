#pragma once
// The site editor: one site of a trunked system with its settings and location (SIT-sss-ttt),
// its Motorola band plan (MCP-sss-ttt, a child of the system) and its site frequencies
// (TFQ-sss-ttt-nnn, children of the site, nnn the grid row). The main window fills it
// (show_site) and stores it by its two store operations; its command buttons form one array
// (Command4_Click).
//
// Controls keep the names other windows use to reach them: the location editor writes
// lat_text and long_text, the band-plan dialog the rows Text1, Text2, Combo1 and Text3.

#include <QString>
#include <QWidget>
#include <array>
#include <map>

#include "editors/editor_sessions.h"

class FlexGrid;
class FlexGridView;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QToolButton;
class SiteGridEditor;

class frm_mdi_siteedit : public QWidget {
    Q_OBJECT
  public:
    explicit frm_mdi_siteedit(const EditorSessions& sessions, QWidget* parent = nullptr);

    QTabBar* systab1 = nullptr;
    std::array<QWidget*, 3> Picture1{};  // 0 the settings page, 2 the frequency page
    QLineEdit* txt_sysname = nullptr;
    QLabel* Label2 = nullptr;  // the name's character count
    std::array<QToolButton*, 3> Picture14{};
    QCheckBox* chk_lo = nullptr;
    std::map<int, QLabel*> Label1;  // 10 "Quick key:"
    QComboBox* cmb_qkey = nullptr;
    std::array<QGroupBox*, 1> Frame1{};  // "Site Settings:"
    QComboBox* cmb_mode = nullptr;
    QComboBox* cmb_mtype = nullptr;
    QComboBox* cmb_etype = nullptr;
    QCheckBox* chk_att = nullptr;
    QComboBox* cmb_p25_wait = nullptr;
    QComboBox* cmb_p25_mode = nullptr;
    QComboBox* cmb_p25_level = nullptr;
    QLineEdit* lat_text = nullptr;
    QLineEdit* long_text = nullptr;
    QLineEdit* cmb_range = nullptr;  // a text box, whatever its name says
    QComboBox* cmb_loctype = nullptr;
    QComboBox* s_filter = nullptr;
    QGroupBox* Frame2 = nullptr;  // the NAC frame, shown for P25 systems
    QLineEdit* txt_site_nac = nullptr;
    QPushButton* cmd_default = nullptr;
    std::map<int, QPushButton*> Command4;  // 1, 3, 5, 6, 7, 8
    QPushButton* cmd_edit_gps = nullptr;   // "Edit GPS Data"

    // The band plan: six rows of lower, upper, step and offset, never shown here.
    QGroupBox* bandplan_frame = nullptr;
    std::array<QLineEdit*, 6> Text1{};
    std::array<QLineEdit*, 6> Text2{};
    std::array<QComboBox*, 6> Combo1{};
    std::array<QLineEdit*, 6> Text3{};

    std::array<QWidget*, 1> object{};  // the grid's container
    std::array<FlexGridView*, 1> convgrid{};
    FlexGrid& grid();

    // The grid laid out from the site-frequency headers (once they are loaded).
    void setup_grid();
    void define_combos();      // The choice lists of the site's combo boxes, from the option lists.
    void cmd_default_Click();  // "Load Defaults": every setting of the site back to its default
    // Stores into SIT-<edit_system>-<edit_site>; nothing while either is 0.
    void cmd_opslaan_Click();
    // Stores into SIT-<current_system>-<current_site>.
    void cmd_nu_opslaan_Click();
    // The site's frequency records into the grid, each in the row its key names.
    void vul_tfreq(int system, int site);
    // The whole site into the window: frequencies, Load Defaults, record and band plan.
    void show_site(int system, int site);
    // The site commits first. "Edit Mot Bandplan" (1), "Delete Site" (3), "Lookup" (5), "Paste" (6)
    // of a copied position, "Show Map" (7) and "Add Site" (8).
    void Command4_Click(int index);
    // An open edit of a frequency cell stored as leaving the cell stores it.
    void end_cell_edit();
    // Commits the site and edits its position in the location editor.
    void cmd_edit_gps_Click();
    void systab1_Click(int index);  // the "General" / "Trunk Frequencies" tabs
    void cmb_mtype_Click();         // "Edit Mot Bandplan" shown only for "Custom/Rebanded"
    void Label1_Click(int index);   // "Quick key:" (10) opens the quick-key manager
    // "Align Left", "Align Center", "Align Right" of the site name
    void Picture14_Click(int index);
    // The system type's columns besides "Frequency"; hidden columns keep their cells.
    void show_frequency_columns(bool lcn, bool colour_code, bool ran);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The sessions the window reads and changes, given when it is made.
    EditorSessions sessions_;
    void build();
    QWidget* build_settings_page();
    void build_band_plan();
    void build_frequency_page();
    void build_site_settings(QWidget* page, QGridLayout* g);
    void build_site_location(QWidget* page, QGridLayout* g);
    void build_filter_row(QWidget* page, QGridLayout* g);
    void build_page_buttons(QWidget* page, QGridLayout* g);
    // The settings page's controls edit the site and run its commands.
    void connect_settings_page();
    void name_changed();
    void store_site(int system, int site);
    void store_band_plan(int system, int site, bool site_exists);
    void store_frequencies(int system, int site);
    bool delete_site();
    bool commit_cell(int row, int column, const QString& typed);

    SiteGridEditor* cell_editor_ = nullptr;
};

// The window of s.family, created given s and put into the main window on first use.
frm_mdi_siteedit& site_editor(const EditorSessions& s);
