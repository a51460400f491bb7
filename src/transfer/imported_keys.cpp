/*
 * Keeps maps from the numbers a file was written with to the numbers its objects got on import,
 * and rewrites keys through them. The import fills the maps as it reads, a site before its
 * frequencies and a department before its channels, because the children are filed under the
 * parent given last. key then looks up each number by its place in the text, so it gives the right
 * answer only for objects already entered.
 */
#include "transfer/imported_keys.h"

#include <algorithm>

#include "platform/numbers.h"
#include "store/limits.h"
#include "store/node_keys.h"

namespace {

// A number for an object the file did not carry: past the count of those it carried, in the
// order of the written numbers, within the keys' three digits.
int beyond(const std::map<int, int>& made, int written) {
    // With three sites carried, a written site 5 that is not among them becomes 8.
    return std::clamp(int(made.size()) + written, 1, limits::kKeyNumber);
}

bool digits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

void ImportedKeys::clear() {
    *this = ImportedKeys();
}

void ImportedKeys::site(int written, int made) {
    sites_[written] = made;
    last_site_ = written;
}

void ImportedKeys::site_freq(int written, int made) {
    // Before any site is given, last_site_ is -1, which no number read from a key can match.
    site_freqs_[last_site_][written] = made;
}

void ImportedKeys::group(int written, int made) {
    groups_[written] = made;
    last_group_ = written;
}

void ImportedKeys::channel(int written, int made) {
    rows_[last_group_][written] = made;
}

int ImportedKeys::site_of(int written) const {
    const auto it = sites_.find(written);
    return it != sites_.end() ? it->second : beyond(sites_, written);
}

int ImportedKeys::site_freq_of(int written_site, int written) const {
    static const std::map<int, int> none;
    const auto site = site_freqs_.find(written_site);
    // A site without frequencies is read as an empty map, so a written frequency 4 stays 4.
    const std::map<int, int>& made = site != site_freqs_.end() ? site->second : none;
    const auto it = made.find(written);
    return it != made.end() ? it->second : beyond(made, written);
}

int ImportedKeys::group_of(int written) const {
    const auto it = groups_.find(written);
    return it != groups_.end() ? it->second : beyond(groups_, written);
}

int ImportedKeys::row_of(int written_group, int written) const {
    const auto group = rows_.find(written_group);
    if (group == rows_.end()) return 0;
    // upper_bound finds the first row past written, so the one before it is written itself or the
    // nearest lower row. With rows 1, 2 and 5 carried, 4 gives the new row of 2, while 0 gives 0.
    auto it = group->second.upper_bound(written);
    if (it == group->second.begin()) return 0;
    return std::prev(it)->second;
}

bool ImportedKeys::is_system_key(const QString& text) {
    return text.size() >= 7 && text[3] == u'-' && digits(QStringView(text).sliced(4, 3));
}

QString ImportedKeys::key(const QString& written, int system) const {
    const QStringView w(written);
    const auto number = [&w](qsizetype at) {
        const QStringView part = w.mid(at, 3);
        // -1 stands for a part that is cut short or not all digits, so the tests for >= 0 below
        // also check the key's form.
        return digits(part) && part.size() == 3 ? part.toInt() : -1;
    };
    if (!is_system_key(written)) return written;
    const QStringView kind = w.first(4);
    if (kind == u"SYS-" && w.size() == 7) return sys_key(system);
    if ((kind == u"SIT-" || kind == u"MCP-") && w.size() == 11 && number(8) >= 0)
        return kind == u"SIT-" ? site_key(system, site_of(number(8)))
                               : band_plan_key(system, site_of(number(8)));
    if (kind == u"TFQ-" && w.size() == 15 && number(8) >= 0 && number(12) >= 0)
        return site_freq_key(system, site_of(number(8)), site_freq_of(number(8), number(12)));
    // A department key has 999 where the others have the system: in GRP-999-001-002 the system
    // stands at 8 and the department at 12.
    if (w.startsWith(u"GRP-999-") && w.size() >= 15 && number(8) >= 0 && number(12) >= 0) {
        const int group = number(12);
        QString key = group_key(system, group_of(group));
        if (w.size() == 15) return key;
        // The anchor of a channel line: "#" and the line's number.
        if (w[15] != u'#' || !digits(w.sliced(16))) return written;
        const int row = row_of(group, w.sliced(16).toInt());
        if (row > 0) key += u'#' + QString::number(row);
        return key;
    }
    // Any other record of the system: its kind, the system's number, then its own numbers.
    QString key = written;
    // For system 7, ABC-001-004 becomes ABC-007-004; the rest of the text is left as written.
    QString padded;
    append_padded_number(padded, system, 3);
    key.replace(4, 3, padded);
    return key;
}
