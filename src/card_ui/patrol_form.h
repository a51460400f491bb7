#pragma once
// The widgets of the card transfer window (frm_patrol) and their building: the detection
// strip, the card list and upload panels, the basic panel, the service-search buttons and the
// status line with "Close" beside it. The window derives from the form, builds it once and
// wires the widgets' signals to its commands.

#include <QString>
#include <QStringList>
#include <array>

struct PatrolSettings;
class CardListGrid;
class CardPanel;
class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeWidget;

struct PatrolForm {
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

    // Builds every widget into the window, in the order the keyboard focus visits them.
    void setup_form(QDialog* window);
    // Empties both lists and gives them their columns.
    void set_columns();
    // The boxes show the choices kept between openings, and give them back.
    void show_settings(const PatrolSettings& s);
    PatrolSettings settings() const;
    // Shows Check10[1] and [2], each named after the place it stands for: the first and the
    // second of places, which detection probes in order (chosen: the card folder chosen); a
    // box with no place stays hidden.
    void show_place_boxes(const QStringList& places, const QString& chosen);

  private:
    void build_detection_strip(QDialog* window);
    void build_card_panel(QDialog* window);
    void build_upload_panel(QDialog* window);
    void build_basic_panel(QDialog* window);
    void build_service_panel(QDialog* window);
    void build_status_line(QDialog* window);
};
