/*
 * Brings the window's state into the logger's inputs, decoding its ANSI bytes to text. Hit fields
 * are decoded on each call, display fields only when their bytes changed.
 */
#include "vc/log/log_input_copy.h"

#include "platform/ansi_codec.h"
#include "vc/link/vc_state.h"
#include "vc/log/log_inputs.h"

void LogInputCopy::copy(const VcWindowState& state, VcLogInputs& inputs) {
    each_hit_field([](QString& to, const QByteArray& from) { to = decode_ansi(from); }, inputs.ldat,
                   state.ldat);
    for (int i = 0; i < 2; ++i) inputs.ccdata[i] = decode_ansi(state.ccdata[i]);
    const auto& fields = state.display_fields();
    for (int i = 0; i < display_field::kCount; ++i) {
        const DisplayField f = display_field::reply_field(i);
        // Assumes the same inputs on each call: others would miss the unchanged fields.
        if (fields[f] == copied_[f]) continue;
        copied_[f] = fields[f];
        inputs.display_fields[f] = decode_ansi(fields[f]);
    }
    inputs.lbl_freq = decode_ansi(state.lbl_freq);
    inputs.signal = QString::number(state.signal_level);
}
