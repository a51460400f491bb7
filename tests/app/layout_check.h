#pragma once
// What a user sees wrong in a window as it is laid out: a caption its control cuts, two
// controls drawn over each other, a window larger than the screen or smaller than its own
// minimum or scrolling its whole content sideways, a list's column header cut, a grid's cell
// cut.

#include <QRect>
#include <QString>
#include <vector>

class QWidget;

struct LayoutFault {
    enum class Kind { Cut, Overlap, Size, Header, Cell };
    Kind kind = Kind::Cut;
    QString control;  // the object name, else the class and caption
    QString text;     // the caption cut, the other control of an overlap, the size
    int needed = 0;   // width (or height, for a word-wrapped label) the text needs
    int given = 0;    // width the control shows of it
    QString detail;
};

// "cut", "overlap", "size", "header", "cell".
QString kind_name(LayoutFault::Kind kind);
QString describe(const QString& window, const LayoutFault& fault);

// The faults of window. Captions and overlaps are looked for in the window's own controls;
// the editors inside a workspace are windows of their own. available is the size a top-level
// window must fit in (it must also lie within its screen); an editor must instead not be smaller
// than its own minimum, nor need more than available unless editors_whole is false and it
// scrolls in its frame.
std::vector<LayoutFault> layout_faults(QWidget* window, const QRect& available,
                                       bool editors_whole = true);

// The pixel width the caption needs in its control: the text in the control's font and the
// style's margins around it. 0 for a control without caption.
int caption_width_needed(const QWidget* control);

// Prints the shown widgets below w with their places, for a person mending a window.
void dump_tree(const QWidget* w, int depth = 0);
