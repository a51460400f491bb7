// A state file of the full database as the database editor holds it: any bytes read line for
// line, written back unchanged, then every channel's settings applied and written again. The
// configuration file beside it is read for the state list from the same bytes.

#include <QDir>
#include <QFile>
#include <QSet>

#include "bulk/database_edit.h"
#include "bulk/state_file.h"
#include "fuzz_support.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const QString folder = empty_folder(QStringLiteral("hpdb"));
    const QString path = QDir(folder).filePath(QStringLiteral("s_000001.hpd"));
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    FUZZ_CHECK(write_file_bytes(FileKind::Kept, path, input));

    StateFile file;
    FUZZ_CHECK(file.open_file(path));
    FUZZ_CHECK(file.bytes() == input);
    QSet<QString> keys;
    for (int i = 0; i < int(file.lines().size()); ++i) {
        const StateRecordKey& k = file.lines()[size_t(i)].key;
        if (k.kind == StateRecordKey::Kind::None) continue;
        FUZZ_CHECK(!keys.contains(k.text()));
        keys.insert(k.text());
        FUZZ_CHECK(StateRecordKey::from_text(k.text()) == k);
        FUZZ_CHECK(file.find(k) == i);
    }

    const std::vector<ListRow> rows = listed_rows(file, Listing::All);
    std::vector<QString> ticked;
    for (const ListRow& r : rows) ticked.push_back(r.key);
    for (const StateSystem& s : file.systems()) {
        for (const ChooserEntry& d : department_entries(file, s.number))
            FUZZ_CHECK(system_rows(file, s.number, d.data).size() <= rows.size());
    }
    std::array<std::optional<QString>, 6> enabled;
    enabled.fill(QStringLiteral("Red"));
    if (!ticked.empty()) {
        FUZZ_CHECK(database_apply(file, ticked, enabled, path));
        StateFile again;
        FUZZ_CHECK(again.open_file(path));
        FUZZ_CHECK(again.lines().size() == file.lines().size());
        for (size_t i = 0; i < file.lines().size(); ++i)
            FUZZ_CHECK(again.lines()[i].key == file.lines()[i].key);
    }

    QFile::copy(path, QDir(folder).filePath(QStringLiteral("HpDb.CfG")));
    const auto states = read_database_states(folder);
    FUZZ_CHECK(states.has_value());
    for (const StateEntry& s : *states) FUZZ_CHECK(s.number >= 0 && s.number <= 999999);
    return 0;
}
