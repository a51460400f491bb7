#include "transfer/system_text_writer.h"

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

void add_sites(int system, const NodeTree& tree, QStringList& out) {
    const TreeNode* sys = tree.find(sys_key(system));
    if (!sys) return;
    for (const TreeNode* site : sys->children) {
        if (!site->key.startsWith(QStringLiteral("SIT-"))) continue;
        const QString& r = site->text;
        QStringList f{QStringLiteral("SIF"), QString(), csv_field(r, site_field::kName)};
        for (int i = 4; i <= 12; ++i) f << QString();
        f << decimal_to_packed(csv_field(r, site_field::kLatitude), false)
          << decimal_to_packed(csv_field(r, site_field::kLongitude), true)
          << csv_field(r, site_field::kRange);
        // The site's settings the format has no cell for, in this program's own cells, up to
        // the last one that holds something.
        const qsizetype format_cells = f.size();
        for (int field : kOwnSiteFields) f << csv_field(r, field);
        while (f.size() > format_cells && f.back().isEmpty()) f.removeLast();
        out << fields_line(QStringLiteral("[SITEDATA]"), f);
        for (const TreeNode* tfq : site->children) {
            if (!tfq->key.startsWith(QStringLiteral("TFQ-"))) continue;
            // Every field of the record from the frequency on: the colour code and RAN follow
            // the frequency and the logical channel number.
            QStringList fields = tfq->text.split(u',');
            fields[site_freq_field::kTag] = QString();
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
        out << fields_line(
            bank_tag, {QString::number(g), csv_field(r, group_field::kName), QString(), QString(),
                       decimal_to_packed(csv_field(r, group_field::kLatitude), false),
                       decimal_to_packed(csv_field(r, group_field::kLongitude), true),
                       csv_field(r, group_field::kRange), QString()});
        if (!grid) continue;
        for (int row = 1; row < grid->Rows(); ++row) {
            if (grid->TextMatrix(row, channel_field::kFrequency).isEmpty()) continue;
            out << channel_line(chan_tag, row,
                                record_of_fields(row_fields(*grid, row, layout.fields),
                                                 layout.copies, layout.record_columns));
        }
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
    out << fields_line(QStringLiteral("[SYSDATA]"),
                       {QStringLiteral("SIN"), csv_field(source.sys_record, system_field::kType),
                        csv_field(source.sys_record, system_field::kName)});
    if (!source.trn_record.isEmpty()) out << QStringLiteral("[TRNDATA],") + source.trn_record;
    if (!source.qgl_record.isEmpty()) out << QStringLiteral("[QGLDATA],") + source.qgl_record;
    add_sites(system, st.tv_data, out);
    add_departments(system, source, headers, st.tv_data, is_conventional(system, st.system_table),
                    out);
    return out;
}

bool save_qxf_file(const QString& path, int system, const SystemTextSource& source,
                   const GridHeaders& headers, const ListSettings& p, const StoreState& s,
                   FileWriteError* error) {
    return write_text_lines(FileKind::Kept, path, system_text_lines(system, source, headers, p, s),
                            error);
}
