#include "listfiles/list_apply.h"

#include <QFileInfo>
#include <QMap>

#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "listfiles/kept_records.h"
#include "listfiles/list_file_sink.h"
#include "listfiles/list_file_state.h"
#include "listfiles/record_codec.h"
#include "listfiles/system_types.h"
#include "platform/text_file.h"
#include "store/channel_files.h"
#include "store/free_numbers.h"
#include "store/limits.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/record_fields.h"
#include "store/store_state.h"

namespace {

using Kind = ListRecordKind;
using namespace load_issue;

QString comma_line(const QStringList& fields) {
    return fields.join(u',');
}

class ListApplier {
  public:
    ListApplier(const ListTargets& targets, const QString& path, int list_no, ProgressPacer& pace)
        : targets_(targets), tree_(targets.tree), path_(path), list_no_(list_no), pace_(pace) {}

    // A damaged record before the first system.
    void lost_before_systems(const ListRecord& r) { skip(damaged_record(r.text)); }

    void system(const ParsedSystem& s, bool filtered);
    void record(const ListRecord& r);
    // Writes the last department's channels and gives the reasons of what was skipped.
    void finish();

    ReadResult result;
    bool record_paths = true;

  private:
    void begin_system(const QStringList& t);
    // A record's tokens are made where it is loaded; one kept is kept from its bytes.
    void site(const ListRecord& r);
    void band_plan(const ListRecord& r);
    void site_freq(const ListRecord& r);
    void group(const ListRecord& r);
    void channel(const ListRecord& r, bool talkgroup);
    void unit_id(const ListRecord& r);
    void fleet_map(const ListRecord& r);
    void kept(const ListRecord& r) { kept(r, anchor()); }
    void kept(const ListRecord& r, const QString& anchor);
    // A band plan or site frequency before the first site stays before it: kept after a
    // department, which the writer puts after the sites, it would belong to a site in the
    // next reading.
    void kept_before_sites(const ListRecord& r) { kept(r, before_sites_); }
    // A band plan the site cannot take stays with that site, wherever it was read: kept after
    // a department, it would belong to the last site in the next reading.
    void kept_in_site(const ListRecord& r) { kept(r, site_anchor_); }
    // A damaged record is not loaded, and with a site or a department whatever belongs to it.
    void damaged(const ListRecord& r);

    // The key of the system being read, made once for its records.
    const QString& system_key() {
        if (sys_key_of_ != sys_) {
            sys_key_ = sys_key(sys_);
            sys_key_of_ = sys_;
        }
        return sys_key_;
    }
    TreeNode* add(const QString& parent, const QString& key, const QString& text);
    void keep(const QString& anchor, KeptRecord::Kind kind, const QStringList& tokens) {
        keep_text(kept_text({anchor, kind, tokens}));
    }
    void keep_text(const QString& text);
    // The system of tokens is not loaded, for reason, nor the records that follow it; counted:
    // its own record was counted as skipped already.
    void leave_out_system(const QStringList& tokens, const QString& reason, bool counted = false) {
        system_skip_ = reason;
        counted ? void(++result.skipped_in_systems) : skip(reason);
        ++result.systems_skipped;
        result.systems_left_out.push_back({field_value(tokens.value(list_token::kName)), reason});
    }
    void skip(const QString& reason) {
        ++result.skipped;
        if (!system_skip_.isEmpty()) ++result.skipped_in_systems;
        reasons_[reason] += 1;
        // A system loaded without some of its records is marked, so that no write of it
        // alone shrinks the file it is saved to.
        if (sys_ > 0) targets_.lists.add_system_gap(sys_, 1);
    }
    void flush_group();
    // The object just read is the anchor of the records kept after it; its tail is kept at
    // once. A channel's anchor is made of the department's key only when a record needs it.
    void anchor_to(const QString& key, const DecodedRecord& r) { anchor_to(key, r.tail); }
    void anchor_to(const QString& key, const QStringList& tail, int channel = 0) {
        anchor_ = key;
        anchor_channel_ = channel;
        anchor_skip_.clear();
        if (!tail.isEmpty()) keep(anchor(), KeptRecord::Kind::Tail, tail);
    }
    QString anchor() const {
        return anchor_channel_ > 0 ? channel_anchor(anchor_, anchor_channel_) : anchor_;
    }

    const ListTargets& targets_;
    NodeTree& tree_;
    QString path_;
    int list_no_;
    ProgressPacer& pace_;

