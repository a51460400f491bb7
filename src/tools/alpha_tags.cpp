/*
 * Re-aligns or re-cases names in the tree's records and in the department files as one change.
 * run_alpha_tag_pass edits the records first and keeps their old lines, then queues a line
 * transform for each department file and runs them as one batch. If the batch fails, the records
 * get their old lines back. Both halves shape their text through shape_alpha_tag.
 */
#include "tools/alpha_tags.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "core/text_shaping.h"
#include "platform/ansi_codec.h"
#include "store/channel_files.h"
#include "store/department_batch.h"
#include "store/node_keys.h"

namespace {

constexpr int kNameField = 4;       // of system, site and department records
constexpr int kTagField = 2;        // of department file lines
constexpr int kFrequencyField = 1;  // a "." tells a conventional channel from a talkgroup

// The enum's order is the index into targets, so a new target also needs a longer array.
bool ticked(const AlphaTagPass& p, AlphaTagTarget t) {
    return p.targets[static_cast<int>(t)];
}

bool record_targeted(const AlphaTagPass& p, const QString& key) {
    return (key.startsWith(QStringLiteral("SYS-")) && ticked(p, AlphaTagTarget::SystemNames)) ||
           (key.startsWith(QStringLiteral("SIT-")) && ticked(p, AlphaTagTarget::SiteNames)) ||
           (key.startsWith(QStringLiteral("GRP-")) && ticked(p, AlphaTagTarget::DepartmentNames));
}

}  // namespace

QString shape_alpha_tag(const QString& text, bool justify, int mode, int field_width) {
    QString t = text;
    if (justify) {
        // Left alignment only trims, so field_width plays no part in it.
        if (mode == 0) return trim_blanks(t);
        if (mode == 1 || mode == 2) return justify_text(t, mode, field_width);
        return text;
    }
    switch (mode) {
        case 0:
            return lower_in_code_page(t);
        case 1:
            return upper_in_code_page(t);
        case 2:
            return proper_case(t);
        case 3:
            return alternate_case(t);
        default:
            return text;
    }
}

bool run_alpha_tag_pass(NodeTree& tree, const AlphaTagPass& pass, ListSettings& p) {
    const int field_width = justify_field_width(p);
    // Records first, keeping each changed record's original line to put back.
    QHash<QString, QString> originals;
    QSet<int> systems;
    // Positions in the tree count from 1, hence the inclusive end.
    for (int i = 1; i <= tree.count(); ++i) {
        TreeNode* n = tree.at(i);
        if (!n || !record_targeted(pass, n->key)) continue;
        const QString name = csv_field(n->text, kNameField);
        const auto line = replace_csv_field(
            n->text, shape_alpha_tag(name, pass.justify, pass.mode, field_width), kNameField);
        // A record that can't take the field, or already has the wanted shape, stays out of both
        // originals and systems, so its system isn't marked for it.
        if (!line || *line == n->text) continue;
        originals.insert(n->key, n->text);
        n->text = *line;
        systems.insert(key_system(n->key));
    }

    const bool conv = ticked(pass, AlphaTagTarget::ConvNames);
    const bool tg = ticked(pass, AlphaTagTarget::TalkgroupNames);
    DepartmentBatch batch;
    if (conv || tg) {
        const QDir dir(p.temp_folder);
        // Removed before the folder is listed, so that a scratch file left behind can't be taken
        // for a department file.
        QFile::remove(dir.filePath(kScratchFileName));
        const QStringList names = dir.entryList({QStringLiteral("*.tmp")}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            batch.transform_lines(name, [conv, tg, pass, field_width](QString& line) {
                const QString freq = csv_field(line, kFrequencyField);
                // "851.0125" makes the row conventional and "1234" a talkgroup. An empty field is
                // neither, so rows without a channel keep their text whatever is ticked.
                const bool is_conv = freq.contains(u'.');
                const bool is_tg = !freq.isEmpty() && !is_conv;
                if (!(is_conv && conv) && !(is_tg && tg)) return;
                const QString tag = csv_field(line, kTagField);
                set_csv_field(line, shape_alpha_tag(tag, pass.justify, pass.mode, field_width),
                              kTagField);
            });
        }
    }
    if (!batch.empty() && !run_department_batch(batch, p)) {
        for (auto it = originals.cbegin(); it != originals.cend(); ++it)
            if (TreeNode* n = tree.find(it.key())) n->text = it.value();
        return false;
    }
    // Marking waits until the batch has succeeded, since a failed pass leaves nothing changed to
    // mark.
    mark_systems_changed(p, systems.values());
    return true;
}
