#pragma once
// The RadioReference import window: connects with the user's account, leads from country to
// state, county and view down to one trunked system or agency, and keeps what the service
// returned as check-box trees over hidden data lists that the import command reads.

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "platform/node_tree.h"
#include "rr/client/rr_records.h"
#include "rr/import/data_list.h"
#include "rr/import/import_layout.h"
#include "rr/import/import_selection.h"
#include "rr/import_ui/import_cascade.h"
#include "rr/import_ui/import_window_state.h"

class DataListView;
class ImportLedRows;
class ImportLoginStrip;
class ImportServiceTagPage;
class ImportStatusBar;
class ImportStepGuard;
class ImportTalkgroupTypePage;
class ImportTagOptions;
class ImportTrunkOptions;
class ImportUntaggedChoices;
class NodeTreeView;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QTimer;
class QTableView;
class QVBoxLayout;

class FrmImportRR : public QWidget {
    Q_OBJECT
  public:
    // The window reads and changes the sessions s, which outlive it.
    explicit FrmImportRR(const ImportSessions& s, QWidget* parent = nullptr);
    ~FrmImportRR() override;

    // Load and close.
    void Form_Load();
    void Form_QueryUnload();
    void Form_DblClick();
    // Empties and disables the selection lists, trees and views.
    void ResetControls();

    // Layout, the colour band and the drag by the background. Mouse positions are in twips
    // from the window's top-left corner; Button is 1 for the left button alone.
    void Form_Resize();
    void align();
    // An options panel resized: the pages' controls follow it.
    void Picture6_Resize(int Index);
    void Form_Activate();
    void Form_MouseDown(int Button, int Shift, float X, float Y);
    void Form_MouseMove(int Button, int Shift, float X, float Y);
    void Form_MouseUp(int Button, int Shift, float X, float Y);
    // The view choices' row: "NationWide" becomes available.
    void Picture4_Click();
    // Where the moving controls stand, in twips; the colour band as last painted.
    const ImportLayout& layout() const { return layout_; }
    const std::vector<BandLine>& colour_band_lines() const { return band_; }
    const DragState& drag() const { return drag_; }

    // Login and keep-alive.
    void LogInBtn_Click();
    // The automatic connect with the saved account, a moment after opening.
    void Timer2_Timer();
    // A connect that got no answer: tried again, up to ten times.
    void Timer5_Timer();
    // The keep-alive: asks for the country's data while the window is open.
    void Timer6_Timer();
    // "debug": off empties the service's log.
    void Check10_Click();
    // "debug" right-clicked: deletes the saved service description.
    void Check10_MouseDown(int button);
    // The service refused the account: both boxes emptied.
    void login_refused();

    // The cascade: a choice runs its step.
    void cascade_changed(const CascadeSelection& s);
    void cmb_country_Click();
    // "State:" chosen: fills the counties and the state's systems.
    void CboState_Click();
    // "County:" chosen: the county's views become available.
    void CboCounty_Click();
    // "Trunk Systems", "Conventional Frequencies", "Agencies" or "NationWide" chosen.
    void TypeOpt_Click(int Index);
    // "Trunk Systems:" chosen: shows that system or agency.
    void CboSystem_Click();

    // Trees and data lists.
    void clear_lists();
    void reset_selection();
    void check_subtree(TreeNode* node, bool value, bool top);
    // A box of the frequencies' or sites' tree ticked.
    void TV1_NodeCheck(TreeNode* node);
    // A box of the talkgroups' tree ticked.
    void tv2_NodeCheck(TreeNode* node);
    // Counts the ticked entries into "checked / total" once the ticking settles.
    void Timer4_Timer();
    // Blinks a red "ST": the tag filter is on with every tag off.
    void Timer7_Timer();
    // An update row of "Update Info:": its key shown as the window's title.
    void ListView6_Click(int row);
    // The updates' date column: sorts the other way round.
    void ListView6_ColumnClick(int column);
    void clear_tags();

    // The views.
    void ShowConv();
    void ShowAgency();
    void ShowTrsDetails();
    void ShowCountyTrs();

    // Pages of the chosen item and the label shortcuts.
    void Command7_Click(int Index);
    // "UserName:" / "PassWord:" double-clicked: offers to clear the account.
    void Label1_DblClick(int Index);
    // A caption right-clicked: shows the "debug" box.
    void Label1_MouseDown(int Index, int Button);
    // A filter letter double-clicked: a red "ST" turns the tag filter off.
    void Label13_DblClick(int Index);
    // Filters and the tree buttons.
    void check_service_tags();
    // A talkgroup type of "TG Filters:": its letter coloured.
    void Check12_Click(int index);
    // "All On" (types), "All On" / "All Off" (tags).
    void Command15_Click(int index);
    // "Apply Filter" (types, tags): shows the chosen item again.
    void Command16_Click(int index);
    // The trees' strips: "Select All", "Unselect All", "Expand", "Collapse", "Reset".
    void Command1_Click(int index);
    // "Reset All Filters".
    void Re_Click(int Index);

