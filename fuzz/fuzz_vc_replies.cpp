// The serial replies as the link gathers them: any bytes arriving in pieces (the first byte
// sets the piece length), each reply word taken from the bounded buffer; the same bytes as a
// stored port name and as a typed quick-search frequency.

#include "fuzz_support.h"
#include "vc/link/commands.h"
#include "vc/link/link_controller.h"
#include "vc/link/poll_cycle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype piece = size > 0 ? 1 + data[0] : 1;
    const QByteArray words[] = {"STS,", "GLG,", "MDL,", "SVC,", "FQK,",  "GID,",
                                "VOL,", "SQL,", "PWR,", "WIN,", "KEY,OK"};
    QByteArray buffer;
    for (qsizetype at = 0; at < input.size(); at += piece) {
        append_reply_bytes(buffer, input.mid(at, piece));
        FUZZ_CHECK(buffer.size() <= kReplyBufferCap);
        for (const QByteArray& word : words) {
            if (const auto reply = take_reply(buffer, word)) {
                FUZZ_CHECK(reply->startsWith(word));
                FUZZ_CHECK(!reply->contains('\r'));
            }
        }
    }
    const QString text = QString::fromLatin1(input);
    const int n = stored_port_number(text);
    FUZZ_CHECK(n >= 0 && n <= 99);
    const QStringList table = {"/dev/ttyACM0", "/dev/ttyUSB0"};
    const QString path = stored_port_path(text, table);
    FUZZ_CHECK(path.isEmpty() || table.contains(path));
    const QByteArray qsh = vc_quick_search_command(text);
    FUZZ_CHECK(qsh.isEmpty() || (qsh.startsWith("QSH,") && qsh.endsWith(",,,,,,,,,,,,\r")));
    return 0;
}
