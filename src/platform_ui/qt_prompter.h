#pragma once
// The prompter that asks the user with Qt's dialogs; the program makes its own at start-up
// and installs it (set_prompter), tests install a scripted one instead.

#include <memory>

class Prompter;
class QWidget;

// A prompter of its own, for main to keep as long as the program runs.
std::unique_ptr<Prompter> make_qt_prompter();
Prompter& qt_prompter();
// The window the dialogs of the installed Qt prompter are centred on and kept above while no
// window of the program is active (they belong to the active one otherwise); nullptr for none.
// Nothing happens while another kind of prompter is installed.
void set_prompter_owner(QWidget* owner);
