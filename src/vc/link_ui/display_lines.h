#pragma once
// The plain display of ten text lines, dislabel(0..9): light text on black, a line drawn
// inverted when the scanner shows it so. The bytes of a line become text through the
// program's code page, never as UTF-8; a BCDx36HP line's marks are drawn as its font does.

#include <QByteArray>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <array>

#include "vc/link/bcd_display.h"

// A label of one line of the BCDx36HP's screen. Its text is the line as text (a mark as its
// letters, as the hit log has it); it draws a mark of the scanner's font the way the scanner
// does: its letters, small and dark on a light box, in the cells of the mark's bytes, so that
// the text after it keeps its columns and the text before it never runs into it.
class ScannerLineLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ScannerLineLabel(QWidget* parent = nullptr);

    // A line as the BCDx36HP display decoding shows it (its marks kept as their bytes).
    void set_scanner_line(const QByteArray& line);
    // The colour the label's text stands on, in which a mark's letters are drawn.
    void set_paper(const QColor& paper);
    // The box each mark is drawn in, in the label's coordinates, in the line's order.
    QList<QRect> mark_boxes() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QList<BcdLinePiece> pieces_;
    bool has_marks_ = false;
    QColor paper_ = Qt::black;
};

class DisplayLines : public QFrame {
    Q_OBJECT
  public:
    // bcd_marks: the lines come from the BCDx36HP and their marks are drawn as its font does.
    explicit DisplayLines(QWidget* parent = nullptr, bool bcd_marks = false);

    void set_line(int i, const QByteArray& text, bool inverted, bool visible);
    void show_lines(const std::array<QByteArray, 10>& texts, const std::array<bool, 10>& inverted,
                    const std::array<bool, 10>& visible);

    std::array<ScannerLineLabel*, 10> dislabel{};

  private:
    bool bcd_marks_ = false;
};

// Text of scanner bytes for a label or a caption: a control byte (a glyph below 32) is a
// blank, never an empty box.
QString display_text(const QByteArray& bytes);
