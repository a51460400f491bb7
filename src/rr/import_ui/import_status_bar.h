#pragma once
// The import window's status bar: the progress of a view, the status line (red while a step
// waits for the service) and the filter letters, A to PE for the talkgroup kinds and ST for the
// service-tag filter, each coloured by what the filters let through.

#include <QFrame>
#include <array>

class QLabel;
class QProgressBar;

class ImportStatusBar : public QFrame {
    Q_OBJECT
  public:
    // The progress bar is the window's; it goes into the first panel.
    explicit ImportStatusBar(QProgressBar* progress, QWidget* parent = nullptr);

    void set_status(const QString& text);
    QString status() const;
    // The status says "Wait": a step waits for the service.
    bool waiting() const { return waiting_; }

    // The kinds' letters green where a kind is let through, grey where not.
    void show_kinds(const std::array<bool, 6>& on);
    // Every kind's letter red: no kind would be let through.
    void show_no_kind();
    enum class TagFilter { Off, On, NothingLetThrough };
    void show_tag_filter(TagFilter state);
    bool nothing_let_through() const;
    // A red "ST" blinks, and says why in its tooltip once it has blinked.
    void blink();

    // The panels over the bar, 0 the letters, 1 the progress, 2 the status; the window places
    // them.
    std::array<QWidget*, 3> panels{};
    std::array<QLabel*, 7> letters{};
    QLabel* status_line = nullptr;
    QFrame* wait_marker = nullptr;

  Q_SIGNALS:
    // After every status shown, whether it waits.
    void status_shown(bool waiting);
    void letter_double_clicked(int letter);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void paint(int letter, const QColor& c);

    bool waiting_ = false;
};
