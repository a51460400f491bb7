/*
 * Sends message boxes and beeps to the installed prompter, or to one that declines when none is
 * set. The choice is made anew at each call, so set_prompter() takes effect from the next
 * question. The title and the prompt owner are kept beside it as globals.
 */
#include "platform/prompter.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

Prompter* installed = nullptr;
QString message_title;

}  // namespace

MsgAnswer DecliningPrompter::message(const QString& text, MsgButtons buttons, MsgIcon,
                                     const QString& title) {
    if (log_) qWarning("%s: %s", qUtf8Printable(title), qUtf8Printable(text));
    // The default covers the sets with a Cancel button: OkCancel, YesNoCancel and RetryCancel.
    switch (buttons) {
        case MsgButtons::Ok:
            return MsgAnswer::Ok;
        case MsgButtons::YesNo:
            return MsgAnswer::No;
        case MsgButtons::AbortRetryIgnore:
            return MsgAnswer::Abort;
        default:
            return MsgAnswer::Cancel;
    }
}

Prompter& prompter() {
    // Without an installed prompter (a program that never set one) no question can be asked:
    // the text goes to the log and the answer is the one that changes nothing.
    static DecliningPrompter unattended(true);
    return installed ? *installed : unattended;
}

namespace {
QObject* g_prompt_owner = nullptr;
}  // namespace

QObject* prompt_owner() {
    return g_prompt_owner;
}

// Scopes nest: with A set and then B, the end of B brings back A, and the end of A what stood
// before. They must therefore end in the reverse order of their making.
PromptOwner::PromptOwner(QObject* owner) : before_(g_prompt_owner) {
    g_prompt_owner = owner;
}

PromptOwner::~PromptOwner() {
    g_prompt_owner = before_;
}

// Only the pointer is kept, so p must live until another call replaces it.
void set_prompter(Prompter* p) {
    installed = p;
}

MsgAnswer msg_box(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    const QString t = !title.isEmpty()           ? title
                      : !message_title.isEmpty() ? message_title
                                                 : QCoreApplication::applicationName();
    return prompter().message(text, buttons, icon, t);
}

void set_message_title(const QString& title) {
    message_title = title;
}

void beep() {
    prompter().beep();
}

QString qt_filter_text(const QList<QPair<QString, QString>>& filters) {
    QStringList parts;
    // Both texts go in by one arg() call, so a "%2" inside a description stays as it is. Two pairs
    // give "A (*.a);;B (*.b)", an empty list gives "".
    for (const auto& f : filters)
        parts << QStringLiteral("%1 (%2)").arg(f.first.trimmed(), f.second);
    return parts.join(QStringLiteral(";;"));
}
