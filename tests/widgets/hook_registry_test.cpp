// The hook facility: lists of event types seen before and after an object's own handling.

#include "widgets/hook_registry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "support/test_env.h"

namespace {

// An object whose events pass through the registry as a hooked control's do.
class Hooked : public QObject {
  public:
    // Only a reference is kept, so the registry must outlive the object.
    explicit Hooked(HookRegistry& r) : registry(r) {}
    // The registry decides whether the base handling runs at all: it receives it as a callback,
    // and a missing "base" entry in the trace means it was skipped.
    bool event(QEvent* e) override {
        return registry.dispatch(this, e, [this, e] {
            trace << QStringLiteral("base %1").arg(e->type());
            return QObject::event(e);
        });
    }
    void send(QEvent::Type type) {
        // sendEvent delivers synchronously, so the event can live on the stack and the trace is
        // complete when send returns.
        QEvent e(type);
        QCoreApplication::sendEvent(this, &e);
    }
    HookRegistry& registry;
    QStringList trace;
};

class HookRegistryTest : public ZormTest {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        object = std::make_unique<Hooked>(registry);
    }
    // Hooks the fixture's object with a callback that records each call. Hooking alone selects no
    // events; the tests add those with sc_WatchMsg or zAddMsg. The handled flag is written only in
    // the before call.
    bool hook(bool handle_before = false) {
        return registry.sc_Subclass(
            object.get(),
            [this, handle_before](bool before, bool& handled, long&, QObject*, QEvent* e) {
                object->trace
                    << QStringLiteral("%1 %2").arg(before ? "before" : "after").arg(e->type());
                if (before) handled = handle_before;
            });
    }
    // Dereferences the registry's pointer unchecked, so call it only while the object is hooked.
    const MessageList& list(HookList which) { return *registry.list(object.get(), which); }

    // Declared ahead of object, so it is destroyed after it. The name given here turns up in the
    // prompt titles, as in "Error in CandyButton.zAddMsg".
    HookRegistry registry{QStringLiteral("CandyButton")};
    std::unique_ptr<Hooked> object;
};

