#pragma once
// The plain display of ten text lines, dislabel(0..9): light text on black, a line drawn
// inverted when the scanner shows it so. The bytes of a line become text through the
// program's code page, never as UTF-8.

#include <QByteArray>
#include <QFrame>
#include <array>

class QLabel;

class DisplayLines : public QFrame {
    Q_OBJECT
  public:
    explicit DisplayLines(QWidget* parent = nullptr);

    void set_line(int i, const QByteArray& text, bool inverted, bool visible);
    void show_lines(const std::array<QByteArray, 10>& texts, const std::array<bool, 10>& inverted,
                    const std::array<bool, 10>& visible);

    std::array<QLabel*, 10> dislabel{};
};

// Text of scanner bytes for a label or a caption: a control byte (a glyph below 32) is a
// blank, never an empty box.
QString display_text(const QByteArray& bytes);
