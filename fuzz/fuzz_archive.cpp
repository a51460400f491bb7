// The archive unpacker: any bytes as a zip archive unpacked into an empty folder of the
// scratch folder, which is removed afterwards. Every file written lies inside that folder,
// and no more entries are written or refused than the archive has room for headers.

#include <QDir>
#include <QFileInfo>

#include "fuzz_support.h"
#include "listfiles/archive_unpack.h"

namespace {

// The smallest header a zip entry can have (the local file header without name or extra).
constexpr qsizetype kLocalHeader = 30;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const QString target = empty_folder(QStringLiteral("unpacked"));
    const QString inside = QFileInfo(target).canonicalFilePath() + u'/';
    const UnpackResult r = unpack_archive(input_file(QStringLiteral("in.zip"), data, size), target);
    const qsizetype entries = qsizetype(size) / kLocalHeader;
    FUZZ_CHECK(r.files.size() <= entries);
    FUZZ_CHECK(r.refused >= 0 && r.refused <= entries);
    for (const QString& f : r.files) {
        const QString real = QFileInfo(f).canonicalFilePath();
        FUZZ_CHECK(!real.isEmpty() && real.startsWith(inside));
    }
    QDir(target).removeRecursively();
    return 0;
}