    // The import button.
    void Command2_Click();
    // What the import command reads of the window, and what it changed shown again.
    ImportSelection import_selection() const;
    void apply_import(const ImportSelection& s);

    // The window's placement in twips: as restored, then as the user moves and sizes it.
    QRect placement_twips() const { return placement_twips_; }

    // The status line's text.
    void set_status(const QString& text);
    QString status() const;
    bool status_busy() const;
    // Whether a step or view is running.
    bool busy() const;

    // Window state.
    bool IsLoading = false;
    bool IsLoaded = false;
    bool logged_in = false;
    qint16 retry_count = 0;
    qint16 view_type = 0;
    qint32 Agency = 0;
    bool conv_freqs_loaded = false;
    qint32 state_item = 0;
    qint32 county_item = -1;
    qint32 system_item = 0;
    qint32 selected_sid = 0;
    qint32 conv_channel_count = 0;
    qint32 site_channel_count = 0;
    qint32 group_id_count = 0;
    // The record builders' names of the same values.
    qint16 import_mode() const { return view_type; }
    qint32 import_rr_system_id() const { return selected_sid; }

    // The parts the window is made of.
    ImportLoginStrip* login = nullptr;
    ImportCascade* cascade = nullptr;
    ImportTagOptions* tag_options = nullptr;
    ImportTrunkOptions* trunk_options = nullptr;
    ImportLedRows* led_rows = nullptr;
    ImportUntaggedChoices* untagged = nullptr;
    ImportServiceTagPage* service_tags = nullptr;
    ImportTalkgroupTypePage* talkgroup_kinds = nullptr;
    ImportStatusBar* status_bar = nullptr;
    // The step controls' enabled states, shown only while no step runs.
    ImportStepGuard* steps = nullptr;

    // The parts' controls under the window's documented names: the import command, the busy
    // guard and the tests reach them so. The account row's:
    QLineEdit* UNameTxt = nullptr;
    QLineEdit* UPassTxt = nullptr;
    QPushButton* LogInBtn = nullptr;
    QCheckBox* Check10 = nullptr;  // "debug"
    // The status bar's.
    QLabel* lbl_status = nullptr;
    QFrame* Shape1 = nullptr;

    // The chooser's lists and views; then the window's own controls.
    QComboBox* cmb_country = nullptr;
    QComboBox* CboState = nullptr;
    QComboBox* CboCounty = nullptr;
    QComboBox* CboSystem = nullptr;
    QWidget* Picture4 = nullptr;
    std::array<QRadioButton*, 4> TypeOpt{};
    QProgressBar* ProgressBar2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text10 = nullptr;
    std::array<QRadioButton*, 3> option1{};
    QPushButton* Command2 = nullptr;  // "Import"
    std::array<QPushButton*, 9> Command1{};
    std::array<QPushButton*, 3> Command15{};  // "All On" (types), "All On", "All Off" (tags)
    std::array<QPushButton*, 2> Command16{};  // "Apply Filter" (types, tags)
    QPushButton* Re = nullptr;                // "Reset All Filters"
    std::array<QPushButton*, 7> Command7{};
    QLabel* Label3 = nullptr;  // "checked / total"
    QLabel* Label17 = nullptr;
    QLabel* FrqChanLbl = nullptr;
    QLabel* SiteChnLbl = nullptr;
    QLabel* GrpIdLbl = nullptr;
    std::array<QLabel*, 18> Label1{};
    std::array<QLabel*, 17> Label2{};
    std::array<QLabel*, 3> Label10{};
    std::array<QLabel*, 7> Label13{};  // the status bar's filter letters
    std::array<QLabel*, 3> Label18{};
    std::array<QLabel*, 8> Label24{};
    std::array<QLabel*, 6> Label12{};                        // talkgroups per type and encryption
    QLabel* Label11 = nullptr;                               // service-tag total
    QLabel* Label20 = nullptr;                               // "VHF" / "UHF"
    std::array<QLabel*, 3> Label21{}, Label22{}, Label23{};  // band-plan rows
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame6 = nullptr;  // "Untagged Data:"
    std::array<QPushButton*, 2> ImportBtn{};

