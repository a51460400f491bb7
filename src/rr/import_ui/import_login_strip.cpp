/*
 * Lays out the account row, holds the name and password in its two edit boxes, and turns clicks
 * into signals for whoever does the connecting. The captions double as hidden controls: the event
 * filter turns a double-click on one into the question about clearing, and a right-click into
 * showing the "debug" box. The setters differ in what they let out, so a caller has to choose
 * between a change that signals and a quiet one.
 */
#include "rr/import_ui/import_login_strip.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/prompter.h"

ImportLoginStrip::ImportLoginStrip(int spacing, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    // The row stands in the window's header as a row of its layout did: no margins of its own,
    // and no more height than its controls take when the header has room to spare.
    row->setSizeConstraint(QLayout::SetMinAndMaxSize);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    user_caption_ = new QLabel(QStringLiteral("UserName:"), this);
    password_caption_ = new QLabel(QStringLiteral("PassWord:"), this);
    user_ = new QLineEdit(this);
    password_ = new QLineEdit(this);
    password_->setEchoMode(QLineEdit::Password);
    connect_ = new QPushButton(QStringLiteral("Connect"), this);
    row->addWidget(user_caption_);
    row->addWidget(user_);
    row->addWidget(password_caption_);
    row->addWidget(password_);
    row->addWidget(connect_);
    debug_ = new QCheckBox(QStringLiteral("debug"), this);
    // A child hidden explicitly stays hidden when its parent is shown, so the box waits for
    // show_debug().
    debug_->hide();
    row->addWidget(debug_);
    // QLabel has no click signal, so this object watches the captions' mouse events instead.
    for (QLabel* caption : {user_caption_, password_caption_}) caption->installEventFilter(this);
    connect(connect_, &QPushButton::clicked, this, &ImportLoginStrip::connect_clicked);
    connect(user_, &QLineEdit::textChanged, this, &ImportLoginStrip::show_user_tip);
    connect(debug_, &QCheckBox::toggled, this, &ImportLoginStrip::debug_switched);
}

QString ImportLoginStrip::user() const {
    return user_->text();
}

QString ImportLoginStrip::password() const {
    return password_->text();
}

void ImportLoginStrip::set_account(const QString& user, const QString& password) {
    {
        // With the name box's signals blocked, textChanged does not reach show_user_tip(), which
        // is why it is called by hand below.
        const QSignalBlocker block(user_);
        user_->setText(user);
    }
    show_user_tip();
    password_->setText(password);
}

void ImportLoginStrip::clear_account() {
    user_->clear();
    password_->clear();
    // Sent after both boxes are empty, so a receiver that reads user() or password() gets empty
    // strings.
    Q_EMIT account_cleared();
}

void ImportLoginStrip::offer_clear() {
    if (msg_box(QStringLiteral("Clear data?"), MsgButtons::YesNo) == MsgAnswer::Yes)
        clear_account();
}

void ImportLoginStrip::show_debug() {
    debug_->show();
}

bool ImportLoginStrip::debug_on() const {
    return debug_->isChecked();
}

void ImportLoginStrip::set_debug_quietly(bool on) {
    // Blocking toggled() keeps debug_switched() from going out. The box is not made visible by
    // this.
    const QSignalBlocker block(debug_);
    debug_->setChecked(on);
}

// "bob" gives "bob (3 characters)", "a" gives "a (1 character)", and an empty box just "0
// characters".
void ImportLoginStrip::show_user_tip() {
    const QString& user = user_->text();
    const QString length = user.size() == 1 ? QStringLiteral("1 character")
                                            : QStringLiteral("%1 characters").arg(user.size());
    user_->setToolTip(user.isEmpty() ? length : user + QStringLiteral(" (") + length + u')');
}

bool ImportLoginStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == user_caption_ || watched == password_caption_) {
        if (event->type() == QEvent::MouseButtonDblClick) offer_clear();
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            show_debug();
    }
    // The event is passed on to the base class rather than swallowed, so the captions still get
    // their mouse events.
    return QWidget::eventFilter(watched, event);
}
