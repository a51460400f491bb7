/*
 * Paints a whole button into an image in two layers: the face for its style, then caption and
 * picture. DrawButton picks the face painter by style number; the standard and toolbar faces are
 * built from colour ramps and a border chain, while the candy and glass faces test the left half
 * of each row and mirror it. Those two rely on the corner radius in CandyShape, and the candy face
 * on its inner region too, so UpdateWindowShape has to have run for the same style and size
 * beforehand.
 */
#include "widgets/candy_paint.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <cmath>
#include <cstdlib>

#include "widgets/candy_colors.h"

namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlack = 0;

QRgb rgb_of(std::int32_t c) {
    return plain_color(c).rgb();
}

// The bounds test lets callers work with positions off the surface, such as the mirrored column W
// - x in PaintCandyFace, which equals the width when x is 0.
void put(QImage& img, int x, int y, QRgb c) {
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) img.setPixel(x, y, c);
}

// From a up to b, b itself left out: outlines are closed chains, so their corners still get
// painted by the next segment.
void line(QImage& img, int x0, int y0, int x1, int y1, QRgb c) {
    // dy is kept negative so that one error term serves both axes in every direction. Equal end
    // points end the loop before a pixel is painted.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        put(img, x0, y0, c);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Both corners are included, unlike the end point of line, and they may come in either order.
void box(QImage& img, int x0, int y0, int x1, int y1, QRgb c) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) put(img, x, y, c);
}

// Without a colour the image keeps the pixels it already held.
void background(QImage& img, const std::optional<QColor>& back) {
    if (back) box(img, 0, 0, img.width() - 1, img.height() - 1, back->rgb());
}

struct ChainColors {
    QRgb corner, diagonal, edge;
};

// Runs clockwise from the top left. Each corner is cut by a two-pixel diagonal, here (0,2) and
// (1,1), with the corner colour on the two pixels just outside it, (0,1) and (1,0); the outermost
// pixel (0,0) keeps what was there. Every segment stops short of the point where the next one
// begins.
void border_chain(QImage& img, const ChainColors& c) {
    const int r = img.width() - 1, b = img.height() - 1;
    put(img, 0, 1, c.corner);
    put(img, 1, 0, c.corner);
    line(img, 0, 2, 2, 0, c.diagonal);
    line(img, 2, 0, r - 2, 0, c.edge);
    put(img, r - 1, 0, c.corner);
    put(img, r, 1, c.corner);
    line(img, r - 2, 0, r, 2, c.diagonal);
    line(img, r, 2, r, b - 2, c.edge);
    put(img, r, b - 1, c.corner);
    put(img, r - 1, b, c.corner);
    line(img, r, b - 2, r - 2, b, c.diagonal);
    line(img, r - 2, b, 2, b, c.edge);
    put(img, 1, b, c.corner);
    put(img, 0, b - 1, c.corner);
    line(img, 2, b, 0, b - 2, c.diagonal);
    line(img, 0, b - 2, 0, 2, c.edge);
}

// The three-band ramp of a pressed standard face and of the toolbar style's lit faces.
void banded_face(QImage& img, QRgb a, QRgb b_, QRgb c, QRgb d, int last_band_rows) {
    const int r = img.width() - 1, b = img.height() - 1;
    for (int i = 0; i <= 3; ++i) line(img, 0, i + 1, r, i + 1, ramp_color(a, b_, i / 3.0));
    // The fraction ends slightly past 1: at a height of 30, b is 29 and the last row, 25, gets
    // 25/23. Below b = 8 the loop is empty, so the divisor never reaches 0.
    for (int i = 4; i <= b - 4; ++i)
        line(img, 0, i, r, i, ramp_color(b_, c, static_cast<double>(i) / (b - 6)));
    // Four rows end at b - 1 with exactly colour d; a fifth reaches row b at fraction 4/3, a
    // little beyond d.
    for (int i = 0; i < last_band_rows; ++i)
        line(img, 0, b - 4 + i, r, b - 4 + i, ramp_color(c, d, i / 3.0));
}

