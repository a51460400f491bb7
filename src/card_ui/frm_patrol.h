#pragma once
// The card transfer window: finds the scanner's memory card, shows the card's list index
// (the card list) and the open lists (the upload list), edits the index, and reads lists from
// the card or writes open lists to it. patrol_mode, set by the opener, chooses reading (3),
// writing (0) or adding service-search lists (4). Behind hidden commands it also keeps the
// basic panel, which saves the whole store as one list, and the profile rewriter.

#include <QDialog>
#include <QPointer>
#include <QString>
#include <array>
#include <optional>

#include "card/card_index.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_sessions.h"

class CardPanel;
class PauseClock;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

class frm_patrol : public QDialog {
    Q_OBJECT
  public:
    // Builds the window over the sessions and runs its load steps; detection starts 500 ms
    // later.
    explicit frm_patrol(const CardSessions& sessions, QWidget* parent = nullptr);
    ~frm_patrol() override;

    // Detection strip.
    CardPanel* Picture3 = nullptr;
    QPushButton* Command2 = nullptr;              // "Detect Scanner"
    QPushButton* choose_folder_button = nullptr;  // "Choose Card Folder..."
    QFrame* Shape1 = nullptr;                     // red: no scanner, green: detected
    // Whether detection looks on the first and the second place it probes (the boxes of
    // [1] and [2], each named after its volume or chosen folder); [0] is never shown.
    std::array<QCheckBox*, 3> Check10{};
    // Card list panel.
    QFrame* Picture2_4 = nullptr;
    CardListGrid* ListView1 = nullptr;
    std::array<QPushButton*, 6> Command10{};  // 0 Open as New, 2 Read All, 3 Read Selected,
                                              // 4 Write All, 5 Write Selected
    QCheckBox* Check9 = nullptr;              // "Clear Browser"
    QPushButton* Command14 = nullptr;         // "Drivetest"
    std::array<QPushButton*, 4> Command8{};   // Down, Up, Edit (card list), Edit (upload list)
    std::array<QPushButton*, 5> Command6{};   // 1 Save, 2 Delete Selected, 3 Sel.All, 4 Close
    QPushButton* Command12 = nullptr;         // "All On"
    QComboBox* Combo2 = nullptr;              // "Open Favorite List:"
    // Upload panel.
    QFrame* Picture2_7 = nullptr;
    QTreeWidget* ListView2 = nullptr;
    QCheckBox* Check8 = nullptr;      // "Overwrite files with same name"
    QPushButton* Command7 = nullptr;  // "Update"
    QCheckBox* Check4 = nullptr;      // "Monitor"
    QCheckBox* Check3 = nullptr;      // "Enable Location Control"
    // The basic panel, shown only through the hidden "Switch Basic".
    std::array<QPushButton*, 2> Command5{};  // "Switch Basic" (hidden), "Switch Pro"
    QFrame* Picture2_6 = nullptr;
    QComboBox* Combo7 = nullptr;             // the open lists
    std::array<QRadioButton*, 2> Option2{};  // add as new, overwrite existing
    QLineEdit* Text2 = nullptr;              // the new list's name
    QComboBox* Combo8 = nullptr;             // the card's lists
    QCheckBox* Check2 = nullptr;             // "Enable GPS Location Control"
    QCheckBox* Check5 = nullptr;             // "Enable Favorites List"
    QCheckBox* Check6 = nullptr;             // "Copy in Name"
    QCheckBox* Check7 = nullptr;             // "Enable Quickkeys/Service Type after upload"
    QComboBox* Combo3 = nullptr;             // the list's quick key
    QLineEdit* Text3 = nullptr;              // the list's number tag
    QPushButton* Command13 = nullptr;        // "Save Favorite List"
    QPushButton* Command9 = nullptr;         // "Enable All Quickkeys/Service Type" (hidden)
    std::array<QCheckBox*, 10> start{};
    QTimer* Timer2 = nullptr;  // shows the main window's status while a save runs
    // The service-search panel (mode 4).
    QFrame* Picture2_5 = nullptr;
    std::array<QPushButton*, 9> Command11{};
    // Reached only by keyboard focus: the profile rewriter.
    QPushButton* Command15 = nullptr;
    // Status line and closing.
    QLabel* Label3 = nullptr;
    QTimer* Timer1 = nullptr;

