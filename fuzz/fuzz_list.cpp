// The favorites-list reader: any bytes read into an empty store as list 1, the list written
// back, and what was written read and written again, which must give the same bytes (band
// plans aside, below).

#include <QByteArray>
#include <QString>

#include "fuzz_support.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/hpd_writer.h"
#include "store/store_state.h"

namespace {

// Empties the store and reads the list bytes into it as list 1. The reader takes a file, so
// the bytes go through one in the scratch folder.
ReadResult load_list(const QByteArray& bytes) {
    fresh_program();
    const QString path =
        input_file(QStringLiteral("in.hpd"), reinterpret_cast<const uint8_t*>(bytes.constData()),
                   size_t(bytes.size()));
    return read_hpd_file(path, store().tv_data, 0, 1);
}

// The bytes of list 1 as the writer makes them.
QByteArray written_list() {
    const QString out = scratch_path(QStringLiteral("out.hpd"));
    const WriteResult w = write_hpd_file(out, store().tv_data, 0, 3, 1, 0, false);
    FUZZ_CHECK(w.ok);
    return file_bytes(out);
}

// The written bytes without band-plan lines. The writer leaves out the band plan of a site
// whose band type is not custom, yet writes a second band plan of that site, kept as read;
// the next read makes that one the site's own, and the next write leaves it out in turn. A
// list holds such a pair only when made elsewhere, so band plans are not compared.
QByteArray without_band_plans(const QByteArray& written) {
    QList<QByteArray> lines = written.split('\n');
    lines.removeIf([](const QByteArray& l) { return l.startsWith("BandPlan_Mot\t"); });
    return lines.join('\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const ReadResult r =
        load_list(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    FUZZ_CHECK(r.ok());
    const qsizetype lines = line_count(data, size);
    // Each system comes from a line of its own; a line is kept or skipped as a record and
    // at most once more as a record's tail.
    FUZZ_CHECK(r.systems <= lines);
    FUZZ_CHECK(r.kept_records <= 2 * lines);
    FUZZ_CHECK(r.skipped <= 2 * lines);
    // The writer refuses a store without systems.
    if (r.systems == 0) return 0;
    const QByteArray first = written_list();

    const ReadResult again = load_list(first);
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again.systems == r.systems);
    FUZZ_CHECK(without_band_plans(written_list()) == without_band_plans(first));
    return 0;
}