// The corner sizes are full ellipse diameters, halved here for Qt, which takes radii. An empty
// rectangle gives an empty region, which contains no point.
QRegion round_rect_region(int l, int t, int r, int b, int corner_w, int corner_h) {
    if (r <= l || b <= t) return QRegion();
    QPainterPath path;
    path.addRoundedRect(QRectF(l, t, r - l, b - t), corner_w / 2.0, corner_h / 2.0);
    return QRegion(path.toFillPolygon().toPolygon());
}

// The geometry of one candy face. The shine fields give its rectangle, its corner radius and a
// blend percentage that starts at ShineBase and grows by ShineSpan over R rows. The glow fields
// give the half axes in percent of the surface, the centre, and how far the blend towards the
// bright colour goes.
struct CandyParams {
    int ShineBase, ShineSpan, ShineLeft, ShineTop, ShineCorner, ShineBottom, ShineRight;
    int GlowWidthPct, GlowHeightPct, GlowCenterX, GlowCenterY, GlowScale;
};

// In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int round_half(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// The values follow the field order of CandyParams. Styles 2 to 5 centre the glow on the bottom
// edge, so just its upper half shows; style 7 takes the default branch, with the glow in the
// middle of the surface.
CandyParams candy_params(int style, int W, int H, int R) {
    const int cx = round_half(W / 2.0);
    switch (style) {
        case 2:
            return {0, 50, R / 2, 1, R / 2, round_half(R * 1.1), W + 2 * R, 300, 60, cx, H, 120};
        case 3:
            return {0,  70, R / 3, 0, 10, 12, W + 2 * R, 200, candy_glow_height_pct(3, H),
                    cx, H,  130};
        case 4:
            return {0, 70, R / 3 - 1, 0, R / 2, R, W + 2 * R, 200, 70, cx, H, 130};
        case 5:
            return {0, 40, -(R / 2) - 1, -R, R, R + 1, W + 2 * R, 60, 60, cx, H, 130};
        default:
            return {0,  50, round_half(R / 2.0), 2,  round_half(R / 2.0), R + 1, W - R, 60,
                    60, cx, round_half(H / 2.0), 100};
    }
}

// Draws nested ellipses from the outside in, each a little nearer to the bright colour. Both half
// axes must be non-zero because they divide each other and the blend; DrawCandyStyle checks this
// before the call.
void PaintGlowEllipses(QImage& img, const CandyParams& p, int W, int H, std::int32_t colour,
                       std::int32_t bright) {
    const int rx = round_half(W * p.GlowWidthPct / 100.0);
    const int ry = round_half(H * p.GlowHeightPct / 100.0);
    int l = p.GlowCenterX - rx, t = p.GlowCenterY - ry, r = p.GlowCenterX + rx,
        b = p.GlowCenterY + ry;
    // The longer axis moves faster, so both close in about the same number of passes. For 100 x 40
    // at 60 percent the half axes are 60 and 24, so each pass moves the sides by 2 (2.5 rounded)
    // and the top and bottom by 1.
    const double step_x = rx > ry ? static_cast<double>(rx) / ry : 1.0;
    const double step_y = rx > ry ? 1.0 : static_cast<double>(ry) / rx;
    QPainter painter(&img);
    painter.setPen(Qt::NoPen);
    painter.setBrush(plain_color(colour));
    for (int k = 1; l < r && t < b;) {
        painter.drawEllipse(QRect(l, t, r - l, b - t));
        l += round_half(step_x);
        r -= round_half(step_x);
        t += round_half(step_y);
        b -= round_half(step_y);
        ++k;
        // BlendColors limits the percentage, so a GlowScale of 130 reaches the full bright colour
        // after roughly three quarters of the passes and stays there.
        painter.setBrush(
            plain_color(BlendColors(colour, bright, round_half(double(p.GlowScale) * k / ry))));
    }
}