    // Detection state.
    QString card_folder;
    int card_file_format = 1;
    bool ubcdx36_folder = false;
    bool ubcd3600_model = false;
    int index_changed = 0;

    // The wait at the start of detection runs on this clock (tests install a simulated one).
    void set_pause_clock(PauseClock* clock);

    bool scanner_detected() const;
    QString status_text() const;
    void set_status(const QString& text);  // the status text and its tooltip
    // True once the closing steps have run.
    bool closing_done() const { return closing_done_; }

    void Form_Load();
    void Form_QueryUnload();
    void Timer1_Timer();             // the scanner detected once the window is up
    void Command2_Click();           // "Detect Scanner"
    void choose_card_folder();       // "Choose Card Folder...": a folder taken as the card.
    void Command3_Click();           // the card's index read into the card list
    void Command14_Click();          // "Drivetest": the drive test notes opened
    void Picture3_DblClick();        // shows the boxes of the first two places probed
    void Command5_Click(int index);  // "Switch Basic" (0), "Switch Pro" (1)
    // "Save" (1), "Delete Selected" (2), "Sel.All" (3), "Close" (4)
    void Command6_Click(int index);
    void Command8_Click(int index);   // "Down" (0), "Up" (1), "Edit" of either list (2, 3)
    void Command12_Click(int index);  // "All On" (0): every list monitored
    void ListView1_Click();           // the card row's key shown in the title
    void ListView1_DblClick();        // the card row edited
    void ListView2_Click();           // the upload row's settings into the boxes
    void ListView2_DblClick();        // the upload row edited
    void Command7_Click();            // "Update": the boxes into the upload row
    // "Open as New" (0), "Read All Fav." (2), "Read Selected" (3), "Write All" (4),
    // "Write Selected" (5)
    void command10_Click(int index);
    // Writes the index at index_path from the card list, brought up to the card's index now;
    // false (old index kept, status says why) when it could not be written.
    bool save_favie(const QString& index_path);
    // Reads the card's index and list folder again and brings the card list up to them; the
    // index as read now.
    CardIndex catch_up_with_card();
    // A row of the card list or a file on the card, as the last catch-up saw it, holds the
    // list number.
    bool card_number_taken(int number) const;

    // The basic panel.
    void command13_Click();  // "Save Favorite List"
    void Timer2_Timer();     // the main window's system caption into the status
    // False when the number-tag box drops the typed key.
    bool Text3_KeyPress(int key_code);
    void Text3_LostFocus();  // a typed number tag held to 0-99
    void Check5_Click();     // "Enable Favorites List": red while off
    void Combo7_Click();     // a list chosen: "Save Favorite List" enabled
    // Service search.
    void Command11_Click(int index);
    void up_service(const QString& name, const QString& source);
    // The profile rewriter.
    void profile_all_on();
    void Command9_Click();   // "Enable All Quickkeys/Service Type"
    void Command15_Click();  // the same, from a button only the keyboard reaches

  protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    void set_columns();
    void apply_mode_layout();
    void fill_upload_list();
    void build_basic_panel(QBoxLayout* main);
    void build_service_panel(QBoxLayout* main);
    void build_detection_strip(QBoxLayout* main);
    // Shows Check10[1] and [2], each named after the place it stands for: the first and the
    // second volume detection probes, or the card folder chosen; a box with no place stays
    // hidden.
    void show_place_boxes();
    void build_card_panel(QBoxLayout* main);
    void build_upload_panel(QBoxLayout* main);
    void build_status_line(QBoxLayout* main);
    void load_extra_panels();
    // Writes the whole store as the list file at path under the list's name (entry 0 records
    // it as the card copy); confirmed: the user agreed to replace the file as it is now. A
    // failure is told once, with the list and the file.
    bool write_whole_store(const QString& name, const QString& path, bool confirmed);
    // Tells of list files of the card no index line names, and adds them to the index or
    // removes them as the user chooses.
    void offer_unindexed_files(const QStringList& files);
    void read_lists(const QList<QTreeWidgetItem*>& rows, bool status_per_list);
    void write_lists();
    void run_closing_steps();

    CardSessions sessions_;
    bool closing_done_ = false;
};
