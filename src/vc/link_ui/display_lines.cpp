/*
 * Draws ten scanner text lines as labels on a black frame, light on dark or inverted. show_lines
 * hands each line to set_line, which sends the bytes through display_text or, in a panel built
 * with bcd_marks, to the label's set_scanner_line. That call splits the line into pieces of plain
 * text and marks and keeps them for painting; a line without marks is left to QLabel. mark_boxes
 * and paintEvent step through the same pieces with the same widths, so a changed advance in one
 * must be changed in the other too.
 */
#include "vc/link_ui/display_lines.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "platform/ansi_codec.h"

namespace {

// The backgrounds of these two styles are repeated as colours in set_line, which passes them to
// set_paper; a mark's letters are painted in that colour, so change both places together.
const char* const kNormal = "color: rgb(192,255,255); background: black;";
const char* const kInverted = "color: black; background: rgb(192,255,255);";

}  // namespace

QString display_text(const QByteArray& bytes) {
    // A glyph byte below 32 would be drawn as an empty box: it shows as a blank, so the
    // characters after it keep their columns.
    QString text = decode_ansi(bytes);
    for (QChar& c : text)
        if (c.unicode() < 32 || c.unicode() == 127) c = u' ';
    return text;
}

ScannerLineLabel::ScannerLineLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void ScannerLineLabel::set_scanner_line(const QByteArray& line) {
    QList<BcdLinePiece> pieces = bcd_line_pieces(line);
    bool marks = false;
    for (const BcdLinePiece& p : pieces) marks = marks || p.mark;
    const auto same = [](const BcdLinePiece& a, const BcdLinePiece& b) {
        return a.text == b.text && a.mark == b.mark;
    };
    // Two lines can read the same as text and still differ in their marks, and then setText alone
    // may not bring a repaint. Without marks before or after, the label's own text decides.
    const bool changed =
        marks != has_marks_ ||
        (marks && !std::equal(pieces.begin(), pieces.end(), pieces_.begin(), pieces_.end(), same));
    // The old pieces are needed by the comparison above, so they are replaced only after it.
    pieces_ = std::move(pieces);
    has_marks_ = marks;
    setText(display_text(bcd_marks_as_text(line)));
    if (changed) update();
}

void ScannerLineLabel::set_paper(const QColor& paper) {
    if (paper == paper_) return;
    paper_ = paper;
    if (has_marks_) update();
}

QList<QRect> ScannerLineLabel::mark_boxes() const {
    QList<QRect> boxes;
    if (!has_marks_) return boxes;
    const QRect inside = contentsRect();
    const QFontMetrics fm = fontMetrics();
    // One column is as wide as an M, which holds for all characters only while the label's font is
    // monospaced.
    const int cell = fm.horizontalAdvance(QLatin1Char('M'));
    // Centres the text height, rounding up: 20 pixels inside and a font 15 high give (20 - 15 + 1)
    // / 2 = 3.
    const int top = inside.top() + (inside.height() - fm.height() + 1) / 2;
    int x = inside.left();
    for (const BcdLinePiece& p : pieces_) {
        // A cell's column of pixels on each side stays dark, as between the scanner's cells.
        if (p.mark) boxes << QRect(x + 1, top + 1, p.cells * cell - 2, fm.height() - 2);
        // A mark moves x by its cells, not by the width of its letters: with 8-pixel cells, a
        // two-cell mark advances 16 while its box is 14 wide.
        x += p.mark ? p.cells * cell : fm.horizontalAdvance(display_text(p.text));
    }
    return boxes;
}

void ScannerLineLabel::paintEvent(QPaintEvent* event) {
    if (!has_marks_) {
        QLabel::paintEvent(event);
        return;
    }
    // The style sheet's background is drawn before the paint event; these labels have no frame.
    QPainter painter(this);
    const QColor ink = palette().color(foregroundRole());
    const QRect inside = contentsRect();
    const QFontMetrics fm = fontMetrics();
    const int cell = fm.horizontalAdvance(QLatin1Char('M'));
    const QList<QRect> boxes = mark_boxes();
    int x = inside.left();
    // Counts marks only, because mark_boxes returns no rectangle for plain text.
    qsizetype box = 0;
    for (const BcdLinePiece& p : pieces_) {
        if (!p.mark) {
            const QString text = display_text(p.text);
            const int w = fm.horizontalAdvance(text);
            painter.setPen(ink);
            painter.drawText(QRect(x, inside.top(), w, inside.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, text);
            x += w;
            continue;
        }
        // The mark's letters fill its box, small, in the box's dark: the scanner's font draws
        // three letters in two cells.
        const QRect r = boxes.value(box++);
        painter.fillRect(r, ink);
        QFont small = font();
        small.setBold(true);
        small.setPixelSize(qMax(6, r.height() - 2));
        // Starts two pixels below the box height, so a box 18 high begins at 16, and shrinks until
        // the letters fit. Six pixels is the floor, where the loop ends even if they are still too
        // wide.
        while (small.pixelSize() > 6 &&
               QFontMetrics(small).horizontalAdvance(QString::fromLatin1(p.text)) > r.width() - 1)
            small.setPixelSize(small.pixelSize() - 1);
        painter.setFont(small);
        painter.setPen(paper_);
        painter.drawText(r, Qt::AlignCenter, QString::fromLatin1(p.text));
        // Plain text after the mark is measured with the label's font, so the painter must have
        // that font back before it draws on.
        painter.setFont(font());
        x += p.cells * cell;
    }
}

DisplayLines::DisplayLines(QWidget* parent, bool bcd_marks)
    : QFrame(parent), bcd_marks_(bcd_marks) {
    setObjectName(QStringLiteral("Picture1(1)"));
    // The parentheses of the object name are escaped so that the selector reads them as part of
    // the name; naming the object also keeps this rule off the child labels.
    setStyleSheet(QStringLiteral("QFrame#Picture1\\(1\\) { background: black; }"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(1);
    QFont font(QStringLiteral("Lucida Console"));
    font.setStyleHint(QFont::Monospace);
    font.setBold(true);
    for (int i = 0; i < 10; ++i) {
        auto* label = new ScannerLineLabel(this);
        label->setObjectName(QStringLiteral("dislabel(%1)").arg(i));
        label->setFont(font);
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(QString::fromLatin1(kNormal));
        label->setVisible(false);
        layout->addWidget(label);
        dislabel[i] = label;
    }
    // The stretch takes the spare height, so the visible lines stay together at the top when
    // others are hidden.
    layout->addStretch();
}

// An index outside 0 to 9 is ignored. A hidden line still gets its text and colours.
void DisplayLines::set_line(int i, const QByteArray& text, bool inverted, bool visible) {
    if (i < 0 || i >= 10) return;
    if (bcd_marks_)
        dislabel[i]->set_scanner_line(text);
    else
        dislabel[i]->setText(display_text(text));
    // Setting a style sheet polishes the label again and repaints it, even the same one.
    const QString style = QString::fromLatin1(inverted ? kInverted : kNormal);
    dislabel[i]->set_paper(inverted ? QColor(192, 255, 255) : QColor(Qt::black));
    if (dislabel[i]->styleSheet() != style) dislabel[i]->setStyleSheet(style);
    dislabel[i]->setVisible(visible);
}

void DisplayLines::show_lines(const std::array<QByteArray, 10>& texts,
                              const std::array<bool, 10>& inverted,
                              const std::array<bool, 10>& visible) {
    for (int i = 0; i < 10; ++i) set_line(i, texts[i], inverted[i], visible[i]);
}
