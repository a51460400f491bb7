/*
 * Works on the temporary folder, where each department of a system has a text file with one
 * channel per line. Edits go through rewrite_file, which reads a whole file, lets a callback
 * change or drop each line and writes the result back. The index builder scans these files into a
 * tree whose keys lead back to system, department and channel. The grid functions turn lines into
 * rows and rows into lines, and choose the record layout by the number of columns. Channel numbers
 * start at 1, as row 0 of a grid is no channel.
 */
#include "store/channel_files.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>

#include "core/csv_fields.h"
#include "core/squelch_code.h"
#include "core/text_shaping.h"
#include "platform/ansi_codec.h"
#include "platform/busy_indicator.h"
#include "platform/flex_grid.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "store/channel_rows.h"
#include "store/free_numbers.h"
#include "store/limits.h"
#include "store/node_keys.h"
#include "store/node_primitives.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "store/systems.h"

// Ends in .tmp, so the pattern in kill_tempies covers it as well.
const QString kScratchFileName = QStringLiteral("temp.tmp");

namespace {

bool in_range(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

void remove_scratch(const QString& temp_folder) {
    const QString s = QDir(temp_folder).filePath(kScratchFileName);
    if (QFile::exists(s)) QFile::remove(s);
}

// Department files of the temporary folder in ascending order of name.
QStringList list_group_files(const QString& temp_folder) {
    QStringList names =
        QDir(temp_folder).entryList({QStringLiteral("*.tmp")}, QDir::Files, QDir::Name);
    // The pattern also matches other .tmp files; only names in the department form may reach the
    // index, which cuts the numbers out of fixed places in the name.
    names.removeIf([](const QString& n) { return !is_group_file_name(n); });
    return names;
}

// Rewrites a department file line by line. The new content is written aside and put in
// place in one step, so a failure leaves the old file as it was.
template <typename F>
void rewrite_file(const QString& temp_folder, const QString& name, F&& transform,
                  bool busy_cursor) {
    if (!temp_folder_usable(temp_folder)) return;
    remove_scratch(temp_folder);
    if (!is_group_file_name(name)) return;
    const QString path = QDir(temp_folder).filePath(name);
    const auto lines = read_text_lines(path);
    // A file that could not be read is left alone; going on would replace it with an empty one.
    if (!lines) return;
    const BusyScope busy(busy_cursor);
    QStringList out;
    out.reserve(lines->size());
    // The line is a copy the callback may edit; it returns false to drop the line from the file.
    for (QString line : *lines)
        if (transform(line)) out << line;
    write_text_lines(FileKind::Session, path, out);
}

// The file a justify or case call works on: the bare name given, else the numbers' file.
std::optional<QString> target_name(int system, int group, const QString& file_name) {
    // A given name skips the range check on the numbers, but rewrite_file still refuses one that
    // is not a department file name.
    if (!file_name.isEmpty()) return file_name;
    if (!in_range(system, 0, limits::kSystems) || !in_range(group, 0, limits::kKeyNumber))
        return std::nullopt;
    return group_file_name(system, group);
}

void replace_tag(QString& line, const QString& tag) {
    set_csv_field(line, tag, channel_field::kAlphaTag);
}

bool is_channel(const QString& line, int channel) {
    const double n = val(csv_field(line, channel_field::kNumber));
    // Compared as a floating-point number, so a field holding 12.5 matches neither channel 12 nor
    // 13. An empty field gives 0 and matches none.
    return n > 0 && n <= limits::kChannels && n == channel;
}

}  // namespace

QString group_file_path(int system, int group, const QString& temp_folder) {
    // Callers get an empty path for an unusable folder and must test for it before opening
    // anything.
    if (!temp_folder_usable(temp_folder)) return QString();
    // A large list's read and save ask for ten thousand of these: a folder in the usual form,
    // "/" its separator and at most one at its end, is laid out as QDir lays it out without
    // making one; any other form goes through QDir.
    const bool usual = !temp_folder.contains(u'\\') && !temp_folder.endsWith(QStringLiteral("//"));
    if (!usual) return QDir(temp_folder).filePath(group_file_name(system, group));
    QString path;
    // Room for the separator, key and extension in one allocation; a longer name would still fit,
    // at the cost of another.
    path.reserve(temp_folder.size() + 24);
    path += temp_folder;
    // "/tmp/s" and "/tmp/s/" therefore give the same path.
    if (!temp_folder.endsWith(u'/')) path += u'/';
    path += group_key(system, group);
    path += QLatin1String(".tmp");
    return path;
}

void kill_tempies(const QString& mode, const QString& temp_folder) {
    // A mode other than "all" deletes nothing, and so does an unusable folder.
    if (mode != QStringLiteral("all") || !temp_folder_usable(temp_folder)) return;
    const BusyScope busy;
    const QDir dir(temp_folder);
    // Takes plain files directly in the folder; subfolders and other extensions stay.
    const QStringList names = dir.entryList({QStringLiteral("*.tmp")}, QDir::Files, QDir::Name);
    for (auto it = names.crbegin(); it != names.crend(); ++it) QFile::remove(dir.filePath(*it));
}

void clear_groupdata(GroupTable& group_table) {
    group_table.clear();
}

namespace {

// Field n without one leading and one trailing double quote, read without splitting the whole
// line: the index reads two fields of every line of every department file.
QString unquoted_field(const QString& line, int n) {
    QString f = csv_field(line, n);
    // A field that is one lone quote becomes empty here, and the test for a closing quote then
    // finds nothing to cut.
    if (f.startsWith(u'"')) f.remove(0, 1);
    if (f.endsWith(u'"')) f.chop(1);
    return f;
}

QString index_full_message(const ChannelIndexCount& count) {
    return QStringLiteral("Too many %1 to take at once: only the first %2 of %3 are taken.")
        .arg(count.frequencies ? QStringLiteral("frequencies") : QStringLiteral("talkgroups"))
        .arg(count.taken)
        .arg(count.lines);
}

ChannelIndexCount build_channel_index(NodeTree& tree, const QString& kind, int system,
                                      const QString& temp_folder) {
    // Cleared before the folder is checked, so an unusable folder leaves an empty tree and not the
    // entries of an earlier call.
    clear_tree(tree);
    const bool frq = kind == QStringLiteral("FRQ-");
    const bool tid = kind == QStringLiteral("TID-");
    ChannelIndexCount count;
    count.frequencies = !tid;
    if (!temp_folder_usable(temp_folder)) return count;
    remove_scratch(temp_folder);
    // Hidden while nodes are added and shown again after the loop; a return added in between would
    // leave the tree invisible.
    tree.set_visible(false);
    for (const QString& name : list_group_files(temp_folder)) {
        // Counted from 0, the name holds the system number at 8 to 10 and the department number at
        // 12 to 14.
        const QString sys_part = name.mid(8, 3);
        const QString grp_part = name.mid(12, 3);
        // System 0 means all systems, which is what load_tmp_tree passes.
        if (system > 0 && val_int(sys_part) != system) continue;
        TextLineReader reader;
        if (!reader.open(QDir(temp_folder).filePath(name))) continue;
        QString line;
        while (reader.next(line)) {
            const QString f1 = unquoted_field(line, channel_field::kFrequency);
            if (f1.isEmpty()) continue;
            const bool has_point = f1.contains(u'.');
            // The decimal point tells the two kinds apart: a value like 155.25 is a frequency,
            // 1234 a talkgroup. With a kind other than these two the index stays empty.
            if (!((frq && has_point) || (tid && !has_point))) continue;
            // Past the limit the lines are only counted, so the user learns how much of the
            // lists the index (and a search over it) leaves out.
            if (++count.lines > kMaxStoreNodes + 1) continue;
            ++count.taken;
            // The key carries system, department and channel number, which set_tmp_channel_field
            // reads back to find the line; the node's text is the raw line.
            tree.add(QString(),
                     channel_index_key(kind, sys_part, grp_part,
                                       val_int(unquoted_field(line, channel_field::kNumber))),
                     line);
        }
    }
    tree.set_visible(true);
    if (!count.whole()) msg_box(index_full_message(count));
    return count;
}

}  // namespace

void laad_van_tempie(const QString& kind, int system, StoreState& s, const QString& temp_folder) {
    // The count is kept in the state beside the tree it describes; load_tmp_tree hands it to its
    // caller instead.
    s.channel_index_count = build_channel_index(s.TreeView1, kind, system, temp_folder);
}

ChannelIndexCount load_tmp_tree(NodeTree& tree, const QString& kind, const QString& temp_folder) {
    return build_channel_index(tree, kind, 0, temp_folder);
}

void justify_tmpfile(int system, int group, const QString& mode, const QString& file_name,
                     const QString& temp_folder, int field_width) {
    const auto name = target_name(system, group, file_name);
    if (!name) return;
    // Only the name tag changes. The width matters for "Center" and "Right", while "Left" just
    // trims the blanks; with any other mode the tags stay as they are.
    rewrite_file(
        temp_folder, *name,
        [&](QString& line) {
            QString tag = csv_field(line, channel_field::kAlphaTag);
            if (mode == QStringLiteral("Center"))
                replace_tag(line, center_text(tag, field_width));
            else if (mode == QStringLiteral("Left"))
                replace_tag(line, trim_blanks(tag));
            else if (mode == QStringLiteral("Right"))
                replace_tag(line, right_align_text(tag, field_width));
            return true;
        },
        false);
}

void case_tmpfile(int system, int group, const QString& mode, const QString& file_name,
                  const QString& temp_folder) {
    const auto name = target_name(system, group, file_name);
    if (!name) return;
    // Works like justify_tmpfile, with a mode that picks upper, lower or proper case; an unknown
    // mode leaves the tags unchanged.
    rewrite_file(
        temp_folder, *name,
        [&](QString& line) {
            const QString tag = csv_field(line, channel_field::kAlphaTag);
            if (mode == QStringLiteral("up"))
                replace_tag(line, upper_in_code_page(tag));
            else if (mode == QStringLiteral("low"))
                replace_tag(line, lower_in_code_page(tag));
            else if (mode == QStringLiteral("sp"))
                replace_tag(line, proper_case(tag));
            return true;
        },
        false);
}

void set_tmp_channel_field(int system, int group, int channel, int field, const QString& value,
                           const QString& index_key, const QString& temp_folder) {
    // A key, when given, overrides the three numbers passed in. System, department and channel are
    // read from places 5, 9 and 13, with 3, 3 and 4 digits; a text that is no index key ends the
    // call without a change.
    if (!index_key.isEmpty()) {
        if (!is_channel_index_key(index_key)) return;
        system = key_number(index_key, 5, 3);
        group = key_number(index_key, 9, 3);
        channel = key_number(index_key, 13, 4);
    }
    // Checked after the key is read, so numbers from a key meet the same limits as those passed
    // in. System 0 is refused here, though delete_tmp_channel accepts it.
    if (!in_range(system, 1, limits::kSystems) || !in_range(group, 0, limits::kKeyNumber) ||
        !in_range(channel, 1, limits::kChannels))
        return;
    rewrite_file(
        temp_folder, group_file_name(system, group),
        [&](QString& line) {
            // Each line that carries the number is changed, duplicates included; the others pass
            // through as they are.
            if (is_channel(line, channel)) set_csv_field(line, to_field_text(value), field);
            return true;
        },
        true);
}

void delete_tmp_channel(int system, int group, int channel, const QString& temp_folder) {
    if (!in_range(system, 0, limits::kSystems) || !in_range(group, 0, limits::kKeyNumber) ||
        !in_range(channel, 1, limits::kChannels))
        return;
    // The remaining lines keep their numbers, so deleting channel 2 of 1, 2, 3 leaves 1 and 3 with
    // a gap.
    rewrite_file(
        temp_folder, group_file_name(system, group),
        [&](QString& line) { return !is_channel(line, channel); }, false);
}

void tmpfile_to_grid(int system, int group, FlexGrid& grid, const QString& temp_folder) {
    // Emptied before the checks, so bad numbers or a missing file leave a blank grid and not the
    // rows of another department.
    grid.setRows(1);
    grid.setCols(1);
    if (!in_range(system, 0, limits::kSystems) || !in_range(group, 0, limits::kKeyNumber) ||
        !temp_folder_usable(temp_folder))
        return;
    channel_file_rows_to_grid(QDir(temp_folder).filePath(group_file_name(system, group)), grid,
                              ChannelColumns::ByLineKind, 11);
}

bool channel_file_rows_to_grid(const QString& path, FlexGrid& grid, ChannelColumns columns,
                               int min_rows) {
    TextLineReader reader;
    // The grid has not been touched yet, so on false it still shows what it held.
    if (!reader.open(path)) return false;
    const bool by_kind = columns == ChannelColumns::ByLineKind;
    if (by_kind) grid.setCols(15);
    // Counts the columns after the number column. By line kind it starts with the narrower layout
    // of 14; otherwise the grid's own width decides.
    int fields = by_kind ? 14 : grid.Cols() - 1;
    grid.setRedraw(false);
    grid.setVisible(false);
    int lines = 0;
    int highest = 0;
    QString line;
    while (reader.next(line)) {
        ++lines;
        const int channel = static_cast<int>(val_int(csv_field(line, channel_field::kNumber)));
        // The first line whose frequency field has a decimal point widens the grid to 17 columns.
        // From then on each line is placed with 16 fields, and the test is not made again.
        if (by_kind && fields < 16 && csv_field(line, channel_field::kFrequency).contains(u'.')) {
            fields = 16;
            grid.setCols(17);
        }
        // A line without a usable number gets no row, yet it was counted above and so still adds
        // to the final row count.
        if (channel < 1) continue;
        highest = std::max(highest, channel);
        // Row and channel number are the same, so the grid must reach the channel before the line
        // is put there; lines may come in any order.
        if (channel >= grid.Rows()) grid.setRows(channel + 1);
        put_department_line(grid, channel, line, fields);
    }
    grid.setRows(std::max({min_rows, lines + 1, highest + 1}));
    grid.setRedraw(true);
    grid.setVisible(true);
    grid.Refresh();
    return true;
}

QString department_grid_line(const FlexGrid& grid, int r) {
    // The number is the row itself, so the file's numbers run 1..N without gaps even if the
    // number column was never filled.
    if (grid.Cols() == channel_field::kCount) {
        ChannelRow row;
        row.number = r;
        const ChannelFields places = channel_fields(row);
        // The places point into row, which must stay alive and unmoved while they are used. Column
        // 0 is skipped because the number is already set.
        for (int c = 1; c < channel_field::kCount; ++c) *places[size_t(c)] = grid.TextMatrix(r, c);
        row.sq_code.kind = SquelchKind(grid.cell_kind(r, channel_field::kSqCode));
        QStringList values = channel_line_values(row);
        // Without a squelch text the last value is left out, so the line ends one field earlier
        // instead of with an empty field.
        if (row.sq_code.text.isEmpty()) values.removeLast();
        return department_line_text(values);
    }
    if (grid.Cols() == talkgroup_field::kCount) {
        TalkgroupRow row;
        row.number = r;
        const TalkgroupFields places = talkgroup_fields(row);
        for (int c = 1; c < talkgroup_field::kCount; ++c)
            *places[size_t(c)] = grid.TextMatrix(r, c);
        return department_line_text(talkgroup_line_values(row));
    }
    // Any other width is written as the row number followed by the cells in column order.
    QString line = QString::number(r);
    for (int c = 1; c < grid.Cols(); ++c) line += u',' + to_field_text(grid.TextMatrix(r, c));
    return line;
}

void put_department_line(FlexGrid& grid, int r, const QString& line, int fields) {
    // The fields exclude the number column, hence one less than the record's count. Row r must
    // already exist, as nothing here enlarges the grid.
    if (fields == channel_field::kCount - 1) {
        ChannelRow row = channel_row_of_line(line);
        const ChannelFields places = channel_fields(row);
        for (int c = 1; c <= fields; ++c) grid.setTextMatrix(r, c, *places[size_t(c)]);
        // Comes after the loop, which wrote this cell as plain text; this call adds the squelch
        // kind that department_grid_line reads back through cell_kind.
        grid.set_typed_text(r, channel_field::kSqCode, row.sq_code.text, int(row.sq_code.kind));
        return;
    }
    if (fields == talkgroup_field::kCount - 1) {
        TalkgroupRow row = talkgroup_row_of_line(line);
        const TalkgroupFields places = talkgroup_fields(row);
        for (int c = 1; c <= fields; ++c) grid.setTextMatrix(r, c, *places[size_t(c)]);
        return;
    }
    const QStringList values = record_values(line);
    // A line shorter than the grid is wide gives empty texts for the missing fields, which clears
    // old cells in the row.
    for (int c = 1; c <= fields; ++c) grid.setTextMatrix(r, c, values.value(c));
}
