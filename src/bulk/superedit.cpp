/*
 * Offers systems and channels for bulk editing and writes the enabled settings into the department
 * files. A chooser entry's item data selects the rows channel_list_rows builds from the index, and
 * bulk_apply takes keys of ticked channels. It turns the enabled settings into line fields through
 * kSuperSettingRows, hands them over as one batch, and afterwards reads the files again to count
 * squelch codes that do not fit. No state is kept here between calls.
 */
#include "bulk/superedit.h"

#include <algorithm>

#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "core/text_shaping.h"
#include "listfiles/squelch_codes.h"
#include "platform/node_tree.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "store/channel_files.h"
#include "store/channel_rows.h"
#include "store/department_batch.h"
#include "store/limits.h"
#include "store/node_keys.h"
#include "store/record_fields.h"
#include "store/store_state.h"

namespace ch = channel_field;
namespace tg = talkgroup_field;

// k is what bulk_apply looks up in enabled, while the order of the rows settles the order of the
// writes, so SQ Mode comes last although its k is 2. A -1 leaves the row out for talkgroups.
const std::array<SuperSettingRow, 10> kSuperSettingRows = {{
    {1, "Mode:", "Mode", 0, ch::kMode, -1},
    {3, "Service Type:", "Service Type", 0, ch::kServiceType, tg::kServiceType},
    {4, "Attenuator:", "", 0, ch::kAttenuator, tg::kAudioType},
    {15, "Delay:", "Delay Time", 3, ch::kDelay, tg::kDelay},
    {7, "Alert Tone:", "Alert Tone", 0, ch::kAlertTone, tg::kAlertTone},
    {8, "Alert Volume:", "Alert Level", 0, ch::kAlertLevel, tg::kAlertLevel},
    {11, "Volume Offset:", "Volume Offset", 3, ch::kVolumeOffset, tg::kVolumeOffset},
    {19, "Alert Light:", "Alert Light", 3, ch::kAlertLight, tg::kAlertLight},
    {27, "Alert Patt.:", "Alert Pattern", 0, ch::kAlertPattern, tg::kAlertPattern},
    {2, "SQ Mode:", "SQ Mode", 0, ch::kSqMode, -1},
}};

namespace {

// Fields of a system record and a channel line the editor reads.
enum : int { kSystemType = 1, kSystemName = 4 };
enum : int { kChannelValue = 1, kChannelTag = 2 };

bool offered(const QString& type, bool talkgroups) {
    if (!talkgroups) return type == QStringLiteral("Conventional");
    return type == QStringLiteral("Motorola") || type == QStringLiteral("P25 Standard") ||
           type == QStringLiteral("Edacs Narrow/Wide") || type == QStringLiteral("LTR");
}

QString group_name(const StoreState& st, int s, int g) {
    if (s > limits::kSystems || g > limits::kLastGroup) return QString();
    return st.group_table.row(s, g).name;
}

}  // namespace

