#include "listfiles/hpd_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

#include "core/program.h"
#include "listfiles/hpi_file.h"
#include "listfiles/kept_records.h"
#include "listfiles/list_file_sink.h"
#include "listfiles/list_file_state.h"
#include "listfiles/record_codec.h"
#include "listfiles/system_types.h"
#include "platform/ansi_codec.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "store/channel_files.h"
#include "store/free_numbers.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/store_state.h"

namespace {

const QString kStoreFull = QStringLiteral("the store is full (30000 objects)");
const QString kNoSystemNumber = QStringLiteral("no free system number");
const QString kTooManySites = QStringLiteral("more than 999 sites in a system");
const QString kTooManyFreqs = QStringLiteral("more than 999 frequencies in a site");
const QString kTooManyGroups = QStringLiteral("more than 400 departments in a system");
const QString kTooManyUnitIds = QStringLiteral("more than 9999 unit IDs in a system");
const QString kNoChannelFile = QStringLiteral("a channel file could not be written");

QString comma_line(const QStringList& fields) {
    return fields.join(u',');
}

class HpdReader {
  public:
    HpdReader(const QString& path, NodeTree& tree, int kind_filter, int list_no)
        : path_(path), tree_(tree), kind_filter_(kind_filter), list_no_(list_no) {}

    void record(const QString& line);
    void finish();

    ReadResult result;
    QString target_model;
    QString format_version;
    QStringList prefix;
    bool record_paths = true;

  private:
    void begin_system(const QStringList& t);
    void site(const QStringList& t);
    void band_plan(const QStringList& t);
    void site_freq(const QStringList& t);
    void group(const QStringList& t);
    void channel(const QStringList& t, bool talkgroup);
    void unit_id(const QStringList& t);
    void fleet_map(const QStringList& t);
    void kept(const QStringList& t);

    TreeNode* add(const QString& parent, const QString& key, const QString& text);
    void keep(const QString& anchor, KeptRecord::Kind kind, const QStringList& tokens);
    void skip(const QString& reason) {
        ++result.skipped;
        reasons_[reason] += 1;
    }
    void flush_group();

    QString path_;
    NodeTree& tree_;
    int kind_filter_;
    int list_no_;

