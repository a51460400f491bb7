#pragma once
// The prompter that asks the user with Qt's dialogs; the program installs it at start-up
// (set_prompter), tests install a scripted one instead.

class Prompter;
class QWidget;

Prompter& qt_prompter();
// The window the dialogs are centred on and kept above while no window of the program is
// active (they belong to the active one otherwise); nullptr for none.
void set_prompter_owner(QWidget* owner);
