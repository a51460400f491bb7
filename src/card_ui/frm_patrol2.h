#pragma once
// The other edition's card window: finds the scanner's card, shows its list index and, by
// patrol_mode, saves the store as a new or an existing list (0) or opens one list of the card
// into the store (3). Its widgets are its form's (Patrol2Form); it wires them to its commands,
// which its parts carry out.

#include <QDialog>
#include <QString>
#include <memory>

#include "card/hp_card.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_sessions.h"
#include "card_ui/patrol2_form.h"

class HpListSave;
class PauseClock;
class ServiceListUpload;

class frm_patrol2 : public QDialog, public Patrol2Form {
    Q_OBJECT
  public:
    // Builds the window over the sessions and runs its load steps; detection starts 500 ms
    // later.
    explicit frm_patrol2(const CardSessions& sessions, QWidget* parent = nullptr);
    ~frm_patrol2() override;

    QString card_folder;
    QString card_drive;
    int card_file_format = 1;
    bool hp2_model = false;
    int index_changed = 0;

    // The wait at the start of detection runs on this clock (tests install a simulated one).
    void set_pause_clock(PauseClock* clock);
    bool card_detected() const { return !card_folder.isEmpty(); }
    QString status_text() const;
    void set_status(const QString& text);

    void Form_Load();
    void Timer1_Timer();    // the scanner detected once the window is up
    void Timer2_Timer();    // the main window's system caption into the status
    void Command2_Click();  // "Detect HP1/2"
    // "Load Fav List": the card's index into the card list and both list boxes.
    void load_fav_list();
    void Command1_Click();   // "Save New Favorite List on HP-1/2"
    void Command10_Click();  // "Open": the chosen list file into an emptied store
    void Command4_Click();   // "Delete Selected Fav List", after a warning
    // "Backup Fav.Lists on SD card", "Backup Your Fav.Lists to PC", "Copy Favs from HP1 to PC",
    // "Backup Audio Files to PC", "Backup HP1 Drive"
    void Command5_Click(int index);
    // Opens the file explorer on the card's list folder (0) or the data folder (1).
    void Picture1_DblClick(int index);
    // A service type's button: its search file onto the card
    void Command11_Click(int index);
    void up_service(const QString& name, const QString& source);
    // The index editor.
    void ListView1_Click();          // the card row into the boxes
    void Command7_Click();           // "Update": the boxes into the card row
    void Command8_Click(int index);  // "Down" (0), "Up" (1)
    // "Sort", "Save", "Delete Selected", "Find Orphan hpd  Files in Folder"
    void Command6_Click(int index);
    void Form_QueryUnload();
    // Writes the index from the card list, brought up to the card's index now, and, when
    // list_path is not empty, the whole store as that list file first (confirmed: the user
    // agreed to replace that file as it is now); false (status says why) when a write failed.
    // A list file that cannot be written is told once, by the list's name.
    bool save_favie(const QString& index_path, const QString& list_path, bool confirmed = false,
                    const QString& list_name = QString());
    // Reads the card's index and list folder again and brings the card list up to them; the
    // index as read now.
    HpCardIndex catch_up_with_card();
    // A row of the card list or a file on the card, as the last catch-up saw it, holds the
    // list number.
    bool card_number_taken(int number) const;

    // True once the closing steps have run.
    bool closing_done() const { return closing_done_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void wire();
    // Tells of list files of the card no index line names, and adds them to the index or
    // removes them as the user chooses.
    void offer_unindexed_files(const QStringList& files);
    void run_closing_steps();
    // The hourglass of the load steps, until detection ends.
    void end_load_cursor();
    void enable_card_commands(bool on);
    void find_orphans();

    CardSessions sessions_;
    std::unique_ptr<HpListSave> list_save_;
    std::unique_ptr<ServiceListUpload> services_;
    bool load_cursor_ = false;
    bool closing_done_ = false;
};
