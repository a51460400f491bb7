#pragma once
// The widgets of the other edition's card window (frm_patrol2) and their building: the
// detection strip, the six panels of which the mode shows one, and the status line. The window
// derives from the form, builds it once and wires the widgets' signals to its commands.

#include <array>

#include "card_ui/service_list_upload.h"

class CardListGrid;
class CardPanel;
class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

struct Patrol2Form {
    // The detection strip: the lamp, "Detect HP1/2" and the status line below the panels.
    CardPanel* card_panel = nullptr;
    QFrame* Shape1 = nullptr;
    QPushButton* Command2 = nullptr;  // "Detect HP1/2"
    std::array<QFrame*, 6> Picture2{};
    // Panel 0: save a list.
    std::array<QRadioButton*, 2> Option1{};  // new list, overwrite existing
    QLineEdit* Text1 = nullptr;
    QComboBox* Combo1 = nullptr;      // lists to overwrite or delete
    QCheckBox* Check2 = nullptr;      // "Enable GPS Location Control"
    QCheckBox* Check5 = nullptr;      // "Monitor "
    QPushButton* Command1 = nullptr;  // "Save New Favorite List on HP-1/2"
    QPushButton* Command4 = nullptr;  // "Delete Selected Fav List"
    // Panel 2: the index editor over the card list.
    CardListGrid* ListView1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QCheckBox* Check3 = nullptr;             // "Location Ctrl"
    QCheckBox* Check4 = nullptr;             // "Moni"
    QPushButton* Command7 = nullptr;         // "Update"
    std::array<QPushButton*, 2> Command8{};  // "Down", "Up"
    std::array<QPushButton*, 4> Command6{};  // Sort, Save, Delete Selected, Find Orphan
    // Panel 1: backups.
    std::array<QPushButton*, 5> Command5{};
    std::array<QFrame*, 2> Picture1{};  // the scanner, the computer
    // Panel 5: service search.
    ServiceButtons Command11{};
    // Panel 4: open a list.
    QComboBox* Combo2 = nullptr;
    QPushButton* Command10 = nullptr;  // "Open"
    QLabel* Label3 = nullptr;
    // Panel 3, never shown: the hidden helpers.
    QListWidget* File1 = nullptr;
    QCheckBox* sort_favorite_list = nullptr;      // "Sort Favorite List", always checked
    QPushButton* load_fav_list_button = nullptr;  // "Load Fav List"
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

    // Builds every widget into the window, in the order the keyboard focus visits them.
    void setup_form(QDialog* window);
    // The card list's columns, and the panel, caption and size of the opener's mode.
    void apply_mode(QDialog* window, int mode);
    // Red while the entry would not be monitored, white while it would.
    void show_monitor_colour();

  private:
    void build_save_panel();
    void build_index_panel();
    void build_backup_panel();
    void build_open_panel();
    void build_helpers_panel();
};
