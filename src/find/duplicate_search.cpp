/*
 * Finds channels that share a value in an index of channel nodes, words the number compared, and
 * deletes the channels of chosen result rows. Both searches first group node pointers by value and
 * then turn each group of two or more into rows through row_for. The groups hold bare pointers, so
 * the index must keep its nodes until the search returns. Each row carries its index key, from
 * which delete_row_channels later reads the system, department and channel.
 */
#include "find/duplicate_search.h"

#include <QHash>
#include <algorithm>

#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "core/text_shaping.h"
#include "core/value_text.h"
#include "platform/node_tree.h"
#include "platform/numbers.h"
#include "store/department_batch.h"
#include "store/node_keys.h"
#include "store/store_state.h"

namespace {

constexpr int kYieldEvery = 1000;

// Fields of a channel line the searches read.
enum ChannelField : int { kValue = 1, kTag = 2, kSubtone = 6 };

QString kind_prefix(bool frequencies) {
    return frequencies ? QStringLiteral("FRQ-") : QStringLiteral("TID-");
}

DupRow row_for(const TreeNode& node, const StoreState& st, bool frequencies, const QString& data) {
    DupRow row;
    row.data = data;
    row.key = node.key;
    row.subtone = frequencies ? csv_field(node.text, kSubtone) : QString();
    row.tag = csv_field(node.text, kTag);
    // Positions count from 1: in "FRQ-012-003-0045" the system 12 starts at character 5 and the
    // department 3 at character 9.
    const int s = key_number(node.key, 5, 3);
    const int g = key_number(node.key, 9, 3);
    row.system = st.system_table.row(s).name;
    row.department = st.group_table.row(s, g).name;
    return row;
}

// A frequency as a plain number: no leading or trailing zeros.
QString plain_number(double v) {
    // Fifteen significant digits hide the binary rounding of a double, so 460.0250 shows as
    // 460.025.
    return QString::number(v, 'g', 15);
}

}  // namespace

std::vector<QString> DupRow::texts() const {
    return {number, data, subtone, tag, system, department, channel, key};
}

