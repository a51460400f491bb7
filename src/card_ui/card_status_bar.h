#pragma once
// The status line both card windows keep: a lamp that turns green once the scanner's card is
// found, and a status text.

#include <QString>

class QFrame;
class QLabel;

// The status when a command needs the scanner and none is detected.
inline const QString kNotDetected = QStringLiteral("Error: Scanner not detected.");
// The status when every list number of the card is taken.
inline const QString kNoFreeNumber = QStringLiteral("No free favorites-list number on the card.");

// Shows text at once, with the whole of it in the tip: a long step often follows before the
// window paints again, and the label cuts a long text.
void show_card_status(QLabel* label, const QString& text);
// Red while no scanner is detected, green once one is.
void show_detection_lamp(QFrame* lamp, bool detected);
