#include "listfiles/list_builder.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <optional>

#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "core/text_shaping.h"
#include "listfiles/kept_records.h"
#include "listfiles/list_file_sink.h"
#include "listfiles/record_codec.h"
#include "listfiles/system_types.h"
#include "listfiles/value_maps.h"
#include "platform/ansi_codec.h"
#include "platform/numbers.h"
#include "platform/text_file.h"
#include "store/channel_files.h"
#include "store/node_keys.h"
#include "store/record_fields.h"
#include "store/systems.h"

namespace {

// What n->text.split(u',') gives, with room for every field taken at once: a list grown a
// field at a time was made anew several times for each record written.
QStringList fields_of(const TreeNode* n) {
    const QString& text = n->text;
    QStringList fields;
    fields.reserve(text.count(u',') + 1);
    qsizetype start = 0;
    for (qsizetype comma; (comma = text.indexOf(u',', start)) >= 0; start = comma + 1)
        fields << text.sliced(start, comma - start);
    fields << text.sliced(start);
    return fields;
}

// Children of a kind in the order of their number.
std::vector<TreeNode*> numbered(const std::vector<TreeNode*>& nodes, const QString& prefix,
                                int first, int length) {
    // Each key's number is read once, not at every comparison.
    std::vector<std::pair<int, TreeNode*>> by_number;
    for (TreeNode* c : nodes)
        if (c->key.startsWith(prefix)) by_number.emplace_back(key_number(c->key, first, length), c);
    std::stable_sort(by_number.begin(), by_number.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TreeNode*> out;
    out.reserve(by_number.size());
    for (const auto& [number, node] : by_number) out.push_back(node);
    return out;
}

// Kept records by their anchor, and an anchor among them.
struct ByAnchor {
    bool operator()(const KeptView& a, const KeptView& b) const { return a.anchor < b.anchor; }
    bool operator()(const KeptView& a, QStringView b) const { return a.anchor < b; }
    bool operator()(QStringView a, const KeptView& b) const { return a < b.anchor; }
};

class SystemWriter {
  public:
    SystemWriter(const NodeTree& tree, const TreeNode* sys, QByteArray& out,
                 const QString& default_service, const QString& session_folder)
        : tree_(tree),
          sys_(sys),
          out_(out),
          default_service_(default_service),
          session_folder_(session_folder) {
        std::vector<const TreeNode*> kept_nodes;
        for (const TreeNode* c : sys->children)
            if (is_kept_key(c->key)) kept_nodes.push_back(c);
        // A view of the number: a copy of it for each comparison was most of a long list's sort.
        std::stable_sort(kept_nodes.begin(), kept_nodes.end(), [](auto* a, auto* b) {
            return QStringView(a->key).mid(8).toInt() < QStringView(b->key).mid(8).toInt();
        });
        for (const TreeNode* c : kept_nodes)
            if (auto k = parse_kept(c->text)) kept_.push_back(*k);
        // By anchor, each anchor's records in the order of their nodes.
        std::stable_sort(kept_.begin(), kept_.end(), ByAnchor());
    }

    void write();
    // The department whose channels could not be read, "" when every one was.
    const QString& failed_department() const { return failed_department_; }
    const QString& failed_path() const { return failed_path_; }
    const QStringList& squelch_without_form() const { return squelch_without_form_; }

  private:
    using Kept = std::vector<KeptView>::const_iterator;
    // The records kept at an anchor.
    std::pair<Kept, Kept> kept_at(QStringView anchor) const {
        return std::equal_range(kept_.cbegin(), kept_.cend(), anchor, ByAnchor());
    }
    // The record's line (with its kept tail), then the records kept after it.
    void emit(const QStringList& tokens, QStringView anchor) {
        append_ansi(out_, join_list_line(tokens));
        append_kept_tail(anchor, tokens.isEmpty());
        out_ += "\r\n";
        emit_kept(anchor);
    }
    // The tokens kept in the record's tail, each after a TAB but the first of a record
    // without tokens of its own: what join_list_line gives of the tokens with the tail's.
    void append_kept_tail(QStringView anchor, bool first = false) {
        const auto [from, to] = kept_at(anchor);
        for (Kept k = from; k != to; ++k) {
            if (k->kind != KeptRecord::Kind::Tail) continue;
            if (!first) out_ += '\t';
            first = false;
            append_kept_tokens(k->tokens);
        }
    }
    void emit_kept(QStringView anchor) {
        const auto [from, to] = kept_at(anchor);
        for (Kept k = from; k != to; ++k) {
            if (k->kind != KeptRecord::Kind::Record) continue;
            append_kept_tokens(k->tokens);
            out_ += "\r\n";
        }
    }
    // join_list_line of kept tokens, encoded: the TABs of their comma form are their commas,
    // and the commas between them the file's TABs. Both are bytes of their own in the code
    // page, which no other character encodes to, so they trade places in the bytes.
    void append_kept_tokens(QStringView tokens) {
        const qsizetype at = out_.size();
        append_ansi(out_, tokens);
        char* d = out_.data();
        for (qsizetype i = at; i < out_.size(); ++i) {
            if (d[i] == ',')
                d[i] = '\t';
            else if (d[i] == '\t')
                d[i] = ',';
        }
    }
    // The records kept after objects of a kind (keys beginning prefix) that are no longer
    // present, in the order of their keys.
    void emit_kept_of_gone(const QString& prefix, const QSet<QStringView>& present) {
        // They lie together, from the first anchor not below the prefix.
        Kept k = std::lower_bound(kept_.cbegin(), kept_.cend(), QStringView(prefix), ByAnchor());
        while (k != kept_.cend() && k->anchor.startsWith(prefix)) {
            const QStringView anchor = k->anchor;
            if (!present.contains(anchor)) emit_kept(anchor);
            while (k != kept_.cend() && k->anchor == anchor) ++k;
        }
    }
    void write_group(const TreeNode* group, bool conventional);
    void report_squelch(const TreeNode* group, const QString& line, const Squelch& squelch) {
        const QString channel = trim_blanks(
            csv_field(line, channel_field::kFrequency) + u' ' +
            csv_field(line, channel_field::kAlphaTag).replace(QChar(kValueComma), u','));
        squelch_without_form_ << QStringLiteral("%1 / %2 / %3: SQ Mode \"%4\", SQ Code \"%5\", %6")
                                     .arg(csv_field(sys_->text, system_field::kName),
                                          csv_field(group->text, group_field::kName), channel,
                                          squelch.mode, squelch.code.text, squelch_fault(squelch));
    }
    const TreeNode* child(const QString& key) const {
        const TreeNode* n = tree_.find(key);
        return n && n->parent == sys_ ? n : nullptr;
    }

    const NodeTree& tree_;
    const TreeNode* sys_;
    QByteArray& out_;
    const QString& default_service_;
    const QString& session_folder_;
    // Views of the kept nodes' texts, which the tree holds while it is written.
    std::vector<KeptView> kept_;
    QString failed_department_;
    QString failed_path_;
    QStringList squelch_without_form_;
};

// A department without a channel file has no channels; a file that is there but cannot be
// read, or a session folder that is gone, means its channels are lost to this write.
bool channel_file_lost(const QString& path) {
    if (path.isEmpty()) return true;
    const QFileInfo file(path);
    return file.exists() || !file.dir().exists();
}

void SystemWriter::write() {
    const QStringList sin = fields_of(sys_);
    const QString type = sin.value(system_field::kType);
    const bool conventional = is_conventional_type(type);
    const int s = key_system(sys_->key);
    emit(encode_system(sin), sys_->key);

    // Records kept after a fleet map, a band plan, a unit ID or a site frequency belong to
    // the system or the site, not to that object: when the object is gone (an editor
    // dropped or renumbered it) they are still written at its place.
    if (const TreeNode* fmp = child(fleet_map_key(s)))
        emit(encode_fleet_map(fields_of(fmp)), fmp->key);
    else
        emit_kept(fleet_map_key(s));
    QSet<QStringView> present;
    if (const TreeNode* uids = child(uid_list_key(s))) {
        for (const TreeNode* u : uids->children) {
            present.insert(u->key);
            const QStringList f = fields_of(u);
            if (f.value(unit_id_field::kUnitId).isEmpty())
                emit_kept(u->key);  // a row without a unit ID is no unit ID
            else
                emit(encode_unit_id(f), u->key);
        }
    }
    QString prefix = QStringLiteral("UDD-");
    append_padded_number(prefix, s, 3);
    prefix += u'-';
    emit_kept_of_gone(prefix, present);
    for (const TreeNode* site : numbered(sys_->children, QStringLiteral("SIT-"), 9, 3)) {
        const QStringList sif = fields_of(site);
        emit(encode_site(sif), site->key);
        const QString mcp_key = band_plan_key(s, key_site(site->key));
        const TreeNode* mcp = child(mcp_key);
        if (mcp && site_has_band_plan(sif))
            emit(encode_band_plan(fields_of(mcp)), mcp_key);
        else
            emit_kept(mcp_key);
        present.clear();
        for (const TreeNode* f : numbered(site->children, QStringLiteral("TFQ-"), 13, 3)) {
            present.insert(f->key);
            emit(encode_site_freq(fields_of(f), type), f->key);
        }
        prefix = QStringLiteral("TFQ-");
        prefix += QStringView(site->key).mid(4);
        prefix += u'-';
        emit_kept_of_gone(prefix, present);
    }
    for (const TreeNode* g : numbered(sys_->children, QStringLiteral("GRP-"), 13, 3))
        write_group(g, conventional);
}

void SystemWriter::write_group(const TreeNode* group, bool conventional) {
    const QString path =
        group_file_path(key_system(group->key), key_group(group->key), session_folder_);
    const auto bytes = read_file_bytes(path);
    if (!bytes && channel_file_lost(path)) {
        if (failed_department_.isEmpty()) {
            failed_department_ = csv_field(group->text, group_field::kName);
            failed_path_ = path.isEmpty() ? session_folder_ : path;
        }
        return;
    }
    emit(encode_group(fields_of(group), conventional), group->key);
    // The lines records are kept after, by number; most departments have none.
    QMap<int, QStringView> anchors;
    const QString head = group->key + u'#';
    for (Kept k = std::lower_bound(kept_.cbegin(), kept_.cend(), QStringView(head), ByAnchor());
         k != kept_.cend() && k->anchor.startsWith(head); ++k)
        anchors.insert(k->anchor.sliced(head.size()).toInt(), k->anchor);
    ByteLineReader lines(bytes ? QByteArrayView(*bytes) : QByteArrayView());
    QByteArrayView text;
    int count = 0;
    while (lines.next(text)) {
        const QStringView anchor = anchors.value(++count);
        std::optional<Squelch> no_form;
        // An unused row, or one whose value writes as nothing (a talkgroup without a digit),
        // which would read back as an unused row, writes no record. Its kept tail follows
        // the modelled tokens.
        if (append_channel_record(out_, text, conventional, {}, default_service_, &no_form)) {
            if (!anchor.isEmpty()) append_kept_tail(anchor);
            out_ += "\r\n";
            if (no_form) report_squelch(group, decode_ansi(text), *no_form);
        }
        if (!anchor.isEmpty()) emit_kept(anchor);
    }
    // Records kept after lines that are gone follow the last line.
    for (auto it = anchors.upperBound(count); it != anchors.cend(); ++it) emit_kept(it.value());
}

bool chosen(const TreeNode* n, const ListChoice& c) {
    if (!is_system(n)) return false;
    if (c.sys_no > 0 && n->key != sys_key(c.sys_no)) return false;
    const long long owner = val_int(csv_field(n->text, system_field::kList));
    if (c.no_list_only) return owner == 0;
    return c.list_no <= 0 || owner == c.list_no;
}

}  // namespace

ListBytes build_list_bytes(const NodeTree& tree, const ListChoice& choice,
                           const QStringList& prefix, const ListSettings& settings,
                           ListFileSink* progress) {
    ListBytes result;
    SinkPacer pace(progress);
    QByteArray out = "TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n";
    if (choice.sys_no == 0)
        for (const QString& r : prefix) {
            append_ansi(out, join_list_line(r.split(u',')));
            out += "\r\n";
        }
    const QString default_service = default_service_number(settings);
    for (const TreeNode* n : tree.roots()) {
        if (!chosen(n, choice)) continue;
        pace.status(QStringLiteral("Saving System: ") + n->key);
        SystemWriter writer(tree, n, out, default_service, settings.temp_folder);
        writer.write();
        if (!writer.failed_department().isEmpty()) {
            result.failed_department = writer.failed_department();
            result.failed_path = writer.failed_path();
            return result;
        }
        result.squelch_without_form << writer.squelch_without_form();
        ++result.systems;
        result.system_numbers.push_back(key_system(n->key));
        pace.step();
    }
    result.bytes = std::move(out);
    return result;
}
