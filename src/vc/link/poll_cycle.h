#pragma once
// What the link sends and how a reply is told complete: the poll cycle of each model and the
// matching of a reply to the poll that asked for it.

#include <QByteArray>
#include <optional>
#include <span>

enum class VcModel { Sds, Bcd };

// The poll step: which poll's reply the link awaits, left by each poll of a cycle. The numbers
// are what the diagnostics box and the watchdog's error log show; the two windows' cycles give
// some of them to different polls. 0 also stands for "no poll yet" after Start and a reset:
// the cycle's last poll leaves it, so the first poll is always the status poll.
namespace poll_step {
enum : int {
    kStatus = 1,         // "STS", both windows
    kModel = 6,          // "MDL", both
    kInformation = 8,    // "GSI", both
    kServiceTypes = 9,   // "SVC", both
    kSdsActivity = 5,    // "GLG"
    kSdsFrequency = 0,   // "FQK"
    kBcdIdentity = 2,    // "GID"
    kBcdActivity = 3,    // "GLG"
    kBcdVolume = 4,      // "VOL"
    kBcdSquelch = 5,     // "SQL"
    kBcdPower = 7,       // "PWR"
    kBcdFrequency = 10,  // "FQK", never read
    kBcdWindow = 0,      // "WIN"
};
}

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

// The model name of a model reply: the up to 8 characters after "MDL,"; nullopt for a reply
// without the word.
std::optional<QByteArray> model_name_of(const QByteArray& reply);
// A model the window cannot drive, the other window's: a 436 or 536 in the SDS window, an SDS
// in the BCDx36HP window.
bool model_of_other_window(VcModel window, const QByteArray& model_name);

// The reply buffer never grows past this: beyond it, it is emptied.
constexpr qsizetype kReplyBufferCap = 64 * 1024;
// Appends received bytes to the buffer, emptying it first when it would pass the cap.
void append_reply_bytes(QByteArray& buffer, const QByteArray& received);

// The reply to a poll taken from the buffer: from its reply word ("STS,", "GLG,", ...) to the
// CR that ends it, without the CR. Bytes before the word (a late reply to an earlier poll,
// garbage) are not part of it. nullopt while no complete reply is there.
std::optional<QByteArray> take_reply(const QByteArray& buffer, const QByteArray& word);
