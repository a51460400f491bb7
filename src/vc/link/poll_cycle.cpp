/*
 * Fixes the order in which each model is polled and picks the replies out of the received bytes. A
 * poll leaves its step number, from which the next index is found; received bytes gather in a
 * capped buffer until the awaited word and its CR are both there. No state is kept here: buffer
 * and step belong to the caller.
 */
#include "vc/link/poll_cycle.h"

#include <array>

namespace {

constexpr std::array<VcPoll, 6> kSdsCycle = {{
    {"STS", poll_step::kStatus},
    {"GLG", poll_step::kSdsActivity},
    {"MDL", poll_step::kModel},
    {"GSI", poll_step::kInformation},
    {"SVC", poll_step::kServiceTypes},
    {"FQK", poll_step::kSdsFrequency},
}};

constexpr std::array<VcPoll, 11> kBcdCycle = {{
    {"STS", poll_step::kStatus},
    {"GID", poll_step::kBcdIdentity},
    {"GLG", poll_step::kBcdActivity},
    {"VOL", poll_step::kBcdVolume},
    {"SQL", poll_step::kBcdSquelch},
    {"MDL", poll_step::kModel},
    {"PWR", poll_step::kBcdPower},
    {"GSI", poll_step::kInformation},
    {"SVC", poll_step::kServiceTypes},
    {"FQK", poll_step::kBcdFrequency},
    {"WIN", poll_step::kBcdWindow},
}};

}  // namespace

std::span<const VcPoll> VcPollCycle(VcModel model) {
    if (model == VcModel::Sds) return kSdsCycle;
    return kBcdCycle;
}

// The first match wins, so a step may occur only once within a cycle. SDS step 0 sits at index 5,
// and (5 + 1) % 6 wraps to 0.
int next_poll_index(VcModel model, int poll_step) {
    const auto cycle = VcPollCycle(model);
    for (std::size_t i = 0; i < cycle.size(); ++i)
        if (cycle[i].poll_step == poll_step) return static_cast<int>((i + 1) % cycle.size());
    return 0;
}

void append_reply_bytes(QByteArray& buffer, const QByteArray& received) {
    if (buffer.size() + received.size() > kReplyBufferCap) buffer.clear();
    // The buffer is already empty here, as a block this large also passes the test above.
    if (received.size() > kReplyBufferCap) return;
    buffer += received;
}

std::optional<QByteArray> take_reply(const QByteArray& buffer, const QByteArray& word) {
    const qsizetype start = buffer.indexOf(word);
    if (start < 0) return std::nullopt;
    // Searching from the word skips the CR of an earlier reply: "GLG,1\rSTS,0\r" with "STS,"
    // yields "STS,0". The buffer itself is not shortened.
    const qsizetype cr = buffer.indexOf('\r', start);
    if (cr < 0) return std::nullopt;
    return buffer.mid(start, cr - start);
}

std::optional<QByteArray> model_name_of(const QByteArray& reply) {
    const qsizetype at = reply.indexOf("MDL,");
    if (at < 0) return std::nullopt;
    return reply.mid(at + 4, 8);
}

bool model_of_other_window(VcModel window, const QByteArray& model_name) {
    if (window == VcModel::Sds) return model_name.contains("436") || model_name.contains("536");
    return model_name.contains("SDS");
}