    // The system being read: 0 before the first one and while one is skipped.
    int sys_ = 0;
    int last_system_ = 0;  // the number the read gave last
    int sys_key_of_ = -1;  // the system of sys_key_
    QString sys_key_;
    bool filtered_ = false;  // skipped by the kind filter: nothing is counted
    QString system_skip_;    // why the system could not be loaded
    QString type_;
    bool conventional_ = false;
    int sites_ = 0, site_ = 0, site_freqs_ = 0;
    bool site_band_plan_ = false;  // the site read last has a band plan of its own
    QString site_skip_;
    QString site_key_;  // the key of the site read last that was loaded (site_ > 0)
    int groups_ = 0, group_ = -1, lines_ = 0;
    QString group_skip_;
    QString group_key_;
    QByteArray group_bytes_;  // the department's channel file as read so far
    int unit_ids_ = 0, kept_ = 0;
    QString anchor_;
    int anchor_channel_ = 0;
    QString anchor_skip_;  // why the object read last (the anchor) was not loaded
    // The anchor read last among the objects the writer puts before the sites: the system,
    // its fleet map and its unit IDs.
    QString before_sites_;
    QString site_anchor_;  // the anchor read last among the objects of the current site
    QMap<QString, int> reasons_;
};

TreeNode* ListApplier::add(const QString& parent, const QString& key, const QString& text) {
    // The store's limit is held here, before the node is added, so a read never carries
    // the store past it.
    if (tree_.count() >= kMaxStoreNodes) {
        skip(kStoreFull);
        return nullptr;
    }
    return tree_.add(parent, key, text, 1, 1);
}

void ListApplier::keep_text(const QString& text) {
    if (add(system_key(), kept_key(sys_, kept_ + 1), text)) {
        ++kept_;
        ++result.kept_records;
    }
}

void ListApplier::system(const ParsedSystem& s, bool filtered) {
    flush_group();
    sys_ = 0;
    system_skip_.clear();
    conventional_ = s.conventional();
    filtered_ = filtered;
    if (filtered_) return;
    if (s.record.damaged) {
        leave_out_system(s.record.tokens(), damaged_record(s.record.text));
        return;
    }
    begin_system(s.record.tokens());
}

void ListApplier::damaged(const ListRecord& r) {
    const QString why = damaged_record(r.text);
    skip(why);
    anchor_skip_ = why;
    if (r.kind == Kind::Site) {
        site_ = -1;
        site_skip_ = why;
    } else if (r.kind == Kind::CGroup || r.kind == Kind::TGroup) {
        flush_group();
        group_skip_ = why;
    }
}

void ListApplier::record(const ListRecord& r) {
    if (filtered_) return;
    if (!system_skip_.isEmpty()) {
        skip(system_skip_);
        return;
    }
    if (r.damaged) return damaged(r);
    // Channels, most of a large list, are read from the record's bytes.
    if (r.kind == Kind::ConvChannel || r.kind == Kind::Talkgroup)
        return channel(r, r.kind == Kind::Talkgroup);
    switch (r.kind) {
        case Kind::Site:
            return site(r);
        case Kind::BandPlan:
            return band_plan(r);
        case Kind::SiteFreq:
            return site_freq(r);
        case Kind::CGroup:
        case Kind::TGroup:
            return group(r);
        case Kind::UnitId:
            return unit_id(r);
        case Kind::FleetMap:
            return fleet_map(r);
        default:
            return kept(r);
    }
}

void ListApplier::begin_system(const QStringList& t) {
    if (tree_.count() >= kMaxStoreNodes) {
        leave_out_system(t, kStoreFull);
        return;
    }
    // A read only adds nodes: every number below the one it took last is still taken.
    const int s = last_system_ > 0 ? free_system_number(tree_, targets_.settings, last_system_ + 1)
                                   : g_n_i(QStringLiteral("system"), tree_, 0, targets_.settings,
                                           targets_.system_table);
    if (s < 1) {
        leave_out_system(t, kNoSystemNumber);
        return;
    }
    const DecodedRecord r = decode_system(t, list_no_);
    const QString key = sys_key(s);
    if (!add(QString(), key, comma_line(r.fields))) return leave_out_system(t, kStoreFull, true);
    sys_ = s;
    sys_key_ = key;
    sys_key_of_ = s;
    last_system_ = s;
    type_ = r.fields[system_field::kType];
    sites_ = site_ = site_freqs_ = 0;
    groups_ = 0;
    group_ = -1;
    unit_ids_ = kept_ = 0;
    site_skip_.clear();
    group_skip_.clear();
    before_sites_ = key;
    ++result.systems;

    const QString name = field_value(r.fields[system_field::kName]);
    if (SystemRow* row = targets_.system_table.edit(s)) {
        row->in_use = true;
        row->name = name;
        row->type_code =
            conventional_ ? 0 : read_system_type(t.value(list_token::kSystemType)).code;
    }
    if (record_paths) targets_.lists.set_system_file(s, path_);
    if (!conventional_) add(key, uid_list_key(s), QStringLiteral("UID, OPEN FILE"));
    anchor_to(key, r);
    pace_.status(QStringLiteral("Opening System: ") + name);
}

void ListApplier::site(const ListRecord& record) {
    site_freqs_ = 0;
    if (sites_ >= limits::kSites) {
        site_ = -1;
        site_skip_ = anchor_skip_ = kTooManySites;
        skip(kTooManySites);
        return;
    }
    const int n = ++sites_;
    const DecodedRecord r = decode_site(record.tokens());
    const QString key = site_key(sys_, n);
    if (!add(system_key(), key, comma_line(r.fields))) {
        site_ = -1;
        site_skip_ = anchor_skip_ = kStoreFull;
        return;
    }
    site_ = n;
    site_band_plan_ = site_has_band_plan(r.fields);
    site_skip_.clear();
    site_key_ = key;
    anchor_to(key, r);
    site_anchor_ = anchor_;
}

void ListApplier::band_plan(const ListRecord& record) {
    if (!site_skip_.isEmpty()) {
        skip(site_skip_);
        return;
    }
    if (site_ <= 0) {
        kept_before_sites(record);
        return;
    }
    // A second band plan of a site, or one of a site of a band type without one, has no
    // place of its own: the writer would leave a node of the last kind out, and a band plan
    // kept after it would take its place in the next reading.
    const QString key = site_band_plan_ ? band_plan_key(sys_, site_) : QString();
    if (!site_band_plan_ || tree_.contains(key)) {
        kept_in_site(record);
        return;
    }
    const DecodedRecord r = decode_band_plan(record.tokens());
    if (!add(system_key(), key, comma_line(r.fields))) {
        anchor_skip_ = kStoreFull;
        return;
    }
    anchor_to(key, r);
    site_anchor_ = anchor_;
}

void ListApplier::site_freq(const ListRecord& record) {
    if (!site_skip_.isEmpty()) {
        skip(site_skip_);
        return;
    }
    if (site_ <= 0) {
        kept_before_sites(record);
        return;
    }
    if (site_freqs_ >= limits::kSiteFreqs) {
        anchor_skip_ = kTooManyFreqs;
        skip(kTooManyFreqs);
        return;
    }
    const int n = site_freqs_ + 1;
    const DecodedRecord r = decode_site_freq(record.tokens(), type_);
    const QString key = site_freq_key(sys_, site_, n);
    if (!add(site_key_, key, comma_line(r.fields))) {
        anchor_skip_ = kStoreFull;
        return;
    }
    site_freqs_ = n;
    anchor_to(key, r);
    site_anchor_ = anchor_;
}

void ListApplier::group(const ListRecord& record) {
    flush_group();
    const int g = groups_++;
    lines_ = 0;
    group_bytes_.resize(0);  // keeps its room for the next department
    if (g > targets_.max_groups) {
        group_ = -1;
        group_skip_ = anchor_skip_ = kTooManyGroups;
        skip(kTooManyGroups);
        return;
    }
    const DecodedRecord r = decode_group(record.tokens());
    const QString key = group_key(sys_, g);
    if (!add(system_key(), key, comma_line(r.fields))) {
        group_ = -1;
        group_skip_ = anchor_skip_ = kStoreFull;
        return;
    }
    group_ = g;
    group_key_ = key;
    group_skip_.clear();
    result.highest_group = std::max(result.highest_group, g);
    anchor_to(key, r);
}

void ListApplier::channel(const ListRecord& r, bool talkgroup) {
    if (!group_skip_.isEmpty()) {
        skip(group_skip_);
        return;
    }
    if (group_ < 0) {
        kept(r);
        return;
    }
    const int n = ++lines_;
    const QStringList tail = append_channel_line(group_bytes_, r.text, talkgroup, n);
    group_bytes_ += "\r\n";
    anchor_to(group_key_, tail, n);
}

void ListApplier::flush_group() {
    if (sys_ <= 0 || group_ < 0) return;
    // The department is new, so whatever a file of its name held belongs to nobody: the
    // file is written whole.
    const QString path = group_file_path(sys_, group_, targets_.settings.temp_folder);
    if (path.isEmpty() || !write_file_bytes(FileKind::Session, path, group_bytes_))
        for (int i = 0; i < lines_; ++i) skip(kNoChannelFile);
    group_bytes_.resize(0);  // keeps its room for the next department
    group_ = -1;
}

void ListApplier::unit_id(const ListRecord& record) {
    const QString list = uid_list_key(sys_);
    if (!tree_.contains(list)) {
        kept(record);
        return;
    }
    if (unit_ids_ >= limits::kUnitIds) {
        anchor_skip_ = kTooManyUnitIds;
        skip(kTooManyUnitIds);
        return;
    }
    const int n = unit_ids_ + 1;
    const DecodedRecord r = decode_unit_id(record.tokens());
    const QString key = uid_key(sys_, 0, n);
    if (!add(list, key, comma_line(r.fields))) {
        anchor_skip_ = kStoreFull;
        return;
    }
    unit_ids_ = n;
    anchor_to(key, r);
    before_sites_ = anchor_;
}

void ListApplier::fleet_map(const ListRecord& record) {
    const QString key = fleet_map_key(sys_);
    if (tree_.contains(key)) {
        kept(record);
        return;
    }
    const DecodedRecord r = decode_fleet_map(record.tokens());
    if (!add(system_key(), key, comma_line(r.fields))) {
        anchor_skip_ = kStoreFull;
        return;
    }
    anchor_to(key, r);
    before_sites_ = anchor_;
}

void ListApplier::kept(const ListRecord& r, const QString& anchor) {
    // A record that follows an object which could not be loaded belongs to that object.
    if (!anchor_skip_.isEmpty()) {
        skip(anchor_skip_);
        return;
    }
    keep_text(kept_text(anchor, KeptRecord::Kind::Record, r.text));
}

void ListApplier::finish() {
    flush_group();
    result.skip_reasons = reasons_.keys();
}

// Marks the entry of a list read from path.
void fill_entry(const ListTargets& targets, int list, const QString& path, ReadMode mode) {
    FavListEntry* e = targets.lists.edit_fav(list);
    if (!e) return;
    e->in_use = true;
    if (mode == ReadMode::Normal) {
        e->file_name = QFileInfo(path).fileName();
        e->path = path;
        e->location = targets.location_control;
    } else if (mode == ReadMode::CardCopy) {
        e->file_name.clear();
        e->path.clear();
    }
}

}  // namespace

