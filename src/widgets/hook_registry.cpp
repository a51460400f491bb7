/*
 * Lets a handler see chosen events of an object before and after their normal processing.
 * sc_Subclass creates a record for the object, sc_WatchMsg fills its before and after lists, and
 * dispatch consults them around the base call. Unhooking moves the record to stopping_, where
 * dispatch can still find it, so an object may be unhooked while one of its events is being
 * delivered. The list helpers work on current_, which zMap_hWnd has to set first.
 */
#include "widgets/hook_registry.h"

#include <QDebug>
#include <QThread>
#include <QtGlobal>
#include <algorithm>

#include "platform/prompter.h"

// Slots freed by zDelMsg hold 0 and stay within count, so they are compared like the others.
bool MessageList::holds(int message) const {
    if (count == ALL_MESSAGES) return true;
    for (int i = 0; i < count && i < MSG_ENTRIES; ++i)
        if (entries[i] == message) return true;
    return false;
}

// Returns a shared pointer, so a record in use outlives its removal from records_.
HookRegistry::RecordPtr HookRegistry::find(QObject* window) const {
    for (const RecordPtr& r : records_)
        if (r->window == window) return r;
    return nullptr;
}

bool HookRegistry::hooked(QObject* window) const {
    return find(window) != nullptr;
}

const MessageList* HookRegistry::list(QObject* window, HookList which) const {
    const RecordPtr r = find(window);
    if (!r) return nullptr;
    return which == HookList::Before ? &r->before_list : &r->after_list;
}

void HookRegistry::zReportError(const QString& routine, const QString& message) const {
    qWarning().noquote() << type_name_ + u'.' + routine + QStringLiteral(": ") + message;
    msg_box(message + u'.', MsgButtons::Ok, MsgIcon::Exclamation,
            QStringLiteral("Error in ") + type_name_ + u'.' + routine);
}

bool HookRegistry::sc_Subclass(QObject* window, HookHandler handler) {
    const QString routine = QStringLiteral("sc_Subclass");
    if (!window) {
        zReportError(routine, QStringLiteral("Invalid window handle"));
        return false;
    }
    // Events are delivered on the object's own thread; one living elsewhere is not ours.
    if (window->thread() != QThread::currentThread()) {
        zReportError(routine, QStringLiteral("Window handle belongs to another process"));
        return false;
    }
    started_ = true;
    if (find(window)) {
        zReportError(routine, QStringLiteral("Window handle is already subclassed"));
        return false;
    }
    auto record = std::make_shared<HookRecord>();
    record->window = window;
    record->handler = std::move(handler);
    records_.push_back(std::move(record));
    return true;
}

// Clears the selection first, so after a failure current_list returns null and the list helpers do
// nothing.
bool HookRegistry::zMap_hWnd(QObject* window) {
    current_ = nullptr;
    if (!started_) {
        zReportError(QStringLiteral("zMap_hWnd"),
                     QStringLiteral("Subclassing hasn't been started"));
        return false;
    }
    current_ = find(window);
    if (!current_) {
        zReportError(QStringLiteral("zMap_hWnd"), QStringLiteral("Window handle isn't subclassed"));
        return false;
    }
    return true;
}

MessageList* HookRegistry::current_list(HookList which) {
    if (!current_) return nullptr;
    return which == HookList::Before ? &current_->before_list : &current_->after_list;
}

void HookRegistry::sc_WatchMsg(QObject* window, int message, int when) {
    if (!zMap_hWnd(window)) return;
    // when is a set of flags, so one call can fill both lists.
    if (when & WatchBefore) zAddMsg(message, HookList::Before);
    if (when & WatchAfter) zAddMsg(message, HookList::After);
}

