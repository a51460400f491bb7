/*
 * Collects channel edits and line transforms per department file and applies them in one go. The
 * set_field, delete_channel and transform_lines calls only fill files_; apply then reads each
 * file, runs a line's edits in the order they were given, then the transform, and writes the file
 * only if a line changed. The original bytes of each written file are kept until the end, so a
 * failed write can be undone across the files before it. run_department_batch adds the message to
 * the user and marks the changed systems.
 */
#include "store/department_batch.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>

#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "platform/ansi_codec.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "store/limits.h"
#include "store/node_keys.h"
#include "store/record_fields.h"
#include "store/systems.h"

namespace {

bool in_range(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// The last field of the longer kind of department line.
constexpr int kLastLineField =
    std::max<int>(channel_field::kLineCount, talkgroup_field::kCount) - 1;

// The channel a line belongs to: field 0 read as a number, when that is a whole 1 to
// limits::kChannels.
int line_channel(const QString& line) {
    // The range is tested before the conversion to int, so a huge number cannot overflow it. A
    // value of 12 gives channel 12; 12.5, 0 or 10000 gives 0, which no edit can have because the
    // edit methods refuse channels below 1.
    const double n = val(csv_field(line, channel_field::kNumber));
    return n > 0 && n <= limits::kChannels && n == int(n) ? int(n) : 0;
}

// Field n of a line, the line given the empty fields up to it when it ends before it.
bool set_line_field(QString& line, const QString& value, int n) {
    const qsizetype fields = line.count(u',') + 1;
    // For "5,155.1" and n = 4 there are 2 fields, so 4 - 2 + 1 = 3 commas are added and fields 0
    // to 4 exist.
    if (n >= fields) line += QString(n - fields + 1, u',');
    return set_csv_field(line, value, n);
}

struct Written {
    QString path;
    QByteArray original;
};

}  // namespace

void DepartmentBatch::set_field(int system, int group, int channel, int field,
                                const QString& value) {
    if (!in_range(system, 1, limits::kSystems) || !in_range(group, 0, limits::kKeyNumber) ||
        !in_range(channel, 1, limits::kChannels) || !in_range(field, 0, kLastLineField))
        return;
    // The lookup creates the file's entry, so the range checks must come first; otherwise a
    // refused edit would make empty() false.
    FileEdits& f = files_[group_file_name(system, group)];
    f.system = system;
    f.edits.push_back({channel, field, to_field_text(value)});
}

void DepartmentBatch::set_field(const QString& index_key, int field, const QString& value) {
    if (!is_channel_index_key(index_key)) return;
    set_field(key_number(index_key, 5, 3), key_number(index_key, 9, 3),
              key_number(index_key, 13, 4), field, value);
}

void DepartmentBatch::delete_channel(int system, int group, int channel) {
    if (!in_range(system, 0, limits::kSystems) || !in_range(group, 0, limits::kKeyNumber) ||
        !in_range(channel, 1, limits::kChannels))
        return;
    FileEdits& f = files_[group_file_name(system, group)];
    f.system = system;
    // Field -1 marks a deletion; set_field refuses negative fields, so the two cannot be confused.
    f.edits.push_back({channel, -1, QString()});
}

void DepartmentBatch::transform_lines(const QString& file_name, LineTransform transform) {
    if (!is_group_file_name(file_name) || !transform) return;
    FileEdits& f = files_[file_name];
    f.system = key_system(file_name);
    // A file has one transform: a second call for the same name replaces the first, whereas edits
    // add up.
    f.transform = std::move(transform);
}

DepartmentBatch::Result DepartmentBatch::apply(const QString& temp_folder) const {
    Result result;
    if (files_.empty() || !temp_folder_usable(temp_folder)) return result;
    const QDir dir(temp_folder);
    static const std::vector<const Edit*> kNoEdits;
    std::vector<Written> written;
    QSet<int> systems;
    for (const auto& [name, file] : files_) {
        const QString path = dir.filePath(name);
        // The channels given a field, each struck off when a line of it is found.
        QSet<int> unmatched;
        // Only field edits count as unmatched; deleting a channel that is already gone is not
        // reported.
        for (const Edit& e : file.edits)
            if (e.field >= 0) unmatched.insert(e.channel);
        const auto bytes = read_file_bytes(path);
        if (!bytes) {  // gone since the edits were chosen
            result.channels_not_found += int(unmatched.size());
            continue;
        }
        // Holds pointers into file.edits, which stay valid because apply is const and does not
        // touch the batch. The order of the calls is kept, so of two edits to one field the later
        // wins.
        QHash<int, std::vector<const Edit*>> by_channel;
        for (const Edit& e : file.edits) by_channel[e.channel].push_back(&e);
        QStringList out;
        bool changed = false;
        for (QByteArrayView raw : split_byte_lines(*bytes)) {
            QString line = decode_ansi(raw);
            bool keep = true;
            const int channel = line_channel(line);
            const auto found = by_channel.constFind(channel);
            const std::vector<const Edit*>& edits =
                found == by_channel.constEnd() ? kNoEdits : *found;
            unmatched.remove(channel);
            for (const Edit* e : edits) {
                // A deletion ends the work on this line: later edits and the transform are
                // skipped, and the line is left out of the output.
                if (e->field < 0) {
                    keep = false;
                    break;
                }
                // The text is compared because setting a field to the value it already has must
                // not cause a write or mark the system.
                QString before = line;
                if (set_line_field(line, e->value, e->field) && line != before) changed = true;
            }
            // Runs on every kept line, also one that has no valid channel number.
            if (keep && file.transform) {
                const QString before = line;
                file.transform(line);
                if (line != before) changed = true;
            }
            if (keep)
                out << line;
            else
                changed = true;
        }
        result.channels_not_found += int(unmatched.size());
        if (!changed) continue;
        if (!write_text_lines(FileKind::Session, path, out)) {
            // Put back what this batch has written so far, newest first.
            for (auto it = written.rbegin(); it != written.rend(); ++it)
                write_file_bytes(FileKind::Session, it->path, it->original);
            result.ok = false;
            result.failed_file = name;
            return result;
        }
        // Recorded only after its write succeeded, with the bytes as read rather than the decoded
        // lines, so that putting it back restores the exact content.
        written.push_back({path, *bytes});
        systems.insert(file.system);
    }
    // The set names a system once however many of its departments changed, but has no order, hence
    // the sort. A failure returns earlier and leaves this list empty.
    result.changed_systems = QList<int>(systems.begin(), systems.end());
    std::sort(result.changed_systems.begin(), result.changed_systems.end());
    return result;
}

bool run_department_batch(const DepartmentBatch& batch, ListSettings& p, int* not_found) {
    const DepartmentBatch::Result r = batch.apply(p.temp_folder);
    // After a failure the count covers only the files reached so far, so 0 is given instead.
    if (not_found) *not_found = r.ok ? r.channels_not_found : 0;
    if (!r.ok) {
        msg_box(QStringLiteral("Could not write %1; nothing was changed.").arg(r.failed_file));
        return false;
    }
    mark_systems_changed(p, r.changed_systems);
    return true;
}
