// The memory card's files: the card's index read as the card windows read it and written back
// under each tag, the identity file read and a card holding it detected (with the two logs the
// detection writes), and the database's state list and state files read, each system of a
// state file written as the import file the system importer hands to the list reader.

#include <QFileInfo>

#include "card/card_index.h"
#include "card/card_locator.h"
#include "card/scanner_detection.h"
#include "card/sentinel_db.h"
#include "card/sentinel_index.h"
#include "card/system_importer.h"
#include "core/scanner_info.h"
#include "workspace.h"

namespace {

// Reports a fixed list of folders as the mounted volumes, so detection looks at folders the walk
// has made and not at the drives of the machine it runs on.
class FixedVolumes final : public CardLocator {
  public:
    explicit FixedVolumes(QStringList roots) : roots_(std::move(roots)) {}
    QStringList volume_roots() const override { return roots_; }

  private:
    QStringList roots_;
};

// Builds a card folder around one index fixture, records what the reader makes of it, then writes
// the rows it read back once per tag. Lines that were passed over or left waiting go into the
// record too, with the reason or the text.
void index_outputs(const WalkFolders& folders, const QString& file, Outputs& out) {
    out.begin(QStringLiteral("card"), file);
    const Workspace w(folders, out);
    const QString card = fresh_folder(folders.scratch + QStringLiteral("/card/BCDx36HP"));
    // The four list files share the same content, as this output is about the index and not about
    // the lists it names.
    const QByteArray list = file_bytes(folders.fixtures + QStringLiteral("/card/list_a.hpd"));
    // The index's lines name list files; those of the fixtures' indexes are there.
    for (int n = 1; n <= 4; ++n) put_file(card_list_path(card, new_list_file_name(n)), list);
    put_file(card_index_path(card), file_bytes(folders.fixtures + u'/' + file));
    CardIndex index = read_card_index(card);
    out.field(QStringLiteral("opened"), index.opened ? 1 : 0);
    if (!index.refused.isEmpty()) out.field(QStringLiteral("refused"), index.refused);
    for (const CardListRow& row : index.rows)
        out.field(QStringLiteral("row ") + row.key, shown_columns(row).join(QStringLiteral(" | ")));
    for (const PassedOverLine& p : index.passed_over)
        out.field(QStringLiteral("passed over"), p.file + QStringLiteral(": ") + p.reason);
    for (const WaitingIndexLine& l : index.waiting)
        out.field(QStringLiteral("waiting ") + l.key, l.text);
    // The two flags are tried one at a time and both off; the pair with both on is not part of the
    // record.
    const struct {
        bool ubcdx36, ubcd3600;
    } tags[] = {{false, false}, {true, false}, {false, true}};
    for (const auto& t : tags) {
        const QString tag = index_tag(t.ubcdx36, t.ubcd3600);
        // Each tag starts from a new copy of the rows as they were read, so nothing done to them
        // for one tag can reach the next.
        QList<CardListRow> rows = index.rows;
        const QString path = folders.scratch + QStringLiteral("/out/f_list.cfg");
        const CardWriteResult r = write_card_index(path, card_index_lines(rows, tag));
        out.field(QStringLiteral("written with tag ") + tag,
                  r.ok ? QStringLiteral("ok") : QStringLiteral("failed"));
        // The three rounds write to the same path, so the bytes have to be recorded before the
        // next round replaces them.
        out.bytes(QStringLiteral("index"), file_bytes(path));
    }
}

// Records the identity file in two ways: its info line is parsed directly, then a volume holding
// the file goes through the whole detection. A difference in the second half alone therefore
// points at the detection and not at the parser.
void identity_outputs(const WalkFolders& folders, const QString& file, Outputs& out) {
    out.begin(QStringLiteral("card"), file);
    Workspace w(folders, out);
    const QByteArray bytes = file_bytes(folders.fixtures + u'/' + file);
    // Latin-1 turns each byte into one character, so no byte is lost in decoding. Lines are split
    // at CR LF only; a bare line feed stays inside its line.
    const QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    const ScannerInfo info = parse_scanner_info(scanner_info_line(lines));
    out.field(QStringLiteral("info line"), info.info_line);
    out.numbers(QStringLiteral("known model / ubcd3600 / sds"),
                {info.known_model, info.ubcd3600, info.sds});
    out.field(QStringLiteral("serial"), info.serial);
    out.field(QStringLiteral("firmware"), info.firmware);
    // The family name is asked for with the folder flag off and then on, as it may depend on that
    // flag as well as on the parsed info.
    for (const bool folder : {false, true})
        out.field(QStringLiteral("family name"),
                  scanner_family_name(info, folder, QStringLiteral("Family")));
    out.field(QStringLiteral("detected text"),
              scanner_detected_text(QStringLiteral("Name"), QStringLiteral("<root>"), info));

    // A volume without a card, then one with the identity file, as the windows probe them.
    const QString empty = fresh_folder(folders.scratch + QStringLiteral("/volumes/a"));
    const QString card = fresh_folder(folders.scratch + QStringLiteral("/volumes/b"));
    put_file(card + QStringLiteral("/BCDx36HP/scanner.inf"), bytes);
    // The empty volume comes first, so the card can only be found by going on past a volume that
    // has none. The session keeps a pointer to this object, which therefore has to outlive the
    // detection.
    FixedVolumes volumes({empty, card});
    CardSession session;
    session.locator = &volumes;
    DetectionRequest request;
    request.candidates = card_candidates(session, w.settings);
    request.include_c = true;
    request.data_folder = w.data_folder;
    // A fixed text in place of the program's version keeps the record the same from one version to
    // the next.
    request.version_text = QStringLiteral("<version>");
    const DetectionResult r = detect_scanner(request, w.settings);
    out.field(QStringLiteral("found"), r.found ? 1 : 0);
    out.field(QStringLiteral("card folder"), r.card_folder);
    out.numbers(QStringLiteral("format / ubcdx36 folder / ubcd3600 / sds"),
                {r.card_file_format, r.ubcdx36_folder, r.ubcd3600_model, r.sds_detected});
    out.field(QStringLiteral("status text"), r.status_text);
    out.field(QStringLiteral("firmware / serial"), r.firmware + QStringLiteral(" / ") + r.serial);
    // The data folder is listed after the detection, since that is what writes the logs into it.
    out.folder_files(QStringLiteral("data"), w.data_folder);
}

void state_list_outputs(const WalkFolders& folders, const QString& file, Outputs& out) {
    out.begin(QStringLiteral("card"), file);
    const Workspace w(folders, out);
    const QString db = fresh_folder(folders.scratch + QStringLiteral("/db"));
    // The reader is given a folder and not a file, so the fixture is copied in under this name,
    // whatever the letter case of its own.
    put_file(db + QStringLiteral("/HPDB.cfg"), file_bytes(folders.fixtures + u'/' + file));
    const StateListRead r = read_state_list(db);
    // The status is recorded as its number, so reordering the enum's values changes the record
    // even when the reading is the same.
    out.field(QStringLiteral("status"), int(r.status));
    if (!r.refused.isEmpty()) out.field(QStringLiteral("refused"), r.refused);
    for (const SentinelState& s : r.states) out.field(QStringLiteral("state"), s.text());
}

// Opens the fixture in place and records its lines, the record it was cut at if there is one, and
// then each system, conventional ones before trunked ones.
void state_file_outputs(const WalkFolders& folders, const QString& file, Outputs& out) {
    out.begin(QStringLiteral("card"), file);
    const Workspace w(folders, out);
    SentinelStore store;
    out.field(QStringLiteral("opened"), store.open_file(folders.fixtures + u'/' + file) ? 1 : 0);
    if (!store.refused().isEmpty()) out.field(QStringLiteral("refused"), store.refused());
    for (const SentinelRecord& r : store.records()) out.field(r.key.text(), r.line);
    // Filled only when the reading met a cut record; its line and issue tell where and why.
    if (const auto& cut = store.cut_record())
        out.field(QStringLiteral("cut record ") + cut->key.text(),
                  QStringLiteral("line %1: %2").arg(cut->line).arg(cut->issue));
    for (const auto* systems : {&store.conventional(), &store.trunked()})
        for (const SentinelSystem& s : *systems) {
            out.field(QStringLiteral("system ") + s.key_text(), s.text());
            // The marks decide what goes into the import file. Clearing them before selecting
            // keeps the systems of earlier rounds out, so that each file holds one system.
            store.clear_marks();
            store.select_system(s.number);
            out.bytes(QStringLiteral("import file"), import_file_bytes(store));
        }
}

}  // namespace

// Picks the reader by file name, with letter case ignored: "Index_a.cfg" goes to the index,
// "s_01.hpd" to the state files. A file that fits no pattern is passed over without a word, such
// as list_a.hpd, which only serves as content for the index's lists. A new fixture needs a name
// that fits one of these.
void walk_card(const WalkFolders& folders, Outputs& out) {
    for (const QString& file : fixture_files(folders.fixtures, QStringLiteral("card"))) {
        const QString name = QFileInfo(file).fileName().toLower();
        if (name.endsWith(QStringLiteral(".cfg")) && name.startsWith(QStringLiteral("index_")))
            index_outputs(folders, file, out);
        else if (name == QStringLiteral("scanner.inf"))
            identity_outputs(folders, file, out);
        else if (name == QStringLiteral("hpdb.cfg"))
            state_list_outputs(folders, file, out);
        else if (name.startsWith(QStringLiteral("s_")) && name.endsWith(QStringLiteral(".hpd")))
            state_file_outputs(folders, file, out);
    }
}