    // The system being read: 0 before the first one and while one is skipped.
    int sys_ = 0;
    bool filtered_ = false;  // skipped by the kind filter: nothing is counted
    QString system_skip_;    // why the system could not be loaded
    QString type_;
    bool conventional_ = false;
    int sites_ = 0, site_ = 0, site_freqs_ = 0;
    QString site_skip_;
    int groups_ = 0, group_ = -1, lines_ = 0;
    QString group_skip_;
    QStringList group_lines_;
    int unit_ids_ = 0, kept_ = 0;
    QString anchor_;
    QString anchor_skip_;  // why the object read last (the anchor) was not loaded
    QMap<QString, int> reasons_;
};

TreeNode* HpdReader::add(const QString& parent, const QString& key, const QString& text) {
    // The store's limit is held here, before the node is added, so a read never carries
    // the store past it.
    if (tree_.count() >= kMaxStoreNodes) {
        skip(kStoreFull);
        return nullptr;
    }
    return tree_.add(parent, key, text, 1, 1);
}

void HpdReader::keep(const QString& anchor, KeptRecord::Kind kind, const QStringList& tokens) {
    if (add(sys_key(sys_), kept_key(sys_, kept_ + 1), kept_text({anchor, kind, tokens}))) {
        ++kept_;
        ++result.kept_records;
    }
}

void HpdReader::record(const QString& line) {
    const QStringList t = split_list_line(line);
    const QString& tag = t[0];
    if (tag == QStringLiteral("TargetModel")) {
        target_model = t.value(1);
        return;
    }
    if (tag == QStringLiteral("FormatVersion")) {
        format_version = t.value(1);
        return;
    }
    if (tag == QStringLiteral("Conventional") || tag == QStringLiteral("Trunk")) {
        begin_system(t);
        return;
    }
    if (filtered_) return;
    if (!system_skip_.isEmpty()) {
        skip(system_skip_);
        return;
    }
    if (sys_ == 0) {
        prefix << comma_line(t);
        return;
    }
    if (tag == QStringLiteral("Site"))
        site(t);
    else if (tag == QStringLiteral("BandPlan_Mot"))
        band_plan(t);
    else if (tag == QStringLiteral("T-Freq"))
        site_freq(t);
    else if (tag == QStringLiteral("C-Group") || tag == QStringLiteral("T-Group"))
        group(t);
    else if (tag == QStringLiteral("C-Freq"))
        channel(t, false);
    else if (tag == QStringLiteral("TGID"))
        channel(t, true);
    else if (tag == QStringLiteral("UnitIds"))
        unit_id(t);
    else if (tag == QStringLiteral("FleetMap"))
        fleet_map(t);
    else
        kept(t);
}

void HpdReader::begin_system(const QStringList& t) {
    flush_group();
    sys_ = 0;
    system_skip_.clear();
    conventional_ = t[0] == QStringLiteral("Conventional");
    filtered_ = (kind_filter_ == 1 && !conventional_) || (kind_filter_ == 2 && conventional_);
    if (filtered_) return;
    if (tree_.count() >= kMaxStoreNodes) {
        system_skip_ = kStoreFull;
        skip(system_skip_);
        return;
    }
    const int s = g_n_i(QStringLiteral("system"), tree_, 0);
    if (s < 1) {
        system_skip_ = kNoSystemNumber;
        skip(system_skip_);
        return;
    }
    const DecodedRecord r = decode_system(t, list_no_);
    if (!add(QString(), sys_key(s), comma_line(r.fields))) {
        system_skip_ = kStoreFull;
        return;
    }
    sys_ = s;
    type_ = r.fields[1];
    sites_ = site_ = site_freqs_ = 0;
    groups_ = 0;
    group_ = -1;
    unit_ids_ = kept_ = 0;
    site_skip_.clear();
    group_skip_.clear();
    anchor_ = sys_key(s);
    anchor_skip_.clear();
    ++result.systems;

    SystemTable& table = store().system_table;
    table.set(s, 0, QStringLiteral("1"));
    table.set(s, 1, r.fields[4]);
    table.set(s, 10, conventional_ ? QStringLiteral("0") : read_system_type(t.value(6)).code);
    if (record_paths) list_tables().set_system_file(s, path_);
    if (!conventional_) add(sys_key(s), uid_list_key(s), QStringLiteral("UID, OPEN FILE"));
    if (!r.tail.isEmpty()) keep(anchor_, KeptRecord::Kind::Tail, r.tail);
    list_file_sink().show_status(QStringLiteral("Opening System: ") + r.fields[4]);
}

void HpdReader::site(const QStringList& t) {
    site_freqs_ = 0;
    if (sites_ >= 999) {
        site_ = -1;
        site_skip_ = anchor_skip_ = kTooManySites;
        skip(kTooManySites);
        return;
    }
    const int n = ++sites_;
    const DecodedRecord r = decode_site(t);
    if (!add(sys_key(sys_), site_key(sys_, n), comma_line(r.fields))) {
        site_ = -1;
        site_skip_ = anchor_skip_ = kStoreFull;
        return;
    }
    site_ = n;
    site_skip_.clear();
    anchor_ = site_key(sys_, n);
    anchor_skip_.clear();
    if (!r.tail.isEmpty()) keep(anchor_, KeptRecord::Kind::Tail, r.tail);
}

void HpdReader::band_plan(const QStringList& t) {
    if (!site_skip_.isEmpty()) {
        skip(site_skip_);
        return;
    }
    // A band plan before any site, or a second one of a site, has no place of its own.
    if (site_ <= 0 || tree_.contains(band_plan_key(sys_, site_))) {
        kept(t);
        return;
    }
    const DecodedRecord r = decode_band_plan(t);
    if (!add(sys_key(sys_), band_plan_key(sys_, site_), comma_line(r.fields))) {
        anchor_skip_ = kStoreFull;
        return;
    }
    anchor_ = band_plan_key(sys_, site_);
    anchor_skip_.clear();
    if (!r.tail.isEmpty()) keep(anchor_, KeptRecord::Kind::Tail, r.tail);
}

void HpdReader::site_freq(const QStringList& t) {
    if (!site_skip_.isEmpty()) {
        skip(site_skip_);
        return;
    }
    if (site_ <= 0) {
        kept(t);
        return;
    }
    if (site_freqs_ >= 999) {
        anchor_skip_ = kTooManyFreqs;
        skip(kTooManyFreqs);
        return;
    }
    const int n = site_freqs_ + 1;
    const DecodedRecord r = decode_site_freq(t, type_);
    if (!add(site_key(sys_, site_), site_freq_key(sys_, site_, n), comma_line(r.fields))) {
        anchor_skip_ = kStoreFull;
        return;
    }
    site_freqs_ = n;
    anchor_ = site_freq_key(sys_, site_, n);
    anchor_skip_.clear();
    if (!r.tail.isEmpty()) keep(anchor_, KeptRecord::Kind::Tail, r.tail);
}

void HpdReader::group(const QStringList& t) {
    flush_group();
    const int g = groups_++;
    lines_ = 0;
    group_lines_.clear();
    if (g > program().max_groups) {
        group_ = -1;
        group_skip_ = anchor_skip_ = kTooManyGroups;
        skip(kTooManyGroups);
        return;
    }
    const DecodedRecord r = decode_group(t);
    if (!add(sys_key(sys_), group_key(sys_, g), comma_line(r.fields))) {
        group_ = -1;
        group_skip_ = anchor_skip_ = kStoreFull;
        return;
    }
    group_ = g;
    group_skip_.clear();
    anchor_ = group_key(sys_, g);
    anchor_skip_.clear();
    StoreState& s = store();
    if (g > s.max_loaded_group) {
        if (s.hooks.load_group_controls) s.hooks.load_group_controls(g);
        s.max_loaded_group = g;
    }
    if (!r.tail.isEmpty()) keep(anchor_, KeptRecord::Kind::Tail, r.tail);
}

void HpdReader::channel(const QStringList& t, bool talkgroup) {
    if (!group_skip_.isEmpty()) {
        skip(group_skip_);
        return;
    }
    if (group_ < 0) {
        kept(t);
        return;
    }
    const int n = ++lines_;
    const DecodedRecord r = talkgroup ? decode_talkgroup(t, n) : decode_conv_channel(t, n);
    group_lines_ << comma_line(r.fields);
    anchor_ = channel_anchor(group_key(sys_, group_), n);
    anchor_skip_.clear();
    if (!r.tail.isEmpty()) keep(anchor_, KeptRecord::Kind::Tail, r.tail);
}

// A department's channel file is the session's scratch, made new for a new department:
// there is no old content to keep, so it is written in place, without the sync a safe
// replacement costs (a list of 2000 departments would wait seconds for the disk).
bool write_channel_file(const QString& path, const QStringList& lines) {
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QString text;
    for (const QString& l : lines) text += l + QLatin1String("\r\n");
    const QByteArray bytes = encode_ansi(text);
    return f.write(bytes) == bytes.size();
}

void HpdReader::flush_group() {
    if (sys_ <= 0 || group_ < 0) return;
    // The department is new, so whatever a file of its name held belongs to nobody: the
    // file is written whole.
    if (!write_channel_file(group_file_path(sys_, group_), group_lines_))
        for (qsizetype i = 0; i < group_lines_.size(); ++i) skip(kNoChannelFile);
    group_lines_.clear();
    group_ = -1;
}

void HpdReader::unit_id(const QStringList& t) {
    if (!tree_.contains(uid_list_key(sys_))) {
        kept(t);
        return;
    }
    if (unit_ids_ >= 9999) {
        anchor_skip_ = kTooManyUnitIds;
        skip(kTooManyUnitIds);
        return;
    }
    const int n = unit_ids_ + 1;
    const DecodedRecord r = decode_unit_id(t);
    if (!add(uid_list_key(sys_), uid_key(sys_, 0, n), comma_line(r.fields))) {
        anchor_skip_ = kStoreFull;
        return;
    }
    unit_ids_ = n;
    anchor_ = uid_key(sys_, 0, n);
    anchor_skip_.clear();
    if (!r.tail.isEmpty()) keep(anchor_, KeptRecord::Kind::Tail, r.tail);
}

void HpdReader::fleet_map(const QStringList& t) {
    if (tree_.contains(fleet_map_key(sys_))) {
        kept(t);
        return;
    }
    const DecodedRecord r = decode_fleet_map(t);
    if (!add(sys_key(sys_), fleet_map_key(sys_), comma_line(r.fields))) {
        anchor_skip_ = kStoreFull;
        return;
    }
    anchor_ = fleet_map_key(sys_);
    anchor_skip_.clear();
    if (!r.tail.isEmpty()) keep(anchor_, KeptRecord::Kind::Tail, r.tail);
}

void HpdReader::kept(const QStringList& t) {
    // A record that follows an object which could not be loaded belongs to that object.
    if (!anchor_skip_.isEmpty()) {
        skip(anchor_skip_);
        return;
    }
    keep(anchor_, KeptRecord::Kind::Record, t);
}

void HpdReader::finish() {
    flush_group();
    if (result.skipped > 0) {
        QStringList why;
        for (auto it = reasons_.cbegin(); it != reasons_.cend(); ++it) why << it.key();
        msg_box(QString::number(result.skipped) + QStringLiteral(" records could not be loaded: ") +
                why.join(QStringLiteral("; ")));
    }
}

bool is_import_file(const QString& path) {
    return QFileInfo(path).fileName().compare(QStringLiteral("import.hpd"), Qt::CaseInsensitive) ==
           0;
}

// Marks the entry of a list read from path.
void fill_entry(int list, const QString& path, ReadMode mode) {
    ListTables& t = list_tables();
    t.set_fav(list, 0, QStringLiteral("1"));
    if (mode == ReadMode::Normal) {
        t.set_fav(list, 1, QFileInfo(path).fileName());
        t.set_fav(list, 3, path);
        t.set_fav(list, 5,
                  program().options.value(Option::LocationControl) == QStringLiteral("1") ? QStringLiteral("1")
                                                                     : QStringLiteral("0"));
    } else if (mode == ReadMode::CardCopy) {
        t.set_fav(list, 1, QString());
        t.set_fav(list, 3, QString());
    }
}

// Clears the busy mark however the read ends.
struct BusyMark {
    BusyMark() { list_files().file_busy = true; }
    ~BusyMark() { list_files().file_busy = false; }
};

}  // namespace

