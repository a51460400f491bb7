// The other edition's identity file ("HomePatrol.info") and database settings
// ("HPDB/HPDB.config") as detection reads them: any bytes. Fields come only from the third
// line, and a date only from a line that says "DateModified".

#include "card/hp_card.h"
#include "fuzz_support.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const QString path = scratch_path(QStringLiteral("HPDB.config"));
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    FUZZ_CHECK(write_file_bytes(FileKind::Kept, path, input));
    const auto lines = read_text_lines(path);
    FUZZ_CHECK(lines.has_value());

    const QString third = lines->value(2);
    const QString date = hpdb_date(*lines);
    FUZZ_CHECK(date.isEmpty() || third.contains(QStringLiteral("DateModified")));
    FUZZ_CHECK(!date.contains(u'\t') && !date.contains(u','));

    const HpIdentity id = parse_hp_identity(*lines);
    FUZZ_CHECK(id.homepatrol == (!third.isEmpty() && third.contains(QStringLiteral("HomePatrol"))));
    FUZZ_CHECK(!id.hp2 || id.homepatrol);
    FUZZ_CHECK(id.homepatrol || (id.firmware.isEmpty() && id.serial.isEmpty()));
    FUZZ_CHECK(!id.firmware.contains(u',') && !id.serial.contains(u'\t'));
    return 0;
}
