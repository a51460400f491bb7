#pragma once
// What a toolbar button's look is made of: its stored properties with their defaults, and the
// draw states its painters take.

#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>

enum ButtonState { normal = 0, pressed = 1, focused = 2, hover = 3, checked = 4 };

inline constexpr std::int32_t kDefaultHighLiteColor = 65280;
inline constexpr std::int32_t kDefaultColorBright = 16772528;
inline constexpr std::int32_t kDefaultColorButtonDown = 15309136;
inline constexpr std::int32_t kDefaultColorButtonUp = 15309136;
inline constexpr std::int32_t kDefaultColorButtonHover = 16760976;

struct CandyProperties {
    bool DisplayHand = false;
    bool Enabled = true;
    int ColorScheme = 0;
    int BorderBrightness = 0;
    bool IconHighLite = false;
    std::int32_t IconHighLiteColor = kDefaultHighLiteColor;
    bool CaptionHighLite = false;
    std::int32_t CaptionHighLiteColor = kDefaultHighLiteColor;
    std::int32_t ColorBright = kDefaultColorBright;
    std::int32_t ColorButtonDown = kDefaultColorButtonDown;
    std::int32_t ColorButtonUp = kDefaultColorButtonUp;
    std::int32_t ColorButtonHover = kDefaultColorButtonHover;
    std::int32_t forecolor = 0;
    QImage Picture;  // null for none
    bool Checked = false;
    int Style = 0;
    int PictureAlignment = 0;
    QString Caption = QStringLiteral("CandyButton");
    QFont Font;
};

// The four face colours of a colour scheme (1 to 6): up, hover, down, bright.
struct SchemeColors {
    std::int32_t up, hover, down, bright;
};
bool scheme_colors(int scheme, SchemeColors& out);
