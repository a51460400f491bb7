#pragma once
// The editors are child windows of the main window: created once, then only shown and
// hidden. Closing one hides it. Without a main window (tests), an editor is a plain widget
// whose visible flag still works.

class QWidget;
struct ShellState;

// Puts editor into the MDI area of shell's main window, when there is one.
void attach_to_mdi(QWidget* editor, const ShellState& shell);
// The visible flag and window state of the editor's child window.
void set_form_visible(QWidget* editor, bool visible);
bool form_visible(const QWidget* editor);
void set_form_maximized(QWidget* editor, bool maximized);
bool form_maximized(const QWidget* editor);