void PaintCandyFace(QImage& img, const CandyProperties& props, CandyShape& shape, int W, int H,
                    std::int32_t colour, const CandyParams& p) {
    // Raised before use because R divides the shine blend below; the raised value stays in shape.
    if (shape.corner_radius < 1) shape.corner_radius = 1;
    const int R = shape.corner_radius;
    std::int32_t bright = props.ColorBright;
    if (!props.Enabled) {
        colour = bgr(192, 192, 176);
        bright = kWhite;
    }
    // The sign picks the direction: 30 mixes 30 percent white into the face colour, -30 mixes in
    // 30 percent black. The int() makes a temporary, since the const property cannot bind to the
    // int& overload that writes its limit back.
    const std::int32_t border = props.BorderBrightness >= 0
                                    ? BlendColors(colour, kWhite, int(props.BorderBrightness))
                                    : BlendColors(colour, kBlack, -props.BorderBrightness);
    const QRegion shine = round_rect_region(p.ShineLeft, p.ShineTop, p.ShineRight, p.ShineBottom,
                                            2 * p.ShineCorner, 2 * p.ShineCorner);
    // The order matters: the fill and the glow cover the whole surface, and the border and shine
    // then paint over them.
    img.fill(plain_color(colour));
    PaintGlowEllipses(img, p, W, H, colour, bright);
    for (int y = 0; y <= H; ++y) {
        for (int x = 0; x <= W / 2; ++x) {
            const bool in_inner = shape.has_inner && shape.inner.contains(QPoint(x, y));
            if (!in_inner) {
                put(img, x, y, rgb_of(border));
                put(img, W - x, y, rgb_of(border));
            } else if (shine.contains(QPoint(x, y))) {
                // Nearly white at the top, taking on the face colour further down: with a span of
                // 50, a base of 0 and R = 10, row 5 holds 25 percent of the face colour.
                const std::int32_t c =
                    BlendColors(kWhite, colour, p.ShineSpan * y / R + p.ShineBase);
                // One line covers the row from the first shine pixel to its mirror. The end is
                // left out by line, hence the + 1, and the rest of the row needs no more tests.
                line(img, x, y, W - x + 1, y, rgb_of(c));
                break;
            }
        }
    }
}

// paints turns false for a value outside the enumerators, and the callers then leave the surface
// alone. Normal and focused look the same here.
std::int32_t face_colour(const CandyProperties& p, ButtonState state, bool& paints) {
    paints = true;
    switch (state) {
        case normal:
        case focused:
            return p.ColorButtonUp;
        case hover:
            return p.ColorButtonHover;
        case pressed:
        case checked:
            return p.ColorButtonDown;
    }
    paints = false;
    return 0;
}

// Needs b of at least 1 and R of at least 1, since both are divisors. Pixels outside the outer
// rounded rectangle keep what the image held.
void PaintGlassFace(QImage& img, const CandyProperties& props, int R, int r, int b,
                    std::int32_t colour) {
    const std::int32_t edge = BlendColors(kBlack, colour, 50);
    std::int32_t shade = kBlack;
    const int cr = (2 * R) / 3;
    for (int y = 0; y <= b; ++y) {
        // Fades from white towards 30 percent of the face colour over the first R rows; later rows
        // keep the last value.
        if (y < R) shade = BlendColors(kWhite, colour, y * 30 / R);
        // Distance from the middle row in percent: with b = 40, row 20 gives 0, row 30 gives 50
        // and row 0 gives 100. The face is therefore plain in the middle and bright at top and
        // bottom.
        const int t = std::abs((2 * y - b) * 100 / b);
        for (int x = 0; x <= r / 2; ++x) {
            QRgb c;
            if (IsInsideRoundedRect(x, y, 1, 1, r - 2, b - 2, R)) {
                // The glare is one rounded rectangle minus an equal one whose top lies at R / 2,
                // which leaves a thin band near the top edge.
                const bool glare = IsInsideRoundedRect(x, y, 4, 2, r - R, 2 * R - 1, cr) &&
                                   !IsInsideRoundedRect(x, y, 4, R / 2, r - R, 2 * R - 1, cr);
                c = rgb_of(glare ? shade : BlendColors(colour, props.ColorBright, int(t)));
            } else if (IsInsideRoundedRect(x, y, 0, 0, r, b, R)) {
                c = rgb_of(edge);
            } else {
                continue;
            }
            put(img, x, y, c);
            put(img, r - x, y, c);
        }
    }
}

