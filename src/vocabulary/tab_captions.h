#pragma once
// The captions of the editor tabs, and the flag that is raised while they are rebuilt.

#include <QStringList>

inline constexpr int kEditorTabCaptions = 11;  // entries 0 to 10

// This subsystem's program-wide state (reached through program_state<VocabularyState>()).
struct VocabularyState {
    // Raised while the tab captions are rebuilt; the system text file records it among its
    // capability flags, so it reads false once start-up is over.
    bool building_tabs = false;
};

// Entry 0 "Frequencies", entries 1 to 10 "".
const QStringList& editor_tab_captions();

// Builds the captions for the model code and lowers building_tabs. Only this program's model
// code is served, so every call leaves the same captions.
void set_tab_captions(int model_code);

// The flag as it stands now.
bool building_tabs();
