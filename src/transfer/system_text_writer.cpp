#include "transfer/system_text_writer.h"

#include <algorithm>
#include <vector>

#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "core/value_text.h"
#include "platform/flex_grid.h"
#include "platform/text_file.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "store/systems.h"
#include "transfer/department_records.h"
#include "transfer/system_records.h"
#include "transfer/system_text_layout.h"
#include "vocabulary/squelch_entry.h"

namespace {

constexpr int kCapabilityFlags = 13;

// A comma and a field as this program's layout writes it: the value's "," and ";" as they are,
// in double quotes when it holds a comma or starts with a quote (and always when quote is set),
// which the layout's reader splits by. Appended to the line as it goes: a string for every
// cell, and another for its comma, were most of a write.
void append_cell(QString& line, const QString& value, bool quote = false) {
    line += u',';
    if (!quote && !value.contains(u',') && !value.startsWith(u'"')) {
        line += value;
        return;
    }
    line += u'"';
    if (value.contains(u'"')) {
        for (const QChar c : value) {
            if (c == u'"') line += c;
            line += c;
        }
    } else {
        line += value;
    }
    line += u'"';
}

QString fields_line(const QString& tag, const QStringList& fields) {
    QString line = tag;
    for (const QString& f : fields) append_cell(line, f);
    return line;
}

// A row of a department's grid as the record grid holds it: fields 1 on of its record, each
// cell quoted, after the row's number.
QString channel_line(const QString& tag, int row, const QStringList& record) {
    QString line = tag;
    line += u',';
    line += QString::number(row);
    for (qsizetype c = 1; c < record.size(); ++c) append_cell(line, record[c], true);
    return line;
}

// A code keeps its kind in the file: marked where the row's mode would read it as another.
QStringList row_fields(const FlexGrid& grid, int row, int count) {
    QStringList fields;
    fields.reserve(count);
    for (int c = 0; c < count; ++c) fields << grid.TextMatrix(row, c);
    if (count == channel_field::kCount) {
        const SquelchCode code{SquelchKind(grid.cell_kind(row, channel_field::kSqCode)),
                               grid.TextMatrix(row, channel_field::kSqCode)};
        fields[channel_field::kSqCode] =
            squelch_code_text(code, grid.TextMatrix(row, channel_field::kSqMode));
    }
    return fields;
}

// Every field of a record, its tag first, as cells after the format's: the layout's own
// copy of the record, which its reader takes whole.
void append_record_cells(QString& line, const QString& record) {
    qsizetype start = 0;
    for (qsizetype comma; (comma = record.indexOf(u',', start)) >= 0; start = comma + 1)
        append_cell(line, field_value(QStringView(record).sliced(start, comma - start)));
    append_cell(line, field_value(QStringView(record).sliced(start)));
}

// The children of node whose keys begin prefix, in the order of their numbers (the keys' digits
// have a fixed width), as the list file writes them.
std::vector<const TreeNode*> numbered(const TreeNode& node, const QString& prefix) {
    std::vector<const TreeNode*> out;
    for (const TreeNode* c : node.children)
        if (c->key.startsWith(prefix)) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const TreeNode* a, const TreeNode* b) { return a->key < b->key; });
    return out;
}

void add_sites(int system, const NodeTree& tree, QStringList& out) {
    const TreeNode* sys = tree.find(sys_key(system));
    if (!sys) return;
    for (const TreeNode* site : numbered(*sys, QStringLiteral("SIT-"))) {
        const QString& r = site->text;
        // The site's number in its key where the format leaves its producer a cell: the records
        // this program keeps as read name their place by it.
        QStringList f{QStringLiteral("SIF"), QString::number(key_site(site->key)),
                      csv_field(r, site_field::kName)};
        for (int i = 4; i <= 12; ++i) f << QString();
        f << decimal_to_packed(csv_field(r, site_field::kLatitude), false)
          << decimal_to_packed(csv_field(r, site_field::kLongitude), true)
          << csv_field(r, site_field::kRange);
        QString line = fields_line(QStringLiteral("[SITEDATA]"), f);
        append_record_cells(line, r);
        out << line;
        for (const TreeNode* tfq : numbered(*site, QStringLiteral("TFQ-"))) {
            // Every field of the record from the frequency on: the colour code and RAN follow
            // the frequency and the logical channel number.
            QStringList fields = record_values(tfq->text);
            fields[site_freq_field::kTag] = QString::number(key_number(tfq->key, 13, 3));
            out << fields_line(QStringLiteral("[SITETFQ],TFQ"), fields);
        }
        const QString plan = get_record(band_plan_key(system, key_site(site->key)), tree);
        if (!plan.isEmpty()) out << QStringLiteral("[PLANDATA],") + plan;
    }
}

