#pragma once
// "Sentinel Database HPD Import:": the user picks a state of the Sentinel database, or any
// state file, checks conventional and trunked systems of it and adds them, with all their
// records, to the loaded data as systems of no favorites list. The window does not block the
// main window; it reads the database only.

#include <QDialog>
#include <QPointer>
#include <QString>
#include <array>
#include <vector>

#include "card/sentinel_db.h"
#include "card/sentinel_index.h"

struct CommandRegistry;
struct ListSession;
struct ShellState;
struct WindowRegistry;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;

class frm_system_importer : public QDialog {
    Q_OBJECT
  public:
    // The systems go into list's store; the database is in the shell's Sentinel folder.
    frm_system_importer(ListSession& list, ShellState& shell, QWidget* parent = nullptr);

    QFrame* Frame2 = nullptr;
    std::array<QLabel*, 5> label2{};          // 0 state row, 2 conventional, 3 trunked, 4 "Or"
    QComboBox* Combo1 = nullptr;              // the state list
    QPushButton* Command3 = nullptr;          // "Browse"
    std::array<QTreeWidget*, 2> ListView3{};  // 0 conventional systems, 1 trunked systems
    std::array<QPushButton*, 4> Command5{};   // 0/1 conventional on/off, 2/3 trunked off/on
    QPushButton* Command2 = nullptr;          // "Close"
    QPushButton* Command1 = nullptr;          // "Import Selected Systems"
    QPushButton* Command9 = nullptr;          // hidden: loads the state list
    QTimer* Timer1 = nullptr;

    void Timer1_Timer();    // the state list read once the window is up
    void Command9_Click();  // (hidden) the database's states into Combo1
    void Combo1_Click();    // the state chosen: its file opened
    void Command3_Click();  // "Browse" for a list file
    // "All On" / "All Off" of "Conventional Systems:" (0, 1) and "Trunk Systems:" (3, 2)
    void Command5_Click(int index);
    void Command1_Click();  // "Import Selected Systems"
    void Command2_Click();  // "Close"
    // Reads a state file into the record store and the system lists; "" empties them. False,
    // and nothing changed, when the file is refused unread (told).
    bool open_file(const QString& path);

    // The database folder with a separator after it, set when the state list loads.
    const QString& db_prefix() const { return db_prefix_; }
    const SentinelStore& records() const { return store_; }
    // True from the import's read until the browser is rebuilt.
    bool busy() const { return busy_; }

  protected:
    void closeEvent(QCloseEvent* event) override;  // Form_QueryUnload

  private:
    void fill_system_list(QTreeWidget* list, const std::vector<SentinelSystem>& systems);
    void set_busy(bool on);

    ListSession& list_;
    ShellState& shell_;
    QString db_prefix_;
    std::vector<SentinelState> states_;
    SentinelStore store_;
    int shown_state_ = 0;  // Combo1's choice of the state file shown
    // The state's name, or the file's when browsed, of the systems shown; true for a state.
    QString source_name_;
    bool source_state_ = false;
    bool busy_ = false;
    bool close_held_ = false;
};

// Registers the window over the sessions and the Import menu's "Import System(s) from
// Database"; window names the window while it is open.
void install_system_importer(ListSession& list, ShellState& shell, WindowRegistry& windows,
                             CommandRegistry& commands, QPointer<frm_system_importer>& window);
