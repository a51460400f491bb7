#pragma once
// The card transfer window: finds the scanner's memory card, shows the card's list index
// (the card list) and the open lists (the upload list), edits the index, and reads lists from
// the card or writes open lists to it. patrol_mode, set by the opener, chooses reading (3),
// writing (0) or adding service-search lists (4). Behind hidden commands it also keeps the
// basic panel, which saves the whole store as one list, and the profile rewriter. Its widgets
// are its form's (PatrolForm); it wires them to its commands, which its parts carry out.

#include <QDialog>
#include <QString>
#include <memory>

#include "card/card_index.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_sessions.h"
#include "card_ui/patrol_form.h"

class BasicListSave;
class CardListTransfer;
class PatrolCardIndex;
class PatrolDetection;
class PauseClock;
class QTreeWidgetItem;
class ServiceListUpload;

class frm_patrol : public QDialog, public PatrolForm {
    Q_OBJECT
  public:
    // Builds the window over the sessions and runs its load steps; detection starts 500 ms
    // later.
    explicit frm_patrol(const CardSessions& sessions, QWidget* parent = nullptr);
    ~frm_patrol() override;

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
    void wire();
    void apply_mode_layout();
    void fill_upload_list();
    void load_extra_panels();
    void show_place_boxes();
    void run_closing_steps();

    CardSessions sessions_;
    std::unique_ptr<PatrolDetection> detection_;
    std::unique_ptr<PatrolCardIndex> index_;
    std::unique_ptr<CardListTransfer> transfer_;
    std::unique_ptr<BasicListSave> basic_save_;
    std::unique_ptr<ServiceListUpload> services_;
    bool closing_done_ = false;
};
