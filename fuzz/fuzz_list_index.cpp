// The list index ("f_list.cfg"): any lines opened against a folder that holds one small list,
// which each "F-List" line may name. No list may come from outside that folder.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "fuzz_support.h"
#include "listfiles/config_index.h"
#include "listfiles/list_document.h"
#include "listfiles_ui/program_session.h"
#include "store/list_tables.h"

namespace {

// One system, one department and one channel, with tabs between fields and CR LF after each line.
const char kList[] =
    "TargetModel\tBCDx36HP\r\n"
    "FormatVersion\t1.00\r\n"
    "Conventional\t\t\tCounty\tOff\t\tConventional\t1\t5\t0\tOff\tOn\t400\tAuto\t8\r\n"
    "C-Group\t\t\tDispatch\tOff\t40.209600\t-74.010000\t5.0\tCircle\t1\tGlobal\r\n"
    "C-Freq\t\t\tFire\tOff\t154430000\tFM\t\t3\tOff\t2\t0\tOff\tAuto\tOff\tOn\tOff\tOff\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const QString folder = empty_folder(QStringLiteral("index"));
    QFile list(folder + QStringLiteral("/f_000001.hpd"));
    // sizeof counts the terminating zero of the literal, which must not reach the file, hence the
    // minus one.
    FUZZ_CHECK(list.open(QIODevice::WriteOnly) && list.write(kList) == qint64(sizeof kList - 1));
    // Closing flushes the buffered bytes, so the loader finds the whole list on disk.
    list.close();
    const QString cfg = folder + QStringLiteral("/f_list.cfg");
    // QFile::copy never replaces an existing file, so an f_list.cfg left in the folder would be
    // read in place of this input.
    QFile::copy(input_file(QStringLiteral("f_list.cfg"), data, size), cfg);

    const int opened = load_config_index(document(), cfg);
    FUZZ_CHECK(opened >= 0 && opened <= line_count(data, size) && opened <= 99);
    const ListTables& t = list_tables();
    int in_use = 0;
    for (int n = 1; n <= 99; ++n) {
        if (!t.list_in_use(n)) continue;
        ++in_use;
        // absolutePath() drops the file name, absoluteFilePath() keeps the folder's own last part:
        // both sides name a directory.
        FUZZ_CHECK(QFileInfo(t.fav(n).path).absolutePath() == QFileInfo(folder).absoluteFilePath());
    }
    // Holds only when no list number was in use before the load.
    FUZZ_CHECK(in_use == opened);
    return 0;
}
