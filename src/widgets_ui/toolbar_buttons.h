#pragma once
// The main window's toolbar buttons as stored: one property bag per button, loaded into a
// CandyButton of the stored size, or wider where its caption needs it.

#include <QSize>
#include <QString>

#include "widgets/property_bag.h"

class CandyButton;
class QWidget;

// The stored size of the button with this caption, in pixels: the least it is given.
QSize toolbar_button_size(const QString& stored_caption);
// The stored properties of a toolbar button, under lower-case keys.
PropertyBag toolbar_button_bag(const QString& stored_caption);
// A loaded toolbar button showing caption.
CandyButton* make_toolbar_candy_button(const QString& stored_caption, const QString& caption,
                                       QWidget* parent);