    // The filter and option pages' boxes and the untagged lists.
    std::array<QCheckBox*, 40> ser_check{};
    std::array<QLabel*, 40> svc_count{};  // frequencies per service tag
    std::array<QCheckBox*, 6> Check12{};
    std::array<QCheckBox*, 20> Check13{};
    std::array<QComboBox*, 20> Combo3{};
    std::array<QComboBox*, 20> Combo4{};
    std::array<QComboBox*, 20> Combo5{};
    std::array<QComboBox*, 2> Combo2{};
    std::array<QCheckBox*, 10> check8{};
    QCheckBox *Check2 = nullptr, *Check3 = nullptr, *Check5 = nullptr, *Check6 = nullptr,
              *Check7 = nullptr, *Check9 = nullptr, *Check11 = nullptr, *Check15 = nullptr,
              *Check16 = nullptr, *Check17 = nullptr, *Check18 = nullptr, *Check19 = nullptr,
              *Check20 = nullptr;
    std::array<bool, 21> userscanlist{};  // 1 to 20

    // Pages, trees and data lists.
    QTabWidget* SSTab1 = nullptr;
    NodeTree TV1, tv2;
    NodeTreeView* TV1_view = nullptr;
    NodeTreeView* tv2_view = nullptr;
    DataList ListView1, ListView2, ListView3, ListView4, ListView5, ListView6, ListView7;
    DataList LV1;       // band plan: base, offset, step
    QStringList List2;  // site descriptions, kept sorted

    // The tables over the data lists, on the pages "trunk", "conv", "Trunk Info" and
    // "Update Info:".
    DataListView *ListView1_view = nullptr, *ListView2_view = nullptr, *ListView3_view = nullptr,
                 *ListView4_view = nullptr, *ListView5_view = nullptr, *ListView6_view = nullptr,
                 *ListView7_view = nullptr, *LV1_view = nullptr;
    // The boxes that move with the window's size.
    std::array<QWidget*, 2> Picture5{};
    std::array<QWidget*, 7> Picture6{};
    std::array<QFrame*, 2> Line4{};
    QWidget* Frame3 = nullptr;

    QTimer *Timer2 = nullptr, *Timer4 = nullptr, *Timer5 = nullptr, *Timer6 = nullptr,
           *Timer7 = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void build();
    void build_options_pages();
    void build_lists();
    void build_status_bar();
    // The frames of build(), in the order they are made.
    QVBoxLayout* build_header();
    void build_cascade(QVBoxLayout* top);
    QHBoxLayout* build_counters(QVBoxLayout* top);
    void build_tabs();
    void build_tree_strips();
    void build_info_page();
    void build_option_panels();
    void build_import_options();
    // The page buttons stand in the cascade's grid and the counters' row.
    void build_page_buttons(QHBoxLayout* counters);
    void build_timers();
    void connect_reactions();
    // The scrolled box a page's options lie in, and a page the window fills itself.
    QScrollArea* options_area(int i);
    QWidget* options_page(int i);
    void build_filter_pages();
    void build_untagged_choices();
    // Copies the layout's measures onto the widgets.
    void apply_layout();
    // The pixels the rows above the tabs and the import options below them need beyond the
    // layout's twips in the font in use; the tab control gives that much of its height up.
    int header_lift() const;
    int options_growth() const;
    // The least window size in twips: the drawn one, or more where the captions need it, with
    // or without the tabs shown.
    QSize least_twips(bool with_tabs) const;
    // The talkgroups' tree and its strip of buttons, shown only in the trunked view.
    void show_tv2(bool on);
    void take_size();
    // Whether a point of the window lies on its own background, not on a control.
    bool on_background(const QPoint& px) const;
    void restore_settings();
    void restore_placement();
    void fill_fixed_lists();
    void apply_tfilter_letters();
    void clear_view_choice();
    // A failed call: the step ends with this status and Import off.
    void step_failed();
    void set_combo_enabled(QComboBox* box, bool on);
    // The frequency views' common fill; false when a call failed (the view then ended).
    bool show_categories(std::vector<RrCategory>& cats, int count, bool agency);

    ImportSessions sessions_;
    QRect placement_twips_;
    ImportLayout layout_;
    std::vector<BandLine> band_;
    DragState drag_;
    QWidget* header_ = nullptr;  // the account and cascade rows above the tab control
    bool in_resize_ = false;
    int failures_ = 0;  // failed steps so far: a step that ran another learns of its failure
    bool closed_ = false;
};

// Opens the window made with s, or raises the one s holds open.
void show_import_window(const ImportSessions& s, bool modal);
void unload_import_window(ImportWindowState& state);
// The open import window, or nullptr.
FrmImportRR* import_window(const ImportWindowState& state);
