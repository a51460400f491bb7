#pragma once
// Small helpers on widgets that the core's text helpers feed.

#include <QRect>
#include <QStringList>

#include "core/number_text.h"

class QAbstractButton;
class QLineEdit;
class QListWidget;
class QWidget;

// Empties the list and fills it with the frequencies found in the clipboard's text (see
// freq_list_from_text). An empty or non-text clipboard leaves the list empty.
void paste_freq_list(QListWidget* list, const FrequencyChecker& check_frequency,
                     const QStringList& ctcss_tones);

// Flag -1 puts the window above all other windows; any other flag puts it back among the
// normal ones. The window keeps its place and size and is activated.
void set_topmost(QWidget* window, int flag);

// Moves the window to the middle of its screen's available area, as the small tool windows
// open.
void center_on_screen(QWidget* window);

// The largest size the window can take on its screen: the available area less its frame.
QSize screen_room(const QWidget* window);

// Moves the window, and shrinks it where it must, so that it lies within its screen's
// available area, frame included. A window not shown yet is given room for a frame.
void keep_within_screen(QWidget* window);

// A window that needs more room than its screen has (a large font, a small screen) gets its
// content in a scroll area and the size of the screen's room, so that no part of it is cut and
// every part scrolls into view. Once per window; false when it fits, or had its scroll area.
bool scroll_beyond_screen(QWidget* window);

// Gives the window the place (its inner geometry) it had when the user left it, and keeps it
// there from now on, as long as it lies on the screen: unlike a place the program chooses, no
// room is reserved above it for a title bar the window system already drew there.
void place_where_user_left(QWidget* window, const QRect& place);

// From now on every window the program shows opens within its screen's available area: one
// placed or sized past the screen's edge is moved and, where it must, shrunk; one that needs
// more than the screen holds scrolls (scroll_beyond_screen). Menus, lists and
// tips that pop up are left to Qt. Once per program; later calls do nothing.
void keep_windows_within_screen();

// The least width that shows a button's caption (and icon) whole in its font: the text and the
// style's margins around it, without the least width a style gives every captioned button.
int caption_width(const QAbstractButton* button);

// A place given in twips (left, top, width, height) on the screen's pixels.
QRect twips_rect(int left, int top, int width, int height);

// A size given in twips becomes the control's least size, so that a layout may give it more
// where its text needs it but never less. 0 leaves that side alone.
void set_least_twips(QWidget* control, int width, int height = 0);

// A resizable window's least size: what its layout needs in the font in use, and at least
// width x height twips, the size it was drawn at.
void set_window_least_twips(QWidget* window, int width, int height);

// The least width of a box that shows sample whole in the box's font, with its frame and
// margins.
int line_edit_width(const QLineEdit* box, const QString& sample);

// Sets a tool tip only when it is new: set again, it still sends its change event.
void set_tool_tip(QWidget* widget, const QString& tip);
