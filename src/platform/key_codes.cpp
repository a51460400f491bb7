/*
 * Turns Qt key presses into integer codes and lets a caller's test decide which of them reach a
 * widget. The filter asks ansi_key_code for a code and hands it to the test; a press without a
 * code is let through untested.
 */
#include "platform/key_codes.h"

#include <QKeyEvent>
#include <QObject>

#include "platform/ansi_codec.h"

std::optional<int> ansi_key_code(const QKeyEvent& e) {
    switch (e.key()) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Tab:
            return 9;
        default:
            break;
    }
    // Tested after the named keys, so Ctrl+Enter still gives 13, while Ctrl+C gives 67 - 65 + 1 =
    // 3.
    if (e.modifiers() & Qt::ControlModifier) {
        if (e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z) return e.key() - Qt::Key_A + 1;
        return std::nullopt;
    }
    const QString t = e.text();
    if (t.isEmpty()) return std::nullopt;
    const int code = unicode_to_ansi(t[0]);
    if (code < 0) return kUncodedKey;
    if (code == 127) return std::nullopt;  // Delete types nothing
    return code;
}

bool is_file_text_key(int code) {
    return code >= 0 && code <= 255 && is_file_text_char(ansi_to_unicode(uchar(code)));
}

namespace {

class KeyFilter final : public QObject {
  public:
    KeyFilter(QObject* parent, std::function<bool(int)> accept)
        : QObject(parent), accept_(std::move(accept)) {}

    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() != QEvent::KeyPress) return false;
        const auto code = ansi_key_code(*static_cast<QKeyEvent*>(ev));
        if (!code) return false;
        // Returning true from an event filter stops the event, hence the negation.
        return !accept_(*code);
    }

  private:
    std::function<bool(int)> accept_;
};

}  // namespace

void install_key_filter(QObject* target, std::function<bool(int)> accept) {
    // The target is the filter's QObject parent and deletes it along with itself.
    target->installEventFilter(new KeyFilter(target, std::move(accept)));
}
