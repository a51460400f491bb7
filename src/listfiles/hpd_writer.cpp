#include "listfiles/hpd_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>

#include "core/csv_fields.h"
#include "core/program.h"
#include "listfiles/fav_lists.h"
#include "listfiles/hpi_file.h"
#include "listfiles/kept_records.h"
#include "listfiles/list_file_sink.h"
#include "listfiles/list_file_state.h"
#include "listfiles/record_codec.h"
#include "listfiles/system_types.h"
#include "platform/ansi_codec.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "store/channel_files.h"
#include "store/list_tables.h"
#include "store/node_keys.h"
#include "store/systems.h"

namespace {

bool is_system(const TreeNode* n) {
    return n->key.startsWith(QStringLiteral("SYS-"));
}

QStringList fields_of(const TreeNode* n) {
    return n->text.split(u',');
}

// Children of a kind in the order of their number.
std::vector<TreeNode*> numbered(const std::vector<TreeNode*>& nodes, const QString& prefix,
                                int first, int length) {
    std::vector<TreeNode*> out;
    for (TreeNode* c : nodes)
        if (c->key.startsWith(prefix)) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [&](const TreeNode* a, const TreeNode* b) {
        return key_number(a->key, first, length) < key_number(b->key, first, length);
    });
    return out;
}

class SystemWriter {
  public:
    SystemWriter(const NodeTree& tree, const TreeNode* sys, QString& out)
        : tree_(tree), sys_(sys), out_(out) {
        std::vector<const TreeNode*> kept_nodes;
        for (const TreeNode* c : sys->children)
            if (is_kept_key(c->key)) kept_nodes.push_back(c);
        std::stable_sort(kept_nodes.begin(), kept_nodes.end(), [](auto* a, auto* b) {
            return a->key.mid(8).toInt() < b->key.mid(8).toInt();
        });
        for (const TreeNode* c : kept_nodes)
            if (auto k = parse_kept(c->text)) kept_[k->anchor] << *k;
    }

    void write();
    // The department whose channels could not be read, "" when every one was.
    const QString& failed_department() const { return failed_department_; }
    const QString& failed_path() const { return failed_path_; }

  private:
    // The record's line (with its kept tail), then the records kept after it.
    void emit(QStringList tokens, const QString& anchor) {
        for (const KeptRecord& k : kept_.value(anchor))
            if (k.kind == KeptRecord::Kind::Tail) tokens << k.tokens;
        line(tokens);
        emit_kept(anchor);
    }
    void emit_kept(const QString& anchor) {
        for (const KeptRecord& k : kept_.value(anchor))
            if (k.kind == KeptRecord::Kind::Record) line(k.tokens);
    }
    // The records kept after objects of a kind (keys beginning prefix) that are no longer
    // present, in the order of their keys.
    void emit_kept_of_gone(const QString& prefix, const QSet<QString>& present) {
        QStringList gone;
        for (auto it = kept_.cbegin(); it != kept_.cend(); ++it)
            if (it.key().startsWith(prefix) && !present.contains(it.key())) gone << it.key();
        gone.sort();
        for (const QString& anchor : gone) emit_kept(anchor);
    }
    void line(const QStringList& tokens) {
        out_ += join_list_line(tokens);
        out_ += QLatin1String("\r\n");
    }
    void write_group(const TreeNode* group, bool conventional);
    const TreeNode* child(const QString& key) const {
        const TreeNode* n = tree_.find(key);
        return n && n->parent == sys_ ? n : nullptr;
    }

    const NodeTree& tree_;
    const TreeNode* sys_;
    QString& out_;
    QHash<QString, QList<KeptRecord>> kept_;
    QString failed_department_;
    QString failed_path_;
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
    const QString type = sin.value(1);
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
    QSet<QString> present;
    if (const TreeNode* uids = child(uid_list_key(s))) {
        for (const TreeNode* u : uids->children) {
            present.insert(u->key);
            const QStringList f = fields_of(u);
            if (f.value(1).isEmpty())
                emit_kept(u->key);  // a row without a unit ID is no unit ID
            else
                emit(encode_unit_id(f), u->key);
        }
    }
    emit_kept_of_gone(QStringLiteral("UDD-") + pad_number(s, 3) + u'-', present);
    for (const TreeNode* site : numbered(sys_->children, QStringLiteral("SIT-"), 9, 3)) {
        const QStringList sif = fields_of(site);
        emit(encode_site(sif), site->key);
        const QString mcp_key = band_plan_key(s, key_site(site->key));
        const TreeNode* mcp = child(mcp_key);
        // The scanner reads a band plan only for a site of the custom band type.
        if (mcp && sif.value(10) == QStringLiteral("Custom/Rebanded"))
            emit(encode_band_plan(fields_of(mcp)), mcp_key);
        else
            emit_kept(mcp_key);
        present.clear();
        for (const TreeNode* f : numbered(site->children, QStringLiteral("TFQ-"), 13, 3)) {
            present.insert(f->key);
            emit(encode_site_freq(fields_of(f), type), f->key);
        }
        emit_kept_of_gone(QStringLiteral("TFQ-") + site->key.mid(4) + u'-', present);
    }
    for (const TreeNode* g : numbered(sys_->children, QStringLiteral("GRP-"), 13, 3))
        write_group(g, conventional);
}

