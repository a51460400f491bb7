/*
 * Draws the status line, a wait marker and seven coloured filter letters in three panels. The
 * status text itself decides the waiting state, and the colour last painted on a letter is kept as
 * a property that later calls read back. So the service-tag letter's colour is both what the user
 * sees and the state that blink() acts on.
 */
#include "rr/import_ui/import_status_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace {

const char* const kLetterTips[] = {"Analog",
                                   "Digital",
                                   "Mixed",
                                   "TDMA",
                                   "full encrypted",
                                   "Partially Encrypted",
                                   "Service Tag Filter Status"};
// Runs parallel to kLetterTips and to the letters array: seven entries each, the first six for the
// kinds and the one at kTagLetter for the tag filter.
const char* const kLetters[] = {"A", "D", "M", "T", "FE", "PE", "ST"};
constexpr int kTagLetter = 6;

const QColor kLetThrough(0, 255, 0), kNotLetThrough(128, 128, 128), kWrong(255, 0, 0);

}  // namespace

ImportStatusBar::ImportStatusBar(QProgressBar* progress, QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    // The panels lie inside the status bar's frame.
    for (QWidget*& panel : panels) {
        panel = new QWidget(this);
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
    }
    // Adding the bar to this layout makes panels[1] its parent.
    panels[1]->layout()->addWidget(progress);
    status_line = new QLabel(panels[2]);
    // Without this the label would not paint the Window colour that set_status gives it.
    status_line->setAutoFillBackground(true);
    wait_marker = new QFrame(panels[2]);
    wait_marker->setFrameShape(QFrame::Box);
    wait_marker->setFixedSize(12, 12);
    wait_marker->hide();
    // The cast is needed because plain QLayout::addWidget takes no stretch. Stretch 1 gives the
    // spare width to the text and leaves the marker at its fixed size.
    static_cast<QHBoxLayout*>(panels[2]->layout())->addWidget(status_line, 1);
    panels[2]->layout()->addWidget(wait_marker);
    for (size_t i = 0; i < letters.size(); ++i) {
        letters[i] = new QLabel(QString::fromLatin1(kLetters[i]), panels[0]);
        letters[i]->setToolTip(QString::fromLatin1(kLetterTips[i]));
        // QLabel has no double-click signal, so eventFilter watches for the event and emits one
        // with the letter's index.
        letters[i]->installEventFilter(this);
        panels[0]->layout()->addWidget(letters[i]);
    }
}

void ImportStatusBar::set_status(const QString& text) {
    status_line->setText(text);
    // The match is case-sensitive and finds the word anywhere: a text with "Wait" turns the line
    // red, and "Done." turns it white again.
    waiting_ = text.contains(u"Wait");
    QPalette p = status_line->palette();
    p.setColor(QPalette::Window, waiting_ ? QColor(255, 0, 0) : QColor(255, 255, 255));
    p.setColor(QPalette::WindowText, waiting_ ? QColor(255, 255, 255) : QColor(0, 0, 0));
    status_line->setPalette(p);
    wait_marker->setVisible(waiting_);
    Q_EMIT status_shown(waiting_);
    // Shown at once: the step that set it may wait for the service before events run.
    status_line->repaint();
}

QString ImportStatusBar::status() const {
    return status_line->text();
}

void ImportStatusBar::paint(int letter, const QColor& c) {
    QLabel* l = letters[size_t(letter)];
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
    // Stored as a name such as "#ff0000", which nothing_let_through compares with kWrong.
    l->setProperty("indicator", c.name());
}

void ImportStatusBar::show_kinds(const std::array<bool, 6>& on) {
    for (int i = 0; i < 6; ++i) paint(i, on[size_t(i)] ? kLetThrough : kNotLetThrough);
}

void ImportStatusBar::show_no_kind() {
    for (int i = 0; i < 6; ++i) paint(i, kWrong);
}

void ImportStatusBar::show_tag_filter(TagFilter state) {
    paint(kTagLetter, state == TagFilter::Off  ? kNotLetThrough
                      : state == TagFilter::On ? kLetThrough
                                               : kWrong);
}

bool ImportStatusBar::nothing_let_through() const {
    return letters[kTagLetter]->property("indicator").toString() == kWrong.name();
}

void ImportStatusBar::blink() {
    QLabel* st = letters[kTagLetter];
    // isHidden() tells whether the letter itself was hidden, even while the whole window is not on
    // screen. Successive calls hide and show a red letter; one in another colour is simply shown.
    if (nothing_let_through() && !st->isHidden()) {
        st->hide();
        st->setToolTip(QStringLiteral("ERROR: all service tags disabled!"));
    } else {
        st->show();
    }
}

bool ImportStatusBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick)
        for (size_t i = 0; i < letters.size(); ++i)
            if (watched == letters[i]) Q_EMIT letter_double_clicked(int(i));
    // The event is passed on, so the label still handles it as usual.
    return QFrame::eventFilter(watched, event);
}