// Text and pictures as the platform draws them disabled: a light copy one pixel down and
// right under a grey one.
template <typename Draw>
void embossed(Draw draw) {
    draw(QPoint(1, 1), QColor(255, 255, 255));
    draw(QPoint(0, 0), QColor(128, 128, 128));
}

// SourceIn keeps the picture's alpha and replaces its colours, so transparent parts stay
// transparent. It works on a converted copy, and the stored picture is not changed.
QImage silhouette(const QImage& picture, const QColor& colour) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(out.rect(), colour);
    return out;
}

}  // namespace

int candy_glow_height_pct(int style, int H) {
    if (style != 3) return 60;
    if (H == 0) return 0;
    // Whole-number division: a height of 20 gives 65 percent, and from 34 upwards the result stays
    // at 80.
    return std::min(100 - 700 / H, 80);
}

// Alignment 0 puts the picture above the caption, 1 below it, 2 at the left margin and 3 at the
// right; other values leave both at the origin. With H = 60, ph = 20 and ch = 10, alignment 0
// places the picture's top at 16 and the caption's at 35.
ContentPlacement content_placement(int alignment, int W, int H, int pw, int ph, int cw, int ch,
                                   int m, ButtonState state) {
    ContentPlacement out;
    switch (alignment) {
        case 0:
            out.picture = {(W - pw) / 2 + 1, (H - (ph + ch)) / 2 + 1};
            out.caption = {std::abs(W / 2 - cw / 2), std::abs(H / 2 + ph / 2 - ch / 2)};
            break;
        case 1:
            out.picture = {(W - pw) / 2, (H - (ph - ch)) / 2 + 1};
            out.caption = {std::abs(W / 2 - cw / 2), std::abs(H / 2 - (ph + ch) / 2)};
            break;
        case 2:
        case 3:
            out.picture = {alignment == 2 ? m : W - m - pw, (H - ph) / 2 + 1};
            out.caption = {std::abs(W / 2 - cw / 2), std::abs(H / 2 - ch / 2)};
            break;
        default:
            break;
    }
    if (state == pressed) {
        out.picture += QPoint(1, 1);
        out.caption += QPoint(1, 1);
    }
    return out;
}

// Mirrors the cases of content_placement. A 16 x 16 picture with a 50 x 14 caption and a margin of
// 8 needs 50 + 2 * (8 + 16 + 4) = 106 by 18 side by side, since a centred caption needs the
// picture's room on both sides, and 58 by 32 stacked.
QSize content_size(const CandyProperties& p, int margin) {
    // Beside the content the styles draw borders of up to three pixels, and a pressed button's
    // content moves one further; above and below, the picture and caption may touch them.
    constexpr int kSide = 4;
    constexpr int kEnd = 1;
    const int pw = p.Picture.isNull() ? 0 : p.Picture.width();
    const int ph = p.Picture.isNull() ? 0 : p.Picture.height();
    const QFontMetrics fm(p.Font);
    const QSize caption = p.Caption.isEmpty() ? QSize() : fm.size(Qt::TextShowMnemonic, p.Caption);
    switch (p.PictureAlignment) {
        case 2:
        case 3:
            // The caption stays centred on the surface, the picture at the margin beside it.
            return {caption.width() + 2 * (margin + pw + kSide),
                    std::max(ph, caption.height()) + 2 * kEnd};
        default:
            return {std::max(pw, caption.width()) + 2 * kSide, ph + caption.height() + 2 * kEnd};
    }
}

