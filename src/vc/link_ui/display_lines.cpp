#include "vc/link_ui/display_lines.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/ansi_codec.h"

namespace {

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

DisplayLines::DisplayLines(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Picture1(1)"));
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
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("dislabel(%1)").arg(i));
        label->setFont(font);
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(QString::fromLatin1(kNormal));
        label->setVisible(false);
        layout->addWidget(label);
        dislabel[i] = label;
    }
    layout->addStretch();
}

void DisplayLines::set_line(int i, const QByteArray& text, bool inverted, bool visible) {
    if (i < 0 || i >= 10) return;
    dislabel[i]->setText(display_text(text));
    // Setting a style sheet polishes the label again and repaints it, even the same one.
    const QString style = QString::fromLatin1(inverted ? kInverted : kNormal);
    if (dislabel[i]->styleSheet() != style) dislabel[i]->setStyleSheet(style);
    dislabel[i]->setVisible(visible);
}

void DisplayLines::show_lines(const std::array<QByteArray, 10>& texts,
                              const std::array<bool, 10>& inverted,
                              const std::array<bool, 10>& visible) {
    for (int i = 0; i < 10; ++i) set_line(i, texts[i], inverted[i], visible[i]);
}
