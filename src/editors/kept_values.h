#pragma once
// Showing a record must not change it. The editors load a record by selecting each stored
// text in its control; a text that a list does not offer is shown as an extra entry of that
// list, and a control the user has not changed since gives back exactly the text it was given
// (so "on", "1", "Off" or a quoted value survive a show and a store). Only a change by the
// user, or Load Defaults, puts the control's own text in its place.

#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

// Selects the entry equal to lookup (exactly), running the box's reaction; a lookup text the
// box lacks becomes an extra entry at the end. An empty stored text leaves the box as it is,
// unless a lookup text stands for it. The box remembers stored (the text before any quotes were
// dropped) for stored_or_current.
void show_stored_text(QComboBox* box, const QString& stored, const QString& lookup);
inline void show_stored_text(QComboBox* box, const QString& stored) {
    show_stored_text(box, stored, stored);
}
// The text to store: the remembered text while the box still shows the entry it was given,
// else the box's own text.
QString stored_or_current(const QComboBox* box);

// A text box's length limit is a limit on typing: the box takes up to limit typed characters,
// while a longer stored text is shown whole (and so stored back whole while untouched).
void limit_typing(QLineEdit* box, int limit);
void show_stored_text(QLineEdit* box, const QString& stored);

// "1" or "on" in any letter case, one pair of enclosing double quotes ignored.
bool is_flag_on(const QString& text);
// Ticks the box exactly when the stored text is on, and remembers the text.
void show_stored_flag(QCheckBox* box, const QString& stored);
// The remembered text while the box still shows what it was given, else on or off.
QString stored_or_flag(const QCheckBox* box, const QString& on, const QString& off);

// Removes every extra entry and forgets every remembered text of the lists and check boxes
// inside window (Load Defaults). Runs no reaction itself; a box whose shown entry was an
// extra one is left with no selection until the caller selects its default.
void drop_stored_values(QWidget* window);

// One pair of enclosing double quotes dropped.
QString without_quotes(const QString& text);
