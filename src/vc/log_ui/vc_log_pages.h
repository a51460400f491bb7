#pragma once
// What the files of the virtual-control windows' log pages share.

class QLabel;
class QString;

// A label that shows a path carries it as its tip too: a long path is cut on the page.
void set_caption(QLabel* label, const QString& text);