ReadResult apply_list(const ParsedList& list, const ListTargets& targets, const QString& path,
                      int list_no, ReadMode mode, int kind_filter) {
    if (list_no > 0) fill_entry(targets, list_no, path, mode);
    SinkPacer pace(&list_file_sink(targets.files));

    ListApplier applier(targets, path, list_no, pace);
    applier.record_paths = mode != ReadMode::CardCopy;
    for (const ListRecord& r : list.damaged_prefix) applier.lost_before_systems(r);
    NodeTree& tree = targets.tree;
    // Room for a node of every record but the channels, which go to files, taken at once
    // rather than by repeated growth.
    qsizetype nodes = tree.count();
    for (const ParsedSystem& s : list.systems)
        nodes += 1 + std::count_if(s.records.begin(), s.records.end(), [](const ListRecord& r) {
                     return r.kind != Kind::ConvChannel && r.kind != Kind::Talkgroup;
                 });
    tree.reserve(int(std::min<qsizetype>(nodes, kMaxStoreNodes)));
    const bool was_visible = tree.visible();
    tree.set_visible(false);
    for (const ParsedSystem& s : list.systems) {
        const bool conventional = s.conventional();
        applier.system(s,
                       (kind_filter == 1 && !conventional) || (kind_filter == 2 && conventional));
        pace.step();
        for (const ListRecord& r : s.records) {
            applier.record(r);
            pace.step();
        }
    }
    applier.finish();
    tree.set_visible(was_visible);

    const int holder = std::max(list_no, 0);
    if (!list.prefix.isEmpty()) {
        QStringList& kept = targets.files.prefix_records[holder];
        for (const ListRecord& r : list.prefix) kept << list_comma_line(r.text);
    }
    if (kind_filter == 0) targets.files.formats[holder] = {list.target_model, list.format_version};
    return applier.result;
}
