#pragma once
// A label that shows a path on a page of the virtual-control windows.

class QLabel;
class QString;

// The label carries the path as its tip too: a long path is cut on the page.
void set_caption(QLabel* label, const QString& text);