void add_departments(int system, const SystemTextSource& source, const GridHeaders& headers,
                     const NodeTree& tree, bool conventional, QStringList& out) {
    const QString bank_tag = conventional ? QStringLiteral("[C-BANK]") : QStringLiteral("[T-BANK]");
    const QString chan_tag = conventional ? QStringLiteral("[C-CHAN]") : QStringLiteral("[T-CHAN]");
    const DepartmentRecordLayout layout(headers, conventional);
    for (const auto& [g, grid] : source.departments) {
        const QString r = get_record(group_key(system, g), tree);
        QString line = fields_line(
            bank_tag, {QString::number(g), csv_field(r, group_field::kName), QString(), QString(),
                       decimal_to_packed(csv_field(r, group_field::kLatitude), false),
                       decimal_to_packed(csv_field(r, group_field::kLongitude), true),
                       csv_field(r, group_field::kRange), QString()});
        append_record_cells(line, r);
        out << line;
        if (!grid) continue;
        for (int row = 1; row < grid->Rows(); ++row) {
            if (grid->TextMatrix(row, channel_field::kFrequency).isEmpty()) continue;
            out << channel_line(chan_tag, row,
                                record_of_fields(row_fields(*grid, row, layout.fields),
                                                 layout.copies, layout.record_columns));
        }
    }
}

// A record of the system the format has no line for, with its parent's key and its own, then
// those under it.
void add_own_record(const TreeNode& node, QStringList& out) {
    QString line = kOwnRecordTag;
    append_cell(line, node.parent ? node.parent->key : QString());
    append_cell(line, node.key);
    append_record_cells(line, node.text);
    out << line;
    for (const TreeNode* c : node.children) add_own_record(*c, out);
}

// Every record under the system that the lines above do not carry: its unit IDs, its fleet
// map, the records of a list kept as read, a band plan without its site, in store order.
void add_own_records(int system, const NodeTree& tree, QStringList& out) {
    const TreeNode* sys = tree.find(sys_key(system));
    if (!sys) return;
    for (const TreeNode* c : sys->children) {
        if (c->key.startsWith(QStringLiteral("GRP-"))) continue;
        if (c->key.startsWith(QStringLiteral("SIT-"))) {
            for (const TreeNode* f : c->children)
                if (!f->key.startsWith(QStringLiteral("TFQ-"))) add_own_record(*f, out);
            continue;
        }
        if (c->key.startsWith(QStringLiteral("MCP-")) &&
            tree.contains(site_key(system, key_site(c->key))))
            continue;
        // The trunk and QGL records have lines of the format's.
        if (c->key == trunk_key(system) || c->key == qgl_key(system)) continue;
        add_own_record(*c, out);
    }
}

}  // namespace

QStringList system_text_lines(int system, const SystemTextSource& source,
                              const GridHeaders& headers, const ListSettings& p,
                              const StoreState& st) {
    QStringList out;
    out << QStringLiteral("QX,1.00,") + p.edition_name << QStringLiteral("[MDL],x2a")
        << QStringLiteral("[Zorm],") + p.edition_name
        << kOwnLayoutTag + u',' + QString::number(kOwnLayoutVersion)
        << QStringLiteral("[NUMBANKS],20")
        << QStringLiteral("[NUMCHAN],") + QString::number(p.num_chan)
        << QStringLiteral("[NUMOFFS],1");
    // The first flag says the editor tabs were being rebuilt, which is over before any file can
    // be written.
    const QStringList flags(kCapabilityFlags, QStringLiteral("False"));
    out << fields_line(QStringLiteral("[HASFLAGS]"), flags);
    QString system_line =
        fields_line(QStringLiteral("[SYSDATA]"),
                    {QStringLiteral("SIN"), csv_field(source.sys_record, system_field::kType),
                     csv_field(source.sys_record, system_field::kName)});
    append_record_cells(system_line, source.sys_record);
    out << system_line;
    if (!source.trn_record.isEmpty()) out << QStringLiteral("[TRNDATA],") + source.trn_record;
    if (!source.qgl_record.isEmpty()) out << QStringLiteral("[QGLDATA],") + source.qgl_record;
    add_sites(system, st.tv_data, out);
    add_departments(system, source, headers, st.tv_data, is_conventional(system, st.system_table),
                    out);
    add_own_records(system, st.tv_data, out);
    return out;
}

bool save_qxf_file(const QString& path, int system, const SystemTextSource& source,
                   const GridHeaders& headers, const ListSettings& p, const StoreState& s,
                   FileWriteError* error) {
    return write_text_lines(FileKind::Kept, path, system_text_lines(system, source, headers, p, s),
                            error);
}
