#pragma once
// The card windows' detection panel: the strip with the button that looks for the card again
// and the lamp that turns green once it is found, and the status line the window places below
// its other panels. It also tells the user what the card steps report, and offers the list
// files of the card that no index line names.

#include <QFrame>
#include <QString>
#include <QStringList>
#include <functional>

struct ListSettings;
class PauseClock;
class QHBoxLayout;
class QLabel;
class QPushButton;
struct CardStepReport;

class CardPanel : public QFrame {
    Q_OBJECT
  public:
    // tight: the strip takes no margins of its own, as a row of the window's own layout does.
    explicit CardPanel(QWidget* window, bool tight = false);

    // The strip's parts, in the order they are added; finish_strip ends it with a stretch.
    QPushButton* add_detect_button(const QString& caption);
    QFrame* add_lamp(const QString& caption, QFrame::Shape shape = QFrame::NoFrame);
    void add_to_strip(QWidget* widget);
    void finish_strip();
    // The status line, a child of the window, which places it.
    QLabel* make_status_label(const QString& text = QString());

    QString status_text() const;
    // Shows text at once, with the whole of it in the tip: a long step often follows before
    // the window paints again, and the label cuts a long text.
    void set_status(const QString& text);
    // Adds text to the end of the status; nothing when there is none.
    void append_status(const QString& text);
    // The status, and the message after it when the report has one.
    void tell(const CardStepReport& report);

    bool detected() const { return detected_; }
    // Red while no scanner is detected, green once one is.
    void set_detected(bool detected);

    // The wait at the start of detection runs on this clock (the system's when none; tests
    // install a simulated one).
    void set_pause_clock(PauseClock* clock) { clock_ = clock; }
    // The start of a detection: the status emptied, the lamp red, and half a second waited
    // under the wait cursor. False when the window went while it waited; else end_detection
    // gives the cursor back once the card is looked for.
    bool begin_detection(const ListSettings& settings);
    void end_detection();

    // List files of the card no line of the index index_name names: told on the status line
    // and asked about; on Yes add_rows shows them and save_index writes the index (true once
    // written), on No they are removed from list_folder.
    void offer_unindexed_files(const QStringList& files, const QString& index_name,
                               const QString& list_folder, const std::function<void()>& add_rows,
                               const std::function<bool()>& save_index);

  Q_SIGNALS:
    void detect_clicked();
    void double_clicked();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QHBoxLayout* strip_ = nullptr;
    PauseClock* clock_ = nullptr;
    QFrame* lamp_ = nullptr;
    QLabel* status_ = nullptr;
    bool detected_ = false;
};