std::vector<DupRow> find_dup_channels(const NodeTree& index, const StoreState& st, int system,
                                      bool frequencies, const DupSearchStep& step) {
    // The system number is padded to three digits as in the keys: frequencies of system 7 start
    // with "FRQ-007".
    const QString wanted =
        kind_prefix(frequencies) + QStringLiteral("%1").arg(system, 3, 10, QChar(u'0'));
    // Channels grouped by value, groups kept in the order of their first channel: frequencies
    // by their number, talkgroups by their text.
    QHash<double, int> number_group;
    QHash<QString, int> text_group;
    std::vector<std::vector<const TreeNode*>> groups;
    std::vector<QString> shown;  // each group's value as the Data column shows it
    const int n = index.count();
    for (int i = 1; i <= n; ++i) {
        // Every 1000th node counts, whether it matches or not; with 4000 nodes the first call
        // reports 25.
        if (step && i % kYieldEvery == 0 && !step(int(100.0 * i / n))) return {};
        const TreeNode* node = index.at(i);
        if (!node || !node->key.startsWith(wanted)) continue;
        const QString text = trim_blanks(csv_field(node->text, kValue));
        int group = -1;
        if (frequencies) {
            const double v = val(text) + 0.0;  // one zero, whatever its sign
            // The hash holds a position that is valid in both groups and shown, so the two must
            // grow together; -1 marks a value not met before.
            group = number_group.value(v, -1);
            if (group < 0) {
                group = int(groups.size());
                number_group.insert(v, group);
                shown.push_back(plain_number(v));
                groups.emplace_back();
            }
        } else {
            // Channels with a blank talkgroup are not duplicates of one another.
            if (text.isEmpty()) continue;
            group = text_group.value(text, -1);
            if (group < 0) {
                group = int(groups.size());
                text_group.insert(text, group);
                shown.push_back(text);
                groups.emplace_back();
            }
        }
        groups[size_t(group)].push_back(node);
    }
    std::vector<DupRow> rows;
    for (size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].size() < 2) continue;
        for (size_t k = 0; k < groups[g].size(); ++k) {
            // The first channel in index order is taken as the original: three on 460.025 give one
            // "ORG:460.025" and two "DUP:460.025".
            DupRow row =
                row_for(*groups[g][k], st, frequencies,
                        (k == 0 ? QStringLiteral("ORG:") : QStringLiteral("DUP:")) + shown[g]);
            // The count is read before the row is added, so numbering starts at 0 and runs on
            // across groups.
            row.number = QString::number(rows.size());
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::vector<DupRow> find_dup_channels_tmp(const NodeTree& index, const StoreState& st,
                                          bool frequencies) {
    const QString prefix = kind_prefix(frequencies);
    QHash<QString, std::vector<const TreeNode*>> groups;
    index.for_each([&](const TreeNode* node) {
        if (!node->key.startsWith(prefix)) return;
        const QString text = trim_blanks(csv_field(node->text, kValue));
        // The fixed layout gives equal frequencies equal texts: 460.025 and 460.02500 both become
        // 0460.0250. Its leading zeros also let the text sort below follow the numeric order.
        groups[frequencies ? format_fixed_number(text, 8, 5) : text].push_back(node);
    });
    std::vector<QString> values;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        if (it->size() > 1) values.push_back(it.key());
    // QHash keeps no dependable order, so sorting is what makes the result the same on each run.
    std::sort(values.begin(), values.end());
    std::vector<DupRow> rows;
    for (const QString& value : values) {
        // Nine characters hold a whole frequency such as 0460.0250. A longer talkgroup is cut for
        // display only, since the grouping used its full text.
        const QString data = value.left(9);
        bool first = true;
        for (const TreeNode* node : groups.value(value)) {
            rows.push_back(
                row_for(*node, st, frequencies, first ? data : QStringLiteral("DUP: ") + data));
            first = false;
        }
    }
    return rows;
}

namespace {

int leading_number(const QString& text) {
    int i = 0;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) ++i;
    // Converting at most nine digits keeps toInt within range; "12AB" gives 12 and "AB" gives 0.
    return i == 0 ? 0 : text.left(std::min(i, 9)).toInt();
}

}  // namespace

QString compared_text(const ChannelIndexCount& count) {
    // The noun follows the total number of lines, even when only the first part was compared.
    const bool one = count.lines == 1;
    const QString noun = count.frequencies
                             ? (one ? QStringLiteral("frequency") : QStringLiteral("frequencies"))
                             : (one ? QStringLiteral("talkgroup") : QStringLiteral("talkgroups"));
    if (count.whole()) return QStringLiteral("Compared %1 %2.").arg(count.lines).arg(noun);
    return QStringLiteral("Compared the first %1 of %2 %3.")
        .arg(count.taken)
        .arg(count.lines)
        .arg(noun);
}

RowChannel row_channel(const QString& key) {
    RowChannel r;
    // mid counts from 0, so "TID-012-003-0045" gives system 12, department 3 and channel 45.
    // Without a "-" after the department, indexOf gives -1 and left then keeps the whole rest, of
    // which the leading digits count.
    r.system = leading_number(key.mid(4, 3));
    const QString from9 = key.mid(8);
    r.department = leading_number(from9.left(from9.indexOf(u'-')));
    r.channel = leading_number(key.mid(12, 4));
    return r;
}

bool delete_row_channels(const std::vector<QString>& keys, ListSettings& p) {
    // Set before anything is deleted, so the flag stays up even when the batch fails or no key
    // names a channel.
    p.unsaved_changes = 1;
    DepartmentBatch batch;
    for (const QString& key : keys) {
        const RowChannel c = row_channel(key);
        // Department 0 is a valid one and passes, while a 0 for system or channel means the key
        // names none. Deletions are only gathered here and run together below.
        if (c.system > 0 && c.department >= 0 && c.channel > 0)
            batch.delete_channel(c.system, c.department, c.channel);
    }
    return run_department_batch(batch, p);
}
