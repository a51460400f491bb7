#pragma once
// The button's painters. Everything is drawn into the control's own image; the control shows
// that image and nothing else.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <optional>

#include "widgets/candy_look.h"
#include "widgets/candy_shape.h"

// Where picture and caption go for a surface of w x h, a picture of pw x ph and a caption of
// cw x ch; margin is the corner radius, or 8 while there is none.
struct ContentPlacement {
    QPoint picture, caption;
};
ContentPlacement content_placement(int alignment, int w, int h, int pw, int ph, int cw, int ch,
                                   int margin, ButtonState state);
// The least surface on which content_placement shows the picture and the whole caption in the
// caption's font, clear of the borders and of each other.
QSize content_size(const CandyProperties& p, int margin);

// A full redraw: state becomes checked while the button is checked; the face of the style,
// then picture and caption. back is the container's colour, when it has one.
void DrawButton(QImage& image, const CandyProperties& p, CandyShape& shape, ButtonState& state,
                const std::optional<QColor>& back);

void DrawStandardStyle(QImage& image, ButtonState state, const std::optional<QColor>& back);
void DrawToolbarStyle(QImage& image, ButtonState state, const std::optional<QColor>& back);
void DrawCandyStyle(QImage& image, const CandyProperties& p, CandyShape& shape, ButtonState state);
void DrawGlassStyle(QImage& image, const CandyProperties& p, const CandyShape& shape,
                    ButtonState state);
void DrawIconWCaption(QImage& image, const CandyProperties& p, const CandyShape& shape,
                      ButtonState state);

// The glow's height in percent of the surface for style 3.
int candy_glow_height_pct(int style, int height);
