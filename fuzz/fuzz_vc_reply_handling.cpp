// The window's handling of the serial replies: the first byte chooses the window, the poll
// step the reply answers and whether the scanner receives; the rest is the reply, handed to
// the step's handler and, as the information document, to the scanner-information reading;
// the whole input also as the analyse logger's text of one tick.

#include "fuzz_support.h"
#include "vc/link/analyse_logger.h"
#include "vc/link/reply_handlers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const QByteArray whole(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray cleaned = clean_analyse_text(whole);
    FUZZ_CHECK(cleaned.size() <= whole.size());
    FUZZ_CHECK(!cleaned.contains("<AST>") || whole.contains("<AST>"));
    const uint8_t pick = data[0];
    const QByteArray reply(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    VcWindowState s(pick & 1 ? VcModel::Bcd : VcModel::Sds);
    s.busy = (pick & 2) != 0;
    s.options.debug_log = true;
    s.options.xml_debug_log = true;
    const int step = (pick >> 2) % 11;
    const QDateTime now(QDate(2026, 1, 2), QTime(3, 4, 5));
    for (int pass = 0; pass < 2; ++pass) {
        const VcReplyEffects e = handle_reply(s, step, reply);
        FUZZ_CHECK(e.port_output.isEmpty() || e.port_output == "KEY,E,P\r");
        FUZZ_CHECK(!e.refuse || s.model_refused);
        for (const VcLogRecord& r : e.logs)
            if (r.file_name == "datalog.txt") FUZZ_CHECK(r.bytes.size() <= reply.size() + 8);
        if (s.model == VcModel::Sds) {
            FUZZ_CHECK(s.line_width == 0 || s.line_width == 24 || s.line_width == 30);
            handle_information(s, reply, reply.contains("</ScannerInfo>"), now);
            FUZZ_CHECK(s.meter_level >= -1 && s.meter_level <= 125);
        }
        for (const QByteArray& flag : s.sts_line_flags) FUZZ_CHECK(flag == "0" || flag == "1");
        FUZZ_CHECK(s.model_name.size() <= 8);
        FUZZ_CHECK(s.ccdata[0].size() <= 12 && s.ccdata[1].size() <= 3);
    }
    return 0;
}