// Layers the background, the face, the frame for focus or hover, and last the border, which has to
// cover the ends of the rows below it. The checked state gets the same face as normal.
void DrawStandardStyle(QImage& img, ButtonState state, const std::optional<QColor>& back) {
    const int r = img.width() - 1, b = img.height() - 1;
    background(img, back);
    if (state == pressed) {
        banded_face(img, qRgb(209, 204, 193), qRgb(229, 228, 221), qRgb(226, 226, 218),
                    qRgb(242, 241, 238), 5);
    } else if (b != 3) {  // at a height of 4 the ramp has no length: no face
        for (int i = 0; i <= b - 3; ++i)
            line(img, 1, i, r, i,
                 ramp_color(qRgb(255, 255, 255), qRgb(236, 235, 230),
                            static_cast<double>(i) / (b - 3)));
        // Starts from the shade in which the upper ramp ended and paints over its last two rows, b
        // - 4 and b - 3.
        for (int i = 0; i <= 3; ++i)
            line(img, 0, b - 4 + i, r, b - 4 + i,
                 ramp_color(qRgb(236, 235, 230), qRgb(214, 208, 197), i / 3.0));
    }
    if ((state == focused || state == hover) && b != 0) {
        const bool f = state == focused;
        const QRgb first = f ? qRgb(206, 231, 255) : qRgb(255, 240, 202);
        const QRgb second = f ? qRgb(188, 212, 246) : qRgb(253, 216, 137);
        const QRgb side = f ? qRgb(137, 173, 228) : qRgb(248, 178, 48);
        const QRgb bottom = f ? qRgb(105, 130, 238) : qRgb(229, 151, 0);
        line(img, 0, 1, r, 1, first);
        line(img, 0, 2, r, 2, second);
        for (int i = 3; i <= b - 3; ++i) {
            const QRgb c = ramp_color(second, side, static_cast<double>(i) / b);
            // Because line leaves out its end, these strips cover columns 0 to 2 and r - 2 to r -
            // 1; the border paints column r.
            line(img, 0, i, 3, i, c);
            line(img, r - 2, i, r, i, c);
        }
        line(img, 0, b - 2, r, b - 2, side);
        line(img, 0, b - 1, r, b - 1, bottom);
    }
    border_chain(img, {qRgb(122, 149, 168), qRgb(37, 87, 131), qRgb(0, 60, 116)});
}

// Normal and focused get the background and nothing else, so the button looks flat until it is
// hovered over, pressed or checked.
void DrawToolbarStyle(QImage& img, ButtonState state, const std::optional<QColor>& back) {
    const int r = img.width() - 1, b = img.height() - 1;
    background(img, back);
    if (state == pressed) {
        banded_face(img, qRgb(220, 218, 209), qRgb(231, 230, 224), qRgb(225, 224, 216),
                    qRgb(235, 234, 229), 4);
        border_chain(img, {qRgb(215, 215, 204), qRgb(179, 179, 168), qRgb(157, 157, 146)});
    } else if (state == hover) {
        banded_face(img, qRgb(254, 254, 253), qRgb(252, 252, 249), qRgb(238, 237, 229),
                    qRgb(215, 210, 198), 4);
        border_chain(img, {qRgb(232, 232, 221), qRgb(216, 216, 205), qRgb(206, 206, 195)});
    } else if (state == checked) {
        box(img, 1, 1, r - 1, b - 1, qRgb(255, 255, 255));
        border_chain(img, {qRgb(203, 213, 214), qRgb(152, 175, 190), qRgb(122, 152, 175)});
    }
}

