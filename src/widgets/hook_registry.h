#pragma once
// Lets a control see chosen events of a hooked object before and after the object's own
// handling. Each hooked object has two lists of event types; the control's event() passes every
// event through dispatch(). Failures are reported by routine name and the control goes on.

#include <QEvent>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

inline constexpr int MSG_ENTRIES = 32;
inline constexpr int ALL_MESSAGES = -1;
inline constexpr int WatchBefore = 1;
inline constexpr int WatchAfter = 2;

// count 0: no event; count ALL_MESSAGES: every event; an entry 0 is a free slot.
struct MessageList {
    int count = 0;
    std::array<int, MSG_ENTRIES> entries{};
    bool holds(int message) const;
};

enum class HookList { Before, After };

// before tells which list matched; the handler may set handled (before only) and result.
using HookHandler =
    std::function<void(bool before, bool& handled, long& result, QObject* window, QEvent* event)>;

class HookRegistry {
  public:
    explicit HookRegistry(QString type_name) : type_name_(std::move(type_name)) {}

    bool sc_Subclass(QObject* window, HookHandler handler);
    void sc_WatchMsg(QObject* window, int message, int when);
    void zAddMsg(int message, HookList list);
    void zDelMsg(int message, HookList list);
    bool zMap_hWnd(QObject* window);
    void sc_UnSubclass(QObject* window);
    void sc_UnSubclassAll();
    // Logged as a warning and shown in a box titled by the type and the routine.
    void zReportError(const QString& routine, const QString& message) const;

    // Runs an event of window through its lists around base, the object's own handling.
    bool dispatch(QObject* window, QEvent* event, const std::function<bool()>& base);

    bool started() const { return started_; }
    bool hooked(QObject* window) const;
    // The list of a hooked window; nullptr when it is not hooked.
    const MessageList* list(QObject* window, HookList which) const;

  private:
    struct HookRecord {
        int in_use = 0;
        bool stop = false;
        QObject* window = nullptr;
        HookHandler handler;
        MessageList before_list, after_list;
    };
    using RecordPtr = std::shared_ptr<HookRecord>;
    RecordPtr find(QObject* window) const;
    MessageList* current_list(HookList which);

    QString type_name_;
    bool started_ = false;  // the registry exists
    std::vector<RecordPtr> records_;
    std::vector<RecordPtr> stopping_;  // removed, waiting for the next event to pass
    RecordPtr current_;
};
