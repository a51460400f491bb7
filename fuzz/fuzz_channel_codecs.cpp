// The channel and talkgroup records of any bytes read as a favorites list: the byte codecs the
// list writer takes a record's line through give what the string codecs give, both ways. The
// records are the parser's, as fuzz_list reads them; nothing is put into a store, so no
// program state is made or put back between inputs.

#include <QByteArray>

#include "core/list_settings.h"
#include "list_checks.h"
#include "listfiles/list_parser.h"
#include "listfiles/value_maps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A fresh program's settings: the service number and the departments a system may hold.
    static const ListSettings settings;
    static const QString service = default_service_number(settings);
    const ParsedList list =
        parse_list(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)),
                   settings.max_groups);
    list_fuzz::check_channel_bytes(list, service);
    return 0;
}