// The parameters use the radius as it stands on entry. Without an inner region every pixel counts
// as border, and the face becomes one flat border colour.
void DrawCandyStyle(QImage& img, const CandyProperties& p, CandyShape& shape, ButtonState state) {
    const int W = img.width(), H = img.height();
    bool paints = false;
    const std::int32_t colour = face_colour(p, state, paints);
    if (!paints || W == 0 || H == 0) return;
    const CandyParams params = candy_params(p.Style, W, H, shape.corner_radius);
    // A glow of no width or height has no steps: such sizes get no face.
    if (round_half(W * params.GlowWidthPct / 100.0) == 0 ||
        round_half(H * params.GlowHeightPct / 100.0) == 0)
        return;
    PaintCandyFace(img, p, shape, W, H, colour, params);
}

void DrawGlassStyle(QImage& img, const CandyProperties& p, const CandyShape& shape,
                    ButtonState state) {
    bool paints = false;
    const std::int32_t colour = face_colour(p, state, paints);
    const int r = img.width() - 1, b = img.height() - 1;
    // A height of one row would make b zero, which PaintGlassFace divides by.
    if (!paints || b < 1 || r < 0) return;
    PaintGlassFace(img, p, std::max(shape.corner_radius, 1), r, b, colour);
}

void DrawIconWCaption(QImage& img, const CandyProperties& p, const CandyShape& shape,
                      ButtonState state) {
    if (img.isNull()) return;
    const int pw = p.Picture.isNull() ? 0 : p.Picture.width();
    const int ph = p.Picture.isNull() ? 0 : p.Picture.height();
    // Measured against the image, so that its resolution counts as it will in the drawing below.
    const QFontMetrics fm(p.Font, &img);
    const int cw = p.Caption.isEmpty() ? 0 : fm.horizontalAdvance(p.Caption);
    const int ch = p.Caption.isEmpty() ? 0 : fm.height();
    const int margin = shape.corner_radius != 0 ? shape.corner_radius : 8;
    const ContentPlacement at = content_placement(p.PictureAlignment, img.width(), img.height(), pw,
                                                  ph, cw, ch, margin, state);
    QPainter painter(&img);
    if (!p.Caption.isEmpty()) {
        painter.setFont(p.Font);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextDontClip;
        auto draw = [&](QPoint offset, const QColor& c) {
            painter.setPen(c);
            painter.drawText(QRect(at.caption + offset, QSize(cw + 4, ch)), flags, p.Caption);
        };
        if (!p.Enabled)
            embossed(draw);
        else
            draw(QPoint(0, 0),
                 plain_color(state == hover && p.CaptionHighLite ? p.CaptionHighLiteColor
                                                                 : p.forecolor));
    }
    // Drawn after the caption, so the picture lies on top where the two overlap.
    if (!p.Picture.isNull()) {
        if (!p.Enabled) {
            embossed([&](QPoint offset, const QColor& c) {
                painter.drawImage(at.picture + offset, silhouette(p.Picture, c));
            });
        } else if (state == hover && p.IconHighLite) {
            painter.drawImage(at.picture, silhouette(p.Picture, plain_color(p.IconHighLiteColor)));
        } else {
            painter.drawImage(at.picture, p.Picture);
        }
    }
}

// Checked wins over pressed and hover, so the content of a checked button does not shift. The
// state is written back even when the image is null. An unknown style gets no face but still shows
// its caption and picture.
void DrawButton(QImage& img, const CandyProperties& p, CandyShape& shape, ButtonState& state,
                const std::optional<QColor>& back) {
    if (p.Checked) state = checked;
    if (img.isNull()) return;
    switch (p.Style) {
        case 0:
            DrawStandardStyle(img, state, back);
            break;
        case 1:
            DrawToolbarStyle(img, state, back);
            break;
        case 2:
        case 3:
        case 4:
        case 5:
        case 7:
            DrawCandyStyle(img, p, shape, state);
            break;
        case 6:
            DrawGlassStyle(img, p, shape, state);
            break;
        default:
            break;
    }
    DrawIconWCaption(img, p, shape, state);
}
