#pragma once
// The rounded outlines of the candy and glass styles: the inside tests and the regions that
// shape the control and mark its border.

#include <QRegion>

bool IsInsideCornerCircle(int dx, int dy, int radius);
bool IsInsideRoundedRect(int x, int y, int left, int top, int width, int height, int radius);
// radius is the corner radius to use and becomes it (at least 1).
QRegion BuildRoundedRegion(int left, int top, int width, int height, int& radius);
void XorRectIntoRegion(QRegion& region, int x1, int y1, int x2, int y2);

// The corner radius a style asks for at a size; 0 for the styles without a shape.
int style_corner_radius(int style, int width, int height);

// The result of a shape update: the outer shape (empty for the square styles, which remove
// the window's shape) and the border test's inner shape.
struct CandyShape {
    int corner_radius = 0;  // m_CornerRadius
    QRegion inner;          // m_InnerRegion; empty when none is held
    bool has_inner = false;
};
QRegion UpdateWindowShape(CandyShape& shape, int style, int width, int height);
