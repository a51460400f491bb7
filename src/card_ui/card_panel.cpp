/*
 * Builds the detection strip part by part, keeps the detected flag and its lamp in step, and shows
 * what card steps report on a status label or in a message box. make_status_label has to run
 * before anything that reads or sets the status, since those methods use the label without a
 * check. begin_detection raises the wait cursor and end_detection takes it down, so the search for
 * the card belongs between the two.
 */
#include "card_ui/card_panel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "card/card_transfer_step.h"
#include "card_ui/card_watch.h"
#include "core/desktop_utils.h"
#include "platform/prompter.h"

CardPanel::CardPanel(QWidget* window, bool tight) : QFrame(window) {
    strip_ = new QHBoxLayout(this);
    // A row of the window's own layout does not grow with the window: the panel standing in
    // for one keeps its height.
    if (tight) {
        strip_->setContentsMargins(0, 0, 0, 0);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
}

QPushButton* CardPanel::add_detect_button(const QString& caption) {
    auto* button = new QPushButton(caption, this);
    strip_->addWidget(button);
    connect(button, &QPushButton::clicked, this, &CardPanel::detect_clicked);
    return button;
}

QFrame* CardPanel::add_lamp(const QString& caption, QFrame::Shape shape) {
    lamp_ = new QFrame(this);
    lamp_->setFixedSize(24, 24);
    lamp_->setFrameShape(shape);
    strip_->addWidget(lamp_);
    strip_->addWidget(new QLabel(caption, this));
    return lamp_;
}

void CardPanel::add_to_strip(QWidget* widget) {
    strip_->addWidget(widget);
}

void CardPanel::finish_strip() {
    strip_->addStretch();
}

QLabel* CardPanel::make_status_label(const QString& text) {
    status_ = new QLabel(text, parentWidget());
    status_->setWordWrap(true);
    return status_;
}

QString CardPanel::status_text() const {
    return status_->text();
}

void CardPanel::set_status(const QString& text) {
    status_->setText(text);
    status_->setToolTip(text);
    status_->repaint();
}

void CardPanel::append_status(const QString& text) {
    // The text is joined on without a separator, so it brings its own leading space, as " They
    // were added to the index." does.
    if (!text.isEmpty()) set_status(status_text() + text);
}

void CardPanel::tell(const CardStepReport& report) {
    if (!report.status.isEmpty()) set_status(report.status);
    if (!report.message.isEmpty()) msg_box(report.message);
}

void CardPanel::set_detected(bool detected) {
    detected_ = detected;
    // The lamp is optional: without one the flag alone carries the state.
    if (lamp_)
        lamp_->setStyleSheet(detected ? QStringLiteral("background-color: rgb(0, 255, 0)")
                                      : QStringLiteral("background-color: rgb(255, 0, 0)"));
}

bool CardPanel::begin_detection(const ListSettings& settings) {
    set_status(QString());
    set_detected(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The panel can be deleted during the wait, and after that no member may be touched. The
    // guarded pointer shows it. The cursor belongs to the whole application, so the false path
    // restores it here and end_detection must not be called then.
    const QPointer<CardPanel> self(this);
    float wait = 0.5f;
    pause_seconds(wait, settings, clock_ ? *clock_ : system_pause_clock());
    if (self) return true;
    QApplication::restoreOverrideCursor();
    return false;
}

void CardPanel::end_detection() {
    QApplication::restoreOverrideCursor();
}

void CardPanel::offer_unindexed_files(const QStringList& files, const QString& index_name,
                                      const QString& list_folder,
                                      const std::function<void()>& add_rows,
                                      const std::function<bool()>& save_index) {
    if (files.isEmpty()) return;
    append_status(unindexed_files_text(files, index_name));
    const MsgAnswer answer = ask_about_unindexed_files(files, index_name);
    if (answer == MsgAnswer::Yes) {
        // The rows come first so that the index written next can hold them. Cancel enters neither
        // branch: the files and the note on the status line stay.
        add_rows();
        if (save_index()) append_status(QStringLiteral(" They were added to the index."));
    } else if (answer == MsgAnswer::No) {
        append_status(remove_unindexed_files(list_folder, files));
    }
}

void CardPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    Q_EMIT double_clicked();
    QFrame::mouseDoubleClickEvent(event);
}
