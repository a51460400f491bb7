#pragma once
// The controls of a virtual-control window that show the hit log session's settings and take
// them back, and its hit log, recorder and analyse-logger pages. The level lists are made by
// VcLinkPanel, the other first ones by the window's panels; VcLogPages makes the pages and the
// rest of "Log Options:".

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class VcAnalysePage;
class VcLogPage;
class VcRecorderPage;

struct VcLogControls {
    // Made by VcLinkPanel (the level lists) and the window's panels.
    QComboBox* Combo2 = nullptr;   // volume
    QComboBox* Combo3 = nullptr;   // squelch
    QCheckBox* Check2 = nullptr;   // "Auto Hide USB port setup"
    QCheckBox* Check10 = nullptr;  // XML support
    QCheckBox* Check20 = nullptr;  // "Use GPS port"
    std::array<QRadioButton*, 4> Option2{};
    QComboBox* Combo5 = nullptr;  // seconds before "Log And Resume After:" resumes

    VcLogPage* log_page = nullptr;  // "Log:"
    // "Log Options:" page.
    QCheckBox* Check1 = nullptr;  // "Log/Append To File:"
    QLabel* Label10 = nullptr;    // the CSV hit log's path
    std::array<QPushButton*, 2> Command8{};
    QCheckBox* Check6 = nullptr;              // "Log Subtones"
    QCheckBox* Check15 = nullptr;             // "Show Mini View when minimized"
    std::array<QCheckBox*, 19> Check14{};     // "Extra Info Log:" (SDS)
    VcRecorderPage* recorder_page = nullptr;  // "Recorder:"
    // "Analyze Logger (BCD536):", with the status replies that could not be read whole.
    VcAnalysePage* analyse_page = nullptr;
};
