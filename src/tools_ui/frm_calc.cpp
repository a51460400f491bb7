/*
 * Converts between decimal and hexadecimal as the user types, with one row of boxes for each
 * direction. A change in either box of a row converts the input box again and writes the result
 * box. The arrow buttons, or Enter in a box, convert and copy the result, while the Copy buttons
 * and a double-click copy the text as it stands. The window also paints its own background.
 */
#include "tools_ui/frm_calc.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "core/key_filters.h"
#include "core_ui/widget_helpers.h"
#include "listfiles_ui/marking_key_filters.h"
#include "platform/key_codes.h"
#include "tools/dec_hex.h"

namespace {

// QGuiApplication::clipboard() returns a pointer, and without a clipboard the copy is skipped.
void put_on_clipboard(const QString& text) {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(text);
}

// A result box changes only when the conversion gives a text; setting the text it already
// holds raises nothing, so the box's own change ends there.
void set_result(QLineEdit* box, const std::optional<QString>& result) {
    // With no result the box keeps its earlier text. The comparison also ends the nested call:
    // setText raises textChanged, which converts again, finds the same text and stops.
    if (result && box->text() != *result) box->setText(*result);
}

QLineEdit* green_box(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: rgb(0,255,0); }"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);
    box->setFont(f);
    return box;
}

}  // namespace

frm_calc::frm_calc(ListSession& list, QWidget* parent) : QWidget(parent, Qt::Tool), list_(list) {
    setWindowTitle(QStringLiteral("DEC HEX converter"));
    // These flags replace the ones given to the base class. CustomizeWindowHint turns off the
    // default title bar hints, so just the title and the close button are asked for.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    // paintEvent covers the whole window itself, so no automatic background is needed.
    setAutoFillBackground(false);
    auto* grid = new QGridLayout(this);
    // As large as the captions need in the font in use; each control at least as drawn.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    const auto add = [grid](QWidget* w, int row, int column, int least) {
        set_least_twips(w, least);
        grid->addWidget(w, row, column);
    };
    Label1[0] = new QLabel(QStringLiteral("Decimal:"), this);
    add(Label1[0], 0, 0, 735);
    Text1[0] = green_box(this);
    Text1[0]->setMaxLength(7);
    add(Text1[0], 0, 1, 1095);
    Command1 = new QPushButton(QStringLiteral(">> HEX ="), this);
    add(Command1, 0, 2, 975);
    Text1[1] = green_box(this);
    add(Text1[1], 0, 3, 975);
    Command3[0] = new QPushButton(QStringLiteral("Copy"), this);
    add(Command3[0], 0, 4, 735);
    Label1[1] = new QLabel(QStringLiteral("Hex:"), this);
    add(Label1[1], 1, 0, 555);
    Text2[0] = green_box(this);
    // Four hexadecimal digits reach at most FFFF, which is 65535.
    Text2[0]->setMaxLength(4);
    add(Text2[0], 1, 1, 1095);
    Command2 = new QPushButton(QStringLiteral(">> DEC ="), this);
    add(Command2, 1, 2, 975);
    Text2[1] = green_box(this);
    add(Text2[1], 1, 3, 975);
    Command3[1] = new QPushButton(QStringLiteral("Copy"), this);
    add(Command3[1], 1, 4, 735);
    Command4 = new QPushButton(QStringLiteral("Close"), this);
    add(Command4, 2, 4, 795);
    for (QWidget* box : {Text1[0], Text1[1], Text2[0], Text2[1]})
        box->setMaximumWidth(box->minimumWidth());

    // The result box is connected as well as the input box, so a change to a result runs the
    // conversion again and is replaced whenever the input converts.
    for (QLineEdit* box : Text1) {
        connect(box, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
        install_key_filter(box, [this](int c) { return filter_digit_key(list_, c); });
    }
    for (QLineEdit* box : Text2) {
        connect(box, &QLineEdit::textChanged, this, [this] { Text2_Change(); });
        install_key_filter(box, filter_hex_key);
    }
    // Installed last, so Enter is seen before the key filters.
    for (QLineEdit* box : {Text1[0], Text1[1], Text2[0], Text2[1]}) box->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

void frm_calc::Text1_Change() {
    set_result(Text1[1], decimal_to_hex(Text1[0]->text()));
}

void frm_calc::Text2_Change() {
    set_result(Text2[1], hex_to_decimal(Text2[0]->text()));
}

// The explicit conversion brings the result up to date before it is copied. An empty input leaves
// the clipboard as it was.
void frm_calc::Command1_Click() {
    Text1_Change();
    if (!Text1[0]->text().isEmpty()) put_on_clipboard(Text1[1]->text());
}

void frm_calc::Command2_Click() {
    Text2_Change();
    if (!Text2[0]->text().isEmpty()) put_on_clipboard(Text2[1]->text());
}

// Copies the result as shown, without converting again; an empty result leaves the clipboard
// alone.
void frm_calc::Command3_Click(int index) {
    const QLineEdit* result = index == 0 ? Text1[1] : Text2[1];
    if (!result->text().isEmpty()) put_on_clipboard(result->text());
}

void frm_calc::Command4_Click() {
    close();
}

void frm_calc::copy_box(QLineEdit* box) {
    if (!box->text().isEmpty()) put_on_clipboard(box->text());
}

bool frm_calc::eventFilter(QObject* obj, QEvent* ev) {
    auto* box = qobject_cast<QLineEdit*>(obj);
    if (!box) return QWidget::eventFilter(obj, ev);
    if (ev->type() == QEvent::MouseButtonDblClick) {
        // The copy is made first and the event is then passed on, so the box still does its usual
        // word selection.
        copy_box(box);
        return false;
    }
    // Enter is consumed after the conversion, so neither the key filters nor the box see it.
    // Either box of a row starts that row's conversion.
    if (ev->type() == QEvent::KeyPress && ansi_key_code(*static_cast<QKeyEvent*>(ev)) == 13) {
        if (box == Text1[0] || box == Text1[1])
            Command1_Click();
        else
            Command2_Click();
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

// A band fading from pale cyan at the top to white, over 0.3 of the window's outer height.
void frm_calc::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int h = frameGeometry().height() * 15;  // twips
    // The height is a divisor in the shade below, so zero must not get through.
    if (h <= 0) return;
    int k = 0;
    // The loop steps in twips, so about fifteen passes paint each pixel line and the last one
    // stays. At 200 pixels h is 3000: y starts at 900 with red 255 and reaches 0 with k = 901 and
    // red 217.
    for (int y = h * 3 / 10; y >= 0; --y) {
        ++k;
        const int red = qBound(0, qRound(255.0 - 127.0 * k / h), 255);
        p.setPen(QColor(red, 255, 255));
        p.drawLine(0, y / 15, width(), y / 15);
    }
}