ReadResult read_hpd_file(const QString& path, NodeTree& tree, int kind_filter, int list_no,
                         ReadMode mode) {
    ReadResult result;
    if (list_files().file_busy) {
        beep();
        result.status = ReadResult::Status::Busy;
        return result;
    }
    BusyMark busy;
    TextLineReader in;
    if (!in.open(path)) {
        msg_box(QStringLiteral("Error opening file: ") + path);
        // The entry was taken for this file; with nothing read it is free again.
        if (list_no > 0) list_tables().clear_fav(list_no);
        result.status = ReadResult::Status::CouldNotOpen;
        return result;
    }
    const bool store_was_empty = tree.empty();
    if (list_no > 0) fill_entry(list_no, path, mode);

    HpdReader reader(path, tree, kind_filter, list_no);
    reader.record_paths = mode != ReadMode::CardCopy;
    ListFileSink& sink = list_file_sink();
    const bool was_visible = tree.visible();
    tree.set_visible(false);
    QString line;
    while (in.next(line)) {
        reader.record(line);
        sink.yield_events();
    }
    in.close();
    tree.set_visible(was_visible);

    const int holder = std::max(list_no, 0);
    if (!reader.prefix.isEmpty()) list_prefix_records(holder) << reader.prefix;
    if (kind_filter == 0) {
        list_files().formats[holder] = {reader.target_model, reader.format_version};
        if (reader.format_version != QStringLiteral("1.00") ||
            reader.target_model != QStringLiteral("BCDx36HP"))
            sink.show_status(QStringLiteral("File format ") + reader.format_version +
                             QStringLiteral(" read as 1.00"));
    }
    sink.show_panel(QStringLiteral("Load Ok."));
    sink.show_status(QStringLiteral("Finished Loading."));
    // A read into a store with edits of its own must not hide them.
    if (store_was_empty) program().unsaved_changes = 0;
    if (list_no > 0 && mode == ReadMode::Normal && !path.contains(QStringLiteral("f_000")) &&
        !is_import_file(path))
        read_hpi_file(path, list_no);
    reader.finish();
    return reader.result;
}
