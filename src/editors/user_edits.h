#pragma once
// The store must know when the user changed something an editor will store, or closing the
// program would not ask before dropping it.

#include <functional>

class QWidget;

// Runs mark after every change the user makes in a text box, check box or list of window.
// Only the signals Qt sends for the user's own changes are used, so filling the window from
// the store marks nothing.
void on_user_edits(QWidget* window, const std::function<void()>& mark);
