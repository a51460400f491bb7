// The profile reader: any bytes as a profile whose lines may name the one small list of the
// scratch folder ("a.hpd", relative to it). Only a file that starts with the header line is
// taken, and no more lists open than it has lines.

#include <QFile>

#include "fuzz_support.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_state.h"
#include "listfiles/profiles.h"
#include "listfiles_ui/program_session.h"
#include "store/list_tables.h"

namespace {

const char kList[] =
    "TargetModel\tBCDx36HP\r\n"
    "FormatVersion\t1.00\r\n"
    "Conventional\t\t\tCounty\tOff\t\tConventional\t1\t5\t0\tOff\tOn\t400\tAuto\t8\r\n";

bool starts_with_header(const uint8_t* data, size_t size) {
    const QByteArray header = kProfileHeader.toLatin1();
    const QByteArray in =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    return in.startsWith(header) &&
           (in.size() == header.size() || in[header.size()] == '\r' || in[header.size()] == '\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    QFile list(scratch_path(QStringLiteral("a.hpd")));
    FUZZ_CHECK(list.open(QIODevice::WriteOnly) && list.write(kList) == qint64(sizeof kList - 1));
    list.close();
    const QString path = input_file(QStringLiteral("in.pfl"), data, size);

    const bool loaded = load_profile(document(), path);
    FUZZ_CHECK(loaded == starts_with_header(data, size));
    FUZZ_CHECK(!loaded || list_files().profiel == path);
    int in_use = 0;
    for (int n = 1; n <= 99; ++n) in_use += list_tables().list_in_use(n) ? 1 : 0;
    FUZZ_CHECK(in_use < line_count(data, size));
    FUZZ_CHECK(loaded || in_use == 0);
    return 0;
}
