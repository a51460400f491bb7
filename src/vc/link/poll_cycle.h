#pragma once
// What the link sends and how a reply is told complete: the poll cycle of each model and the
// matching of a reply to the poll that asked for it.

#include <QByteArray>
#include <optional>
#include <span>

enum class VcModel { Sds, Bcd };

// One poll of a cycle: the bare command word and the poll step it leaves.
struct VcPoll {
    const char* command;
    int poll_step;
};

// The cycle in order; after the last poll the first comes again.
std::span<const VcPoll> VcPollCycle(VcModel model);
// The index in the cycle of the poll that follows the one which left poll_step; the first poll
// for a step no poll of the cycle leaves (0 after a reset).
int next_poll_index(VcModel model, int poll_step);

// The reply buffer never grows past this: beyond it, it is emptied.
constexpr qsizetype kReplyBufferCap = 64 * 1024;
// Appends received bytes to the buffer, emptying it first when it would pass the cap.
void append_reply_bytes(QByteArray& buffer, const QByteArray& received);

// The reply to a poll taken from the buffer: from its reply word ("STS,", "GLG,", ...) to the
// CR that ends it, without the CR. Bytes before the word (a late reply to an earlier poll,
// garbage) are not part of it. nullopt while no complete reply is there.
std::optional<QByteArray> take_reply(const QByteArray& buffer, const QByteArray& word);
