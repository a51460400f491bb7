#pragma once
// The captions of the editor tabs.

#include <QStringList>

inline constexpr int kEditorTabCaptions = 11;  // entries 0 to 10

// Entry 0 "Frequencies", entries 1 to 10 "": the captions of this program's model, the only one
// served, so they never change.
const QStringList& editor_tab_captions();
