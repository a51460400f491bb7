// The faces and the placement of picture and caption, probed pixel by pixel.

#include "widgets/candy_paint.h"

#include <gtest/gtest.h>

namespace {

// Renders button faces into small images and probes single pixels, without creating a widget. Most
// tests go through paint, which computes the window shape and then calls DrawButton; the placement
// test calls content_placement directly, and the last two tests draw for themselves. This colour
// stands for the container behind the button, and differs from the black the images start with, so
// a corner painted with it can be told from one left untouched.
const QColor kContainer(10, 20, 30);

// The style argument overrides the one in p, and the caption is cleared so that text cannot cover
// a probed pixel.
QImage paint(int w, int h, int style, ButtonState state, const CandyProperties& p = {}) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    CandyProperties props = p;
    props.Style = style;
    props.Caption.clear();
    CandyShape shape;
    // The shape must match the style and size before drawing, since DrawButton receives it ready
    // made.
    UpdateWindowShape(shape, style, w, h);
    DrawButton(img, props, shape, state, kContainer);
    return img;
}

QRgb at(const QImage& img, int x, int y) {
    return img.pixel(x, y) & 0xFFFFFF;
}

QRgb rgb(int r, int g, int b) {
    return qRgb(r, g, b) & 0xFFFFFF;
}

TEST(ContentPlacement, IconAboveCaptionAndThePressedShift) {
    const ContentPlacement n = content_placement(0, 43, 33, 16, 16, 30, 13, 8, normal);
    EXPECT_EQ(n.picture, QPoint(14, 3));
    EXPECT_EQ(n.caption, QPoint(6, 18));
    // Pressing moves picture and caption together by one pixel right and down: (14, 3) becomes
    // (15, 4).
    const ContentPlacement p = content_placement(0, 43, 33, 16, 16, 30, 13, 8, pressed);
    EXPECT_EQ(p.picture, QPoint(15, 4));
    EXPECT_EQ(p.caption, QPoint(7, 19));
    // Sideways layouts keep the caption centred on the whole button.
    const ContentPlacement left = content_placement(2, 43, 33, 16, 16, 30, 13, 8, normal);
    // The second last argument is the picture's side margin: on the left x is 8 itself, and on the
    // right, with 5, it is 43 - 16 - 5 = 22.
    EXPECT_EQ(left.picture, QPoint(8, 9));
    EXPECT_EQ(left.caption, QPoint(6, 10));
    const ContentPlacement right = content_placement(3, 43, 33, 16, 16, 30, 13, 5, normal);
    EXPECT_EQ(right.picture, QPoint(22, 9));
    // An alignment outside 0 to 3 places both parts at the origin, so the pressed shift alone
    // gives (1, 1).
    const ContentPlacement other = content_placement(9, 43, 33, 16, 16, 30, 13, 8, pressed);
    EXPECT_EQ(other.picture, QPoint(1, 1));
    EXPECT_EQ(other.caption, QPoint(1, 1));
}

TEST(StandardStyle, PressedFaceAndTheOuterCorners) {
    const QImage img = paint(43, 33, 0, pressed);
    // The bottom row extends its colour ramp by a third: red is 226 + 16 * 4/3 = 247.3, drawn as
    // 247. The other three corners take the container's colour.
    EXPECT_EQ(at(img, 0, 32), rgb(247, 246, 245));
    EXPECT_EQ(at(img, 42, 0), kContainer.rgb() & 0xFFFFFF);
    EXPECT_EQ(at(img, 0, 0), kContainer.rgb() & 0xFFFFFF);
    EXPECT_EQ(at(img, 42, 32), kContainer.rgb() & 0xFFFFFF);
    EXPECT_EQ(at(img, 1, 0), rgb(122, 149, 168));  // the corners are cut and softened
    EXPECT_EQ(at(img, 1, 1), rgb(37, 87, 131));
}

TEST(StandardStyle, EdgeInEveryStateAndTheFramesOfFocusAndHover) {
    struct Case {
        ButtonState state;
        QRgb row1;
    };
    const QImage normal_face = paint(43, 33, 0, normal);
    for (const Case& c :
         {Case{normal, at(normal_face, 10, 1)}, Case{pressed, 0}, Case{focused, rgb(206, 231, 255)},
          Case{hover, rgb(255, 240, 202)}, Case{checked, at(normal_face, 10, 1)}}) {
        const QImage img = paint(43, 33, 0, c.state);
        EXPECT_EQ(at(img, 10, 0), rgb(0, 60, 116)) << c.state;
        EXPECT_EQ(at(img, 0, 10), rgb(0, 60, 116)) << c.state;
        EXPECT_EQ(at(img, 42, 10), rgb(0, 60, 116)) << c.state;
        EXPECT_EQ(at(img, 10, 32), rgb(0, 60, 116)) << c.state;
        if (c.state != pressed) {
            EXPECT_EQ(at(img, 10, 1), c.row1) << c.state;
        }
    }
    EXPECT_EQ(paint(43, 33, 0, checked), normal_face);
}

