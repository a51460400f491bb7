/*
 * Works out rounded outlines by asking, pixel by pixel, whether a point lies inside a rounded
 * rectangle. UpdateWindowShape chooses the radius for the style and size, builds the outer region
 * it returns, and builds a second one set in by a pixel, which it keeps in CandyShape for the
 * painters.
 */
#include "widgets/candy_shape.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "widgets/candy_colors.h"

// dx counts from the circle's centre but dy from its top. With radius 10 and dx = -6 the half
// height is 8, so dy from 3 to 17 is inside.
bool IsInsideCornerCircle(int dx, int dy, int radius) {
    const int d = radius * radius - dx * dx;
    if (d < 0) return false;
    const int c = static_cast<int>(std::nearbyint(std::sqrt(static_cast<double>(d))));
    return std::abs(dy - radius) < c;
}

bool IsInsideRoundedRect(int X, int Y, int left, int top, int width, int height, int R) {
    const int x = X - left, y = Y - top, W = width, H = height;
    if (!(R + y >= H) && !(y <= R) && !(x <= R) && !(R + x >= W)) return true;
    if (x < R && y <= R) return IsInsideCornerCircle(x - R, y, R);
    if (R + x > W && y <= R) return IsInsideCornerCircle(x - W + R, y, R);
    // Adding 2 * R - H moves the bottom edge to the circle's lowest point: y = H becomes 2 * R.
    if (R + y >= H && x < R) return IsInsideCornerCircle(x - R, y - H + 2 * R, R);
    if (R + x > W && R + y >= H) return IsInsideCornerCircle(x - W + R, y - H + 2 * R, R);
    return 0 < x && x < W && 0 < y && y < H;
}

void XorRectIntoRegion(QRegion& region, int x1, int y1, int x2, int y2) {
    const int l = std::min(x1, x2), t = std::min(y1, y2);
    const int w = std::abs(x2 - x1), h = std::abs(y2 - y1);
    if (w == 0 || h == 0) return;
    region = region.xored(QRegion(l, t, w, h));
}

// Starts from the full rectangle and takes the corners away in strips by xor. last_x and last_y
// hold the previous outside pixel, so that a strip begins where the one before it ended; xor
// toggles, and covering an area twice would bring it back.
QRegion BuildRoundedRegion(int L, int T, int W, int H, int& radius) {
    if (radius < 1) radius = 1;
    const int R = radius;
    QRegion region;
    if (L + W > 0 && T + H > 0) region = QRegion(0, 0, L + W, T + H);
    int last_x = 0, last_y = 0;
    for (int y = 0; y <= T + H; ++y) {
        for (int x = 0; x <= (L + W) / 2; ++x) {
            if (!IsInsideRoundedRect(x, y, L, T, W, H, R)) {
                if (y != last_y) XorRectIntoRegion(region, L + W - last_x, last_y, W - x, y);
                if (2 * last_x != L + W) ++last_x;
                XorRectIntoRegion(region, x, y, last_x, last_y);
                last_x = x;
                last_y = y;
            }
        }
    }
    return region;
}

int style_corner_radius(int style, int W, int H) {
    switch (style) {
        case 2:
        case 4:
        case 5:
            // At 100 x 30 this gives 16. On a surface one pixel wide the upper limit is 0 and
            // wins; BuildRoundedRegion raises it to 1.
            return Clamp(H / 2 + 1, 1, W / 2);
        case 3:
            return 12;
        case 6:
            return Clamp(H / 3, 1, W / 3);
        case 7:
            return Clamp(H / 4 + 1, 1, W / 4);
        default:
            return 0;
    }
}

QRegion UpdateWindowShape(CandyShape& shape, int style, int W, int H) {
    shape.inner = QRegion();
    shape.has_inner = false;
    if (style < 2 || style > 7) return QRegion();
    int r = style_corner_radius(style, W, H);
    QRegion outer = BuildRoundedRegion(0, 0, W, H, r);
    shape.corner_radius = r;
    shape.inner = BuildRoundedRegion(1, 1, W - 2, H - 2, r);
    shape.corner_radius = r;
    shape.has_inner = true;
    return outer;
}
