// The Sentinel database files: any bytes read as the index "HPDB.cfg" of a database folder and
// as a state file, every system selected and written to the import file, and that file put
// into an empty store as the importer's list reader does.

#include <QDir>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <vector>

#include "card/sentinel_db.h"
#include "card/sentinel_index.h"
#include "card/system_importer.h"
#include "fuzz_support.h"
#include "listfiles/list_apply.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_state.h"
#include "listfiles/list_parser.h"
#include "listfiles_ui/program_session.h"
#include "platform/text_file.h"
#include "store/list_tables.h"
#include "store/store_state.h"

namespace {

// A state line as the import file holds it: its bytes, but for the name (token 3) of a record
// the lists show, which loses its control bytes (C0, DEL and the code page's undefined ones).
QByteArray as_imported(const QByteArray& line) {
    QList<QByteArray> tokens = line.split('\t');
    static const QSet<QByteArray> named = {"Conventional", "Trunk",  "Site", "C-Group",
                                           "T-Group",      "C-Freq", "TGID", "UnitIds"};
    if (tokens.size() < 4 || !named.contains(tokens[0])) return line;
    QByteArray name;
    for (const char c : tokens[3]) {
        const auto b = static_cast<unsigned char>(c);
        const bool control =
            b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        if (!control) name += c;
    }
    tokens[3] = name;
    return tokens.join('\t');
}

void check_state_list(const uint8_t* data, size_t size) {
    const QString folder = empty_folder(QStringLiteral("db"));
    QFile::copy(input_file(QStringLiteral("HPDB.cfg"), data, size),
                QDir(folder).filePath(QStringLiteral("HPDB.cfg")));
    const StateListRead read = read_state_list(folder);
    FUZZ_CHECK(read.status == StateListRead::Status::Ok);
    FUZZ_CHECK(qsizetype(read.states.size()) <= line_count(data, size));
    for (const SentinelState& s : read.states) {
        FUZZ_CHECK(s.number >= 0 && s.number <= 999999);
        FUZZ_CHECK(s.text().endsWith(state_file_name(s.number)));
        FUZZ_CHECK(state_file_name(s.number).size() == 12);
    }
}

void check_state_file(const uint8_t* data, size_t size) {
    SentinelStore db;
    FUZZ_CHECK(db.open_file(input_file(QStringLiteral("s_000001.hpd"), data, size)));
    const std::vector<SentinelRecord>& records = db.records();
    FUZZ_CHECK(qsizetype(records.size()) <= line_count(data, size));
    QSet<SentinelKey> keys;
    for (const SentinelRecord& r : records) {
        FUZZ_CHECK(!keys.contains(r.key));
        keys.insert(r.key);
        FUZZ_CHECK(db.find(r.key) == &r);
    }
    // Systems are numbered in file order, conventional and trunked together, from 0.
    std::vector<int> numbers;
    for (const SentinelSystem& s : db.conventional()) numbers.push_back(s.number);
    for (const SentinelSystem& s : db.trunked()) numbers.push_back(s.number);
    std::sort(numbers.begin(), numbers.end());
    for (size_t i = 0; i < numbers.size(); ++i) FUZZ_CHECK(numbers[i] == int(i));

    // Selecting one system marks only its records, the system record first.
    for (const int n : numbers) {
        db.clear_marks();
        db.select_system(n);
        bool first = true;
        for (const SentinelRecord& r : records) {
            if (!r.marked) continue;
            FUZZ_CHECK(r.key.system == n && r.key.kind != SentinelKind::Filler);
            if (first)
                FUZZ_CHECK(r.key.kind == SentinelKind::ConvSystem ||
                           r.key.kind == SentinelKind::TrunkSystem);
            first = false;
        }
    }

    // Everything selected: the import file holds the headers and every record of a system,
    // each record the very bytes of its line in the state file, its name's control bytes aside.
    int marked = 0;
    for (const int n : numbers) db.select_system(n);
    for (const SentinelRecord& r : records) marked += r.marked;
    const QString path = import_file_path(list_settings().temp_folder);
    FileWriteError error;
    FUZZ_CHECK(write_import_file(path, db, &error));
    const QByteArray written = file_bytes(path);
    FUZZ_CHECK(written == import_file_bytes(db));
    FUZZ_CHECK(written.count("\r\n") == 2 + marked);
    QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    input.replace("\r\n", "\n").replace('\r', '\n');
    const QList<QByteArray> input_lines = input.split('\n');
    QSet<QByteArray> state_lines;
    for (const QByteArray& line : input_lines) state_lines << as_imported(line);
    const QList<QByteArray> written_lines = written.split('\n');
    for (qsizetype i = 2; i + 1 < written_lines.size(); ++i)
        FUZZ_CHECK(state_lines.contains(written_lines[i].chopped(1)));

    const ParsedList list = parse_list(written, list_settings().max_groups);
    StoreState& st = store();
    const ReadResult r =
        apply_list(list, list_targets(document(), st.tv_data), path, 0, ReadMode::Normal);
    FUZZ_CHECK(r.ok());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    check_state_list(data, size);
    check_state_file(data, size);
    return 0;
}
