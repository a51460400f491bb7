#pragma once
// The SDS window's mirror of the scanner's screen: the drawn display (its labels, rules, level
// bars, signal bars, arrow and CC icon) with the plain lines laid over it, one of them shown
// as the last status reply chose. It draws an SdsDisplay and knows nothing of the link.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>

struct SdsDisplay;
class DisplayLines;
class QFrame;
class QLabel;
class QProgressBar;
class SignalBars;

class SdsDisplayView : public QWidget {
    Q_OBJECT
  public:
    // layout_shown: the layout the window's state records as applied; indeling keeps it.
    SdsDisplayView(int& layout_shown, QWidget* parent);

    using QWidget::show;
    void show(const SdsDisplay& d);
    // Lays the drawn display out for a mode; nothing when it is the mode shown.
    void indeling(int mode);
    // Puts every shown rule below the text of the label it lies under: the layout's rules and
    // those the reply marks.
    void place_rules();
    // Lays the status row's right end out by the widths its texts draw: the clock, the CC
    // icon, the arrow and the signal bars side by side, none over another.
    void place_icon_row();

    QFrame* Picture1_4 = nullptr;      // the drawn display
    DisplayLines* dislabel = nullptr;  // the plain lines, Picture1(1)
    QFrame* Picture1_2 = nullptr;      // the indicators, in the drawn display
    // The drawn display's labels and separator lines by control name.
    QHash<QString, QLabel*> display_labels;
    std::array<QFrame*, 5> Line1{};
    // The rules under the lines the scanner's reply marks ("_" in their attribute fields), as
    // many as the last such reply needed; hidden ones are spare.
    QList<QFrame*> marked_rules;
    std::array<QProgressBar*, 11> volbar{};
    SignalBars* Line2 = nullptr;  // the signal bars
    QLabel* Label18 = nullptr;    // the direction arrow
    QLabel* Image1 = nullptr;     // the CC icon

  private:
    void place_volbars();
    void draw_marked_rules(const QStringList& ruled_labels);
    // The view takes room only while one of its displays is shown.
    void show_while_a_display_is();

    int& layout_shown_;
    std::array<bool, 5> layout_shows_line_{};  // Line1(i) as the layout shows it
    QStringList ruled_labels_;
};