TEST(ToolbarStyle, FlatUntilLitAndWhiteWhenChecked) {
    const QImage flat = paint(43, 33, 1, focused);
    // Focus alone does not light a toolbar button: both face and edge show the container's colour.
    EXPECT_EQ(at(flat, 20, 15), kContainer.rgb() & 0xFFFFFF);
    EXPECT_EQ(at(flat, 10, 0), kContainer.rgb() & 0xFFFFFF);
    const QImage lit = paint(43, 33, 1, hover);
    EXPECT_EQ(at(lit, 10, 0), rgb(206, 206, 195));
    EXPECT_EQ(at(lit, 10, 1), rgb(254, 254, 253));
    const QImage white = paint(43, 33, 1, checked);
    EXPECT_EQ(at(white, 20, 15), rgb(255, 255, 255));
    EXPECT_EQ(at(white, 10, 0), rgb(122, 152, 175));
}

TEST(CandyStyle, FaceColourByStateBorderByBrightnessGreyWhenDisabled) {
    CandyProperties p;
    p.ColorButtonUp = 0x0000FF;     // red
    p.ColorButtonHover = 0x00FF00;  // green
    p.ColorButtonDown = 0xFF0000;   // blue
    p.ColorBright = 0x0000FF;       // the glow stays red on the resting face
    // The centre of the bottom row: the lowest ellipse, in the face colour.
    EXPECT_EQ(at(paint(60, 33, 2, normal, p), 30, 31), rgb(255, 0, 0));
    // The glow is given the same colour as the face, so blending the two cannot shift the probed
    // pixel.
    p.ColorBright = p.ColorButtonHover;
    EXPECT_EQ(at(paint(60, 33, 2, hover, p), 30, 31), rgb(0, 255, 0));
    p.ColorBright = p.ColorButtonDown;
    EXPECT_EQ(at(paint(60, 33, 2, pressed, p), 30, 31), rgb(0, 0, 255));
    p.BorderBrightness = 100;
    // Row 32 is the border, one below the face row probed above. Brightness runs from black at
    // -100 to white at 100.
    EXPECT_EQ(at(paint(60, 33, 2, pressed, p), 30, 32), rgb(255, 255, 255));
    p.BorderBrightness = -100;
    EXPECT_EQ(at(paint(60, 33, 2, pressed, p), 30, 32), rgb(0, 0, 0));
    p.BorderBrightness = 0;
    // Brightness returns to 0 first, so the grey comes from the disabled state and not from the
    // previous setting.
    p.Enabled = false;
    EXPECT_EQ(at(paint(60, 33, 2, pressed, p), 30, 32), rgb(192, 192, 176));
}

TEST(GlassStyle, EdgeIsHalfTheColourAndTheFaceIgnoresEnabled) {
    CandyProperties p;
    p.ColorButtonUp = 0x0000C8;  // (200, 0, 0)
    const QImage on = paint(60, 33, 6, normal, p);
    // The edge halves each channel of the face colour: 200 becomes 100.
    EXPECT_EQ(at(on, 30, 1), rgb(100, 0, 0));
    p.Enabled = false;
    EXPECT_EQ(paint(60, 33, 6, normal, p), on);
}

TEST(AllStyles, TinySizesRenderInEveryStateWithoutFault) {
    // Each size is smaller than the 16 pixel picture in at least one direction, and styles run
    // from -1 to 8 to include values outside the usual 0 to 7. Nothing is compared; the test
    // passes if all 250 combinations return.
    for (QSize size : {QSize(0, 0), QSize(10, 1), QSize(10, 4), QSize(10, 7), QSize(1, 33)})
        for (int style = -1; style <= 8; ++style)
            for (ButtonState s : {normal, pressed, focused, hover, checked}) {
                CandyProperties p;
                p.Caption = QStringLiteral("&Open");
                p.Picture = QImage(16, 16, QImage::Format_ARGB32);
                p.Picture.fill(Qt::red);
                p.Style = style;
                QImage img(size, QImage::Format_RGB32);
                // A 0 by 0 QImage is null and cannot be filled, but it is still passed to
                // DrawButton, which must cope with it.
                if (!img.isNull()) img.fill(Qt::black);
                CandyShape shape;
                UpdateWindowShape(shape, style, size.width(), size.height());
                DrawButton(img, p, shape, s, kContainer);
            }
    SUCCEED();
}

TEST(Content, HighLitesAndDisabledLooksChangeOnlyTheirPixels) {
    CandyProperties p;
    p.Caption = QStringLiteral("Open");
    p.Picture = QImage(16, 16, QImage::Format_ARGB32);
    p.Picture.fill(QColor(0, 0, 255));
    // Properties are captured by reference, so every later change to p shows in the next draw.
    auto draw = [&p](ButtonState s) {
        QImage img(43, 33, QImage::Format_RGB32);
        CandyShape shape;
        DrawButton(img, p, shape, s, kContainer);
        return img;
    };
    EXPECT_EQ(at(draw(normal), 20, 8), rgb(0, 0, 255));
    p.IconHighLite = true;
    p.IconHighLiteColor = 0x00FF00;
    // The highlight colour replaces the picture's blue under hover; in the normal state the
    // picture keeps its own colour even with the option on.
    EXPECT_EQ(at(draw(hover), 20, 8), rgb(0, 255, 0));
    EXPECT_EQ(at(draw(normal), 20, 8), rgb(0, 0, 255));
    const QImage on = draw(normal);
    p.Enabled = false;
    const QImage off = draw(normal);
    EXPECT_NE(at(off, 20, 8), rgb(0, 0, 255));
    // The point (3, 5) lies on the face, away from the picture, so an equal colour there shows
    // that disabling altered the content and not the face.
    EXPECT_EQ(at(off, 3, 5), at(on, 3, 5));  // same face
    EXPECT_NE(off, on);
}

}  // namespace
