// The service-description parser: any bytes as the description. The tables keep their empty
// slots, the counts match the lists, and every method lookup runs over them.

#include "fuzz_support.h"
#include "rr/client/rr_client_state.h"
#include "rr/client/wsdl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    QString fault;
    const WsdlTables t =
        parse_wsdl(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), &fault);
    FUZZ_CHECK(t.wsdl_operations.size() == size_t(t.operation_count) + 1);
    FUZZ_CHECK(t.wsdl_bindings.size() == size_t(t.binding_count) + 1);
    FUZZ_CHECK(t.wsdl_messages.size() == size_t(t.message_count) + 1);
    FUZZ_CHECK(t.wsdl_types.size() == size_t(t.type_count) + 1);
    FUZZ_CHECK(t.wsdl_imports.size() == t.import_count + 1);
    FUZZ_CHECK(fault.isEmpty() || fault.startsWith(QStringLiteral("ParseWSDL: ")));
    RrClientState c;
    c.wsdl = t;
    for (int n = -1; n <= kRrMethodCount; ++n) {
        const bool found = select_rr_method(c, n);
        FUZZ_CHECK(!found || !c.soap_method_name.isEmpty());
    }
    return 0;
}
