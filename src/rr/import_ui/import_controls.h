#pragma once
// The import window's controls under their documented names, and the parts that make some of
// them: the window holds them, the record builders' import command and the tests reach them
// so, and each part is handed those it works on.

#include <array>

class DataListView;
class ImportCascade;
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
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QWidget;

struct ImportControls {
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

    // The account row's controls.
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

    // Pages and the trees' views.
    QTabWidget* SSTab1 = nullptr;
    NodeTreeView* TV1_view = nullptr;
    NodeTreeView* tv2_view = nullptr;

    // The tables over the data lists, on the pages "trunk", "conv", "Trunk Info" and
    // "Update Info:".
    DataListView *ListView1_view = nullptr, *ListView2_view = nullptr, *ListView3_view = nullptr,
                 *ListView4_view = nullptr, *ListView5_view = nullptr, *ListView6_view = nullptr,
                 *ListView7_view = nullptr, *LV1_view = nullptr;
    // The boxes that move with the window's size, and the account and cascade rows above the
    // tab control.
    std::array<QWidget*, 2> Picture5{};
    std::array<QWidget*, 7> Picture6{};
    std::array<QFrame*, 2> Line4{};
    QWidget* Frame3 = nullptr;
    QWidget* header = nullptr;

    QTimer *Timer2 = nullptr, *Timer4 = nullptr, *Timer5 = nullptr, *Timer6 = nullptr,
           *Timer7 = nullptr;
};

// The talkgroups' tree and its strip of buttons, shown only in the trunked view.
void show_talkgroup_tree(const ImportControls& c, bool on);