TEST_F(HookRegistryTest, BeforeListsRunAheadOfTheBaseAndAfterListsBehind) {
    ASSERT_TRUE(hook());
    // QEvent::User is 1000 and goes in both lists, 1001 only in the after list, and 1002 in
    // neither, so the last event leaves just its base entry.
    registry.sc_WatchMsg(object.get(), QEvent::User, WatchBefore | WatchAfter);
    registry.sc_WatchMsg(object.get(), QEvent::User + 1, WatchAfter);
    object->send(QEvent::User);
    object->send(QEvent::Type(QEvent::User + 1));
    object->send(QEvent::Type(QEvent::User + 2));
    EXPECT_EQ(object->trace, QStringList({"before 1000", "base 1000", "after 1000", "base 1001",
                                          "after 1001", "base 1002"}));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(HookRegistryTest, AHandledBeforeCallSkipsTheBaseAndTheAfterList) {
    ASSERT_TRUE(hook(true));
    // Watching everything on both sides shows that the after call is missing because the event was
    // handled, not because it was unwatched.
    registry.sc_WatchMsg(object.get(), ALL_MESSAGES, WatchBefore | WatchAfter);
    object->send(QEvent::User);
    EXPECT_EQ(object->trace, QStringList({"before 1000"}));
}

TEST_F(HookRegistryTest, ThirtyTwoEntriesThenOverflowFreedSlotsAreReused) {
    ASSERT_TRUE(hook());
    // zAddMsg and zDelMsg take no object, so zMap_hWnd has to select the one whose lists they
    // change.
    ASSERT_TRUE(registry.zMap_hWnd(object.get()));
    // Adds 1001 to 1031, which is 31 entries and one short of the limit of 32.
    for (int m = 1; m < MSG_ENTRIES; ++m) registry.zAddMsg(1000 + m, HookList::After);
    registry.zAddMsg(1005, HookList::After);  // already there: no change below the limit
    EXPECT_EQ(list(HookList::After).count, 31);
    registry.zAddMsg(1032, HookList::After);
    EXPECT_EQ(list(HookList::After).count, 32);
    EXPECT_TRUE(prompts.messages().isEmpty());
    registry.zAddMsg(1005, HookList::After);  // at the limit even a listed one is refused
    registry.zDelMsg(1005, HookList::After);
    // Deleting 1005 frees its slot but leaves the count at 32, and the limit is judged by the
    // count. Adding 2000 is therefore refused, giving the second overflow prompt after the one for
    // the repeated 1005.
    EXPECT_EQ(list(HookList::After).count, 32);  // the count never shrinks
    registry.zAddMsg(2000, HookList::After);     // 33rd, though a slot is free
    const QString overflow = QStringLiteral(
        "Message table overflow. Either increase the value of Const MSG_ENTRIES or use "
        "ALL_MESSAGES instead of specific message values.");
    ASSERT_EQ(prompts.messages(), QStringList({overflow, overflow}));
    EXPECT_EQ(prompts.shown.back().title, "Error in CandyButton.zAddMsg");
    EXPECT_FALSE(list(HookList::After).holds(2000));
    EXPECT_TRUE(list(HookList::Before).count == 0);
}

TEST_F(HookRegistryTest, FreeSlotReuseAllMessagesAndMissingMessages) {
    ASSERT_TRUE(hook());
    ASSERT_TRUE(registry.zMap_hWnd(object.get()));
    registry.zAddMsg(5, HookList::Before);
    registry.zAddMsg(6, HookList::Before);
    registry.zDelMsg(5, HookList::Before);
    registry.zAddMsg(7, HookList::Before);
    EXPECT_EQ(list(HookList::Before).count, 2);
    // The deletion of 5 left slot 0 free, and 7 goes there instead of being appended, so the count
    // stays at 2.
    EXPECT_EQ(list(HookList::Before).entries[0], 7);
    registry.zAddMsg(ALL_MESSAGES, HookList::Before);
    EXPECT_TRUE(list(HookList::Before).holds(12345));
    // Adding a specific message ends the all-messages state: the list restarts with 9 alone, and
    // 5, 6 and 7 do not come back.
    registry.zAddMsg(9, HookList::Before);
    EXPECT_EQ(list(HookList::Before).count, 1);
    EXPECT_FALSE(list(HookList::Before).holds(12345));
    // QEvent::Leave is 11, which the prompt shows in hexadecimal as &HB.
    registry.zDelMsg(QEvent::Leave, HookList::Before);
    EXPECT_EQ(prompts.messages(), QStringList({"Message &HB not found in table."}));
    EXPECT_EQ(prompts.shown.back().title, "Error in CandyButton.zDelMsg");
}

TEST_F(HookRegistryTest, ReportsOfTheHookRoutines) {
    // The same call gives two different reports: before any hook exists it says subclassing hasn't
    // started, while for an unhooked object beside a hooked one it says the handle isn't
    // subclassed.
    registry.sc_WatchMsg(object.get(), QEvent::User, WatchAfter);  // nothing hooked yet
    registry.sc_UnSubclass(object.get());
    EXPECT_FALSE(registry.sc_Subclass(nullptr, {}));
    ASSERT_TRUE(hook());
    // A second hook on the same object is refused and reported; it does not replace the first
    // callback.
    EXPECT_FALSE(hook());
    Hooked other(registry);
    registry.sc_WatchMsg(&other, QEvent::User, WatchAfter);
    EXPECT_EQ(prompts.messages(),
              QStringList({"Subclassing hasn't been started.", "Window handle isn't subclassed.",
                           "Invalid window handle.", "Window handle is already subclassed.",
                           "Window handle isn't subclassed."}));
    // Titles follow the order of the messages above. Both sc_WatchMsg failures carry the name
    // zMap_hWnd, the routine that looks the object up.
    QStringList titles;
    for (const PromptRecord& r : prompts.shown) titles << r.title;
    EXPECT_EQ(titles,
              QStringList({"Error in CandyButton.zMap_hWnd", "Error in CandyButton.sc_UnSubclass",
                           "Error in CandyButton.sc_Subclass", "Error in CandyButton.sc_Subclass",
                           "Error in CandyButton.zMap_hWnd"}));
}

TEST_F(HookRegistryTest, UnsubclassEmptiesTheListsAndTheHookGoesAtTheNextEvent) {
    ASSERT_TRUE(hook());
    registry.sc_WatchMsg(object.get(), QEvent::User, WatchBefore | WatchAfter);
    registry.sc_UnSubclass(object.get());
    // The object counts as unhooked at once, before another event arrives. Two events are then
    // sent to cover both the first one after unhooking and a later one.
    EXPECT_FALSE(registry.hooked(object.get()));
    object->send(QEvent::User);
    object->send(QEvent::User);
    EXPECT_EQ(object->trace, QStringList({"base 1000", "base 1000"}));
    // Hooked again afresh.
    ASSERT_TRUE(hook());
    // The lists were emptied by unhooking, so the event has to be watched again before the new
    // hook sees it.
    registry.sc_WatchMsg(object.get(), QEvent::User, WatchAfter);
    object->send(QEvent::User);
    EXPECT_EQ(object->trace.last(), "after 1000");
    // Drops the remaining hook without naming an object, and started() turns false; the next event
    // then ends at its base entry.
    registry.sc_UnSubclassAll();
    EXPECT_FALSE(registry.started());
    object->send(QEvent::User);
    EXPECT_EQ(object->trace.last(), "base 1000");
    EXPECT_TRUE(prompts.messages().isEmpty());
}

}  // namespace
