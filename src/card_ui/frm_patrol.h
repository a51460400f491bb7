#pragma once
// The card transfer window: finds the scanner's memory card, shows the card's list index
// (the card list) and the open lists (the upload list), edits the index, and reads lists from
// the card or writes open lists to it. patrol_mode, set by the opener, chooses reading (3) or
// writing (0; 4 opens like 0).

#include <QDialog>
#include <QPointer>
#include <QString>
#include <array>

#include "card/card_index.h"

class PauseClock;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

class frm_patrol : public QDialog {
    Q_OBJECT
  public:
    // Builds the window and runs its load steps; detection starts 500 ms later.
    explicit frm_patrol(QWidget* parent = nullptr);
    ~frm_patrol() override;

    // Detection strip.
    QFrame* Picture3 = nullptr;
    QPushButton* Command2 = nullptr;              // "Detect Scanner"
    QPushButton* choose_folder_button = nullptr;  // "Choose Card Folder..."
    QFrame* Shape1 = nullptr;                     // red: no scanner, green: detected
    std::array<QCheckBox*, 3> Check10{};          // include drive c, d, e
    // Card list panel.
    QFrame* Picture2_4 = nullptr;
    QTreeWidget* ListView1 = nullptr;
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
    // The basic panel, never shown: its boxes keep their settings.
    QFrame* Picture2_6 = nullptr;
    QCheckBox* Check2 = nullptr;  // "Enable GPS Location Control"
    QCheckBox* Check5 = nullptr;  // "Enable Favorites List"
    QCheckBox* Check7 = nullptr;  // "Enable Quickkeys/Service Type after upload"
    QComboBox* Combo3 = nullptr;  // the list's quick key
    std::array<QCheckBox*, 10> start{};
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
    void set_pause_clock(PauseClock* clock) { pause_clock_ = clock; }

    bool scanner_detected() const { return detected_; }
    QString status_text() const;
    void set_status(const QString& text);  // the status text and its tooltip
    // True once the closing steps have run.
    bool closing_done() const { return closing_done_; }

    void Form_Load();
    void Form_QueryUnload();
    void Timer1_Timer();
    void Command2_Click();
    void choose_card_folder();
    void Command3_Click();
    void Command14_Click();
    void Picture3_DblClick();
    void Command5_Click(int index);
    void Command6_Click(int index);
    void Command8_Click(int index);
    void Command12_Click(int index);
    void ListView1_Click();
    void ListView1_DblClick();
    void ListView2_Click();
    void ListView2_DblClick();
    void Command7_Click();
    void command10_Click(int index);
    // Writes the index at index_path from the card list; false (old index kept, status says
    // why) when it could not be written.
    bool save_favie(const QString& index_path);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    void set_columns();
    void apply_mode_layout();
    void fill_upload_list();
    void set_shape(bool green);
    void read_lists(const QList<QTreeWidgetItem*>& rows, bool status_per_list);
    void write_lists();
    void run_closing_steps();

    PauseClock* pause_clock_ = nullptr;
    bool detected_ = false;
    bool closing_done_ = false;
};

// The registered window "frm_patrol": made afresh on every opening.
void show_patrol_window(bool modal);
void unload_patrol_window();
// The open window, nullptr when none is.
frm_patrol* patrol_window();