void SystemWriter::write_group(const TreeNode* group, bool conventional) {
    const QString path = group_file_path(key_system(group->key), key_group(group->key));
    const auto lines = read_text_lines(path);
    if (!lines && channel_file_lost(path)) {
        if (failed_department_.isEmpty()) {
            failed_department_ = fields_of(group).value(4);
            failed_path_ = path.isEmpty() ? program().temp_folder : path;
        }
        return;
    }
    emit(encode_group(fields_of(group), conventional), group->key);
    const qsizetype count = lines ? lines->size() : 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QString anchor = channel_anchor(group->key, int(i + 1));
        const QStringList f = lines->at(i).split(u',');
        if (f.value(1).isEmpty())
            emit_kept(anchor);  // an unused row
        else
            emit(conventional ? encode_conv_channel(f) : encode_talkgroup(f), anchor);
    }
    // Records kept after lines that are gone follow the last line.
    QMap<int, QString> beyond;
    const QString head = group->key + u'#';
    for (auto it = kept_.cbegin(); it != kept_.cend(); ++it) {
        if (!it.key().startsWith(head)) continue;
        const int n = it.key().mid(head.size()).toInt();
        if (n > count) beyond.insert(n, it.key());
    }
    for (const QString& anchor : beyond) emit_kept(anchor);
}

bool chosen(const TreeNode* n, int sys_no, int list_no, const WriteOptions& o) {
    if (!is_system(n)) return false;
    if (sys_no > 0 && n->key != sys_key(sys_no)) return false;
    const long long owner = val_int(csv_field(n->text, kSystemListField));
    if (o.no_list_only) return owner == 0;
    return list_no <= 0 || owner == list_no;
}

struct BusyMark {
    BusyMark() { list_files().file_busy = true; }
    ~BusyMark() { list_files().file_busy = false; }
};

QString without_hpd(const QString& name) {
    return name.endsWith(QStringLiteral(".hpd"), Qt::CaseInsensitive) ? name.left(name.size() - 4)
                                                                      : name;
}

}  // namespace

QString unused_file_path(const QString& path) {
    QString target = path;
    while (QFileInfo::exists(target)) {
        const qsizetype slash = target.lastIndexOf(u'/');
        const QString folder = target.left(slash + 1);
        const QFileInfo fi(target.mid(slash + 1));
        const QString suffix = fi.suffix();
        target =
            folder + fi.completeBaseName() + u'_' + (suffix.isEmpty() ? QString() : u'.' + suffix);
    }
    return target;
}

WriteResult write_hpd_file(const QString& path, NodeTree& tree, int sys_no, int format_no,
                           int list_no, int avoid_overwrite, bool card_copy,
                           const WriteOptions& options) {
    WriteResult result;
    if (path.isEmpty() || list_files().file_busy) {
        beep();
        return result;
    }
    const auto& roots = tree.roots();
    const int total = int(std::count_if(roots.begin(), roots.end(), is_system));
    if (total == 0) {
        msg_box(QStringLiteral("No data to save, please add at least one system."));
        return result;
    }
    const QString target = avoid_overwrite != 0 ? unused_file_path(path) : path;
    const int entry = options.no_list_only ? 0 : std::max(list_no, 0);
    // Two lists of one file: the later save would overwrite the other list's systems.
    if (options.record_path && !card_copy && entry > 0 && list_holding_file(target, entry) > 0) {
        say_file_in_use();
        return result;
    }
    BusyMark busy;
    ListTables& table = list_tables();
    if (options.record_path && table.fav(entry, 2).isEmpty())
        table.set_fav(entry, 2, without_hpd(table.fav(entry, 1)));

    ListFileSink& sink = list_file_sink();
    QString out = QStringLiteral("TargetModel\tBCDx36HP\r\nFormatVersion\t1.00\r\n");
    if (sys_no == 0)
        for (const QString& r : list_files().prefix_records.value(entry))
            out += join_list_line(r.split(u',')) + QLatin1String("\r\n");
    for (const TreeNode* n : roots) {
        if (!chosen(n, sys_no, list_no, options)) continue;
        sink.show_status(QStringLiteral("Saving System: ") + n->key);
        SystemWriter writer(tree, n, out);
        writer.write();
        if (!writer.failed_department().isEmpty()) {
            msg_box(QStringLiteral("Error, the channels of department \"%1\" could not be read "
                                   "from: %2\rThe file was not saved.")
                        .arg(writer.failed_department(), writer.failed_path()));
            result.systems = 0;
            return result;
        }
        ++result.systems;
        sink.yield_events();
    }

    FileWriteError error;
    if (!write_file_bytes(target, encode_ansi(out), &error)) {
        msg_box(QStringLiteral("There was an error saving this file: ") +
                QString::number(error.number) + QStringLiteral(" / ") + error.text);
        result.systems = 0;
        return result;
    }
    if (options.record_path) {
        table.set_fav(entry, card_copy ? 11 : 3, target);
        if (!card_copy) write_hpi_file(target, entry);
    }
    sink.show_status(QStringLiteral("Done Saving."));
    // Only a write of every system of the store leaves nothing unsaved.
    if (sys_no == 0 && result.systems == total) program().unsaved_changes = 0;
    result.ok = true;
    result.path = target;
    return result;
}