std::vector<ChooserEntry> system_chooser_entries(const NodeTree& tv_data, bool talkgroups) {
    // Three leading blanks keep this entry first after the sort: a system's text has one blank
    // before its trimmed name.
    std::vector<ChooserEntry> entries{{QStringLiteral("   < All Systems >"), kAllSystems}};
    tv_data.for_each([&](const TreeNode* n) {
        if (!n->key.startsWith(QStringLiteral("SYS-"))) return;
        const QString type = trim_blanks(csv_field(n->text, kSystemType));
        if (!offered(type, talkgroups)) return;
        entries.push_back(
            {u' ' + trim_blanks(csv_field(n->text, kSystemName)) + QStringLiteral(" / ") + type,
             n->key.right(3).toInt()});
    });
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

std::optional<std::vector<ListRow>> channel_list_rows(const StoreState& st, const NodeTree& index,
                                                      int d) {
    std::vector<ListRow> rows;
    const bool all = d == kAllSystems;
    QString prefix;
    if (!all) {
        const TreeNode* system = st.tv_data.find(sys_key(d));
        if (!system) return std::nullopt;
        // A system without children gives an empty list rather than nullopt, and the walk over the
        // whole index is spared.
        if (system->children.empty()) return rows;
        // Padded to three digits to be compared as text with those in the key: 7 becomes 007.
        prefix = QStringLiteral("%1").arg(d, 3, 10, QChar(u'0'));
    }
    index.for_each([&](const TreeNode* n) {
        if (!all && n->key.mid(4, 3) != prefix) return;
        const int s = key_number(n->key, 5, 3);
        const int g = key_number(n->key, 9, 3);
        QString where = group_name(st, s, g);
        // group_name checks the limits for its own lookup only, so they are tested again before
        // the system table is read.
        if (all && s <= limits::kSystems && g <= limits::kLastGroup)
            where += QStringLiteral(" / ") + st.system_table.row(s).name;
        // The size before the push is the row's number, so numbering starts at 0.
        rows.push_back({n->key,
                        {QString::number(rows.size()), csv_field(n->text, kChannelValue),
                         csv_field(n->text, kChannelTag), where}});
    });
    return rows;
}

namespace {

// The ticked channels whose line, as the department files now hold it, has a squelch code its
// SQ Mode cannot be written with.
int codes_of_another_kind(const std::vector<QString>& ticked_keys, const QString& temp_folder) {
    // Lines by file path, so a department file is read once however many of its channels are
    // ticked. A file that cannot be read is held as an empty list, and its channels add nothing to
    // the count.
    std::map<QString, QStringList> files;
    int count = 0;
    for (const QString& key : ticked_keys) {
        if (!is_channel_index_key(key)) continue;
        const QString path =
            group_file_path(key_number(key, 5, 3), key_number(key, 9, 3), temp_folder);
        auto it = files.find(path);
        if (it == files.end())
            it = files.emplace(path, read_text_lines(path).value_or(QStringList())).first;
        const int channel = key_number(key, 13, 4);
        for (const QString& line : it->second) {
            const ChannelRow row = channel_row_of_line(line);
            if (row.number != channel) continue;
            if (!row.sq_code.text.isEmpty() && !audio_option_form({row.sq_mode, row.sq_code}))
                ++count;
            // The first line with the channel's number decides.
            break;
        }
    }
    return count;
}

}  // namespace

QString channels_not_changed_text(int count, bool talkgroups) {
    const QString what = talkgroups ? QStringLiteral("talkgroup") : QStringLiteral("channel");
    if (count == 1)
        return QStringLiteral(
                   "1 ticked %1 was not changed: its department file no longer holds it.")
            .arg(what);
    return QStringLiteral(
               "%1 ticked %2s were not changed: their department files no longer hold them.")
        .arg(count)
        .arg(what);
}

int bulk_apply(bool talkgroups, const std::vector<QString>& ticked_keys,
               const std::map<int, QString>& enabled, ListSettings& p) {
    p.unsaved_changes = 1;
    if (ticked_keys.empty()) {
        msg_box(QStringLiteral("Please select one or more channels"));
        return 0;
    }
    // Built by walking the table, not enabled, which is sorted by k: with 2 and 4 enabled for
    // channels, Attenuator (4) is set before SQ Mode (2).
    std::vector<std::pair<int, QString>> fields;
    for (const SuperSettingRow& row : kSuperSettingRows) {
        const int field = talkgroups ? row.tg_field : row.conv_field;
        const auto it = enabled.find(row.k);
        if (field >= 0 && it != enabled.end()) fields.emplace_back(field, it->second);
    }
    if (fields.empty()) {
        msg_box(QStringLiteral("Please select which item to change."));
        return 0;
    }
    DepartmentBatch batch;
    for (const QString& key : ticked_keys)
        for (const auto& [field, value] : fields) batch.set_field(key, field, value);
    int not_found = 0;
    // A result of 0 is no sign of success: a batch that fails and the early exits above return it
    // too.
    if (!run_department_batch(batch, p, &not_found)) return 0;
    if (not_found > 0) msg_box(channels_not_changed_text(not_found, talkgroups));
    // Talkgroups have no SQ Mode field, so there is no pair to check.
    if (talkgroups) return 0;
    // Must follow the batch, as it reads the department files back.
    return codes_of_another_kind(ticked_keys, p.temp_folder);
}