void HookRegistry::zAddMsg(int message, HookList which) {
    MessageList* list = current_list(which);
    if (!list) return;
    if (message == ALL_MESSAGES) {
        list->count = ALL_MESSAGES;
        return;
    }
    const int n = list->count;
    if (n >= MSG_ENTRIES) {
        zReportError(QStringLiteral("zAddMsg"),
                     QStringLiteral("Message table overflow. Either increase the value of Const "
                                    "MSG_ENTRIES or use ALL_MESSAGES instead of specific message "
                                    "values"));
        return;
    }
    for (int i = 0; i < n; ++i) {
        // A slot freed by zDelMsg is taken over without raising count.
        if (list->entries[i] == 0) {
            list->entries[i] = message;
            return;
        }
        if (list->entries[i] == message) return;
    }
    // A list that accepted everything is narrowed to this one message.
    if (n == ALL_MESSAGES) {
        list->entries[0] = message;
        list->count = 1;
        return;
    }
    list->entries[n] = message;
    list->count = n + 1;
}

void HookRegistry::zDelMsg(int message, HookList which) {
    MessageList* list = current_list(which);
    if (!list) return;
    if (message == ALL_MESSAGES) {
        list->count = 0;
        return;
    }
    for (int i = 0; i < list->count && i < MSG_ENTRIES; ++i) {
        if (list->entries[i] == message) {
            // Zeroed rather than closed up, so the other entries keep their slots and count stays
            // the same.
            list->entries[i] = 0;
            return;
        }
    }
    zReportError(QStringLiteral("zDelMsg"), QStringLiteral("Message &H") +
                                                QString::number(message, 16).toUpper() +
                                                QStringLiteral(" not found in table"));
}

void HookRegistry::sc_UnSubclass(QObject* window) {
    if (!started_) {
        zReportError(QStringLiteral("sc_UnSubclass"),
                     QStringLiteral("Window handle isn't subclassed"));
        return;
    }
    if (zMap_hWnd(window)) {
        // Emptying both lists silences the handler at once, while the stop flag tells dispatch to
        // drop the record when no base call is using it.
        current_->stop = true;
        zDelMsg(ALL_MESSAGES, HookList::Before);
        zDelMsg(ALL_MESSAGES, HookList::After);
        stopping_.push_back(current_);
    }
    std::erase_if(records_, [window](const RecordPtr& r) { return r->window == window; });
    current_ = nullptr;
}

void HookRegistry::sc_UnSubclassAll() {
    if (!started_) return;
    // A copy, because sc_UnSubclass removes entries from records_ during the walk, which goes from
    // the newest hook to the oldest.
    const std::vector<RecordPtr> all = records_;
    for (auto it = all.rbegin(); it != all.rend(); ++it) sc_UnSubclass((*it)->window);
    records_.clear();
    started_ = false;
}

// Runs the before handler, then base, then the after handler. If the before handler sets handled,
// base and the after handler are skipped and its result is returned. The local shared pointer
// keeps the record alive even if the handler unhooks the object.
bool HookRegistry::dispatch(QObject* window, QEvent* event, const std::function<bool()>& base) {
    RecordPtr record = find(window);
    if (!record) {
        auto it = std::find_if(stopping_.begin(), stopping_.end(),
                               [window](const RecordPtr& r) { return r->window == window; });
        // An object with no record goes straight to its normal processing.
        if (it == stopping_.end()) return base();
        record = *it;
    }
    const int message = static_cast<int>(event->type());
    bool handled = false;
    long result = 0;
    if (record->before_list.holds(message) && record->handler) {
        record->handler(true, handled, result, window, event);
        if (handled) return result != 0;
    }
    // Counts nested deliveries: base may bring further events for the same object, and just the
    // outermost call, which brings the count back to 0, may discard a stopped record.
    ++record->in_use;
    result = base() ? 1 : 0;
    --record->in_use;
    if (record->in_use == 0 && record->stop) {
        std::erase(stopping_, record);
        return result != 0;
    }
    // The after handler receives the outcome of base in result and can change what is returned.
    if (record->after_list.holds(message) && record->handler)
        record->handler(false, handled, result, window, event);
    return result != 0;
}
