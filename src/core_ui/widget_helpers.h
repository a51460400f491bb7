#pragma once
// Small helpers on widgets that the core's text helpers feed.

#include <QRect>
#include <QStringList>

#include "core/number_text.h"

class QListWidget;
class QWidget;

// Empties the list and fills it with the frequencies found in the clipboard's text (see
// freq_list_from_text). An empty or non-text clipboard leaves the list empty.
void paste_freq_list(QListWidget* list, const FrequencyChecker& check_frequency,
                     const QStringList& ctcss_tones);

// Flag -1 puts the window above all other windows; any other flag puts it back among the
// normal ones. The window keeps its place and size and is activated.
void set_topmost(QWidget* window, int flag);

// Moves the window to the middle of its screen, as the small tool windows open.
void center_on_screen(QWidget* window);

// A place given in twips (left, top, width, height) on the screen's pixels.
QRect twips_rect(int left, int top, int width, int height);
