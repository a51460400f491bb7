/*
 * Page arithmetic, bulk naming and saving of department names, without any window state: callers
 * pass in the page, text or names and get the result back.
 */
#include "tools/department_page.h"

#include <algorithm>

#include "core/key_filters.h"
#include "core/settings_store.h"
#include "core/text_shaping.h"

namespace {

constexpr int kMaxSeriesDigits = 6;

}  // namespace

int turn_department_page(int page, int step) {
    return std::clamp(page + step, 0, kLastDepartmentPage);
}

int page_department(int page, int row) {
    // Row 19 of page 13 is department 20 * 13 + 19 = 279.
    return kDepartmentPageRows * page + row;
}

std::optional<QStringList> easy_fill_department_names(const QString& text, bool series) {
    QStringList names;
    if (!series) {
        for (int i = 0; i < kDepartmentPageRows; ++i) names << text;
        return names;
    }
    QString t = text;
    while (t.endsWith(u' ')) t.chop(1);
    qsizetype digits = 0;
    while (digits < kMaxSeriesDigits && digits < t.size() && t[t.size() - 1 - digits] >= u'0' &&
           t[t.size() - 1 - digits] <= u'9')
        ++digits;
    if (digits == 0) return std::nullopt;
    // "Dept 098" splits into "Dept " and 98 and gives "Dept 98" to "Dept 117". Of "A1234567" only
    // the last six digits count up, so "A1" stays as the head.
    const QString head = t.left(t.size() - digits);
    const long long start = t.right(digits).toLongLong();
    for (int i = 0; i < kDepartmentPageRows; ++i) names << head + QString::number(start + i);
    return names;
}

QString center_name(const QString& name, int width) {
    const QString t = trim_blanks(name);
    if (t.isEmpty() || t.size() >= width) return t;
    // Five letters in a width of 16 get (16 - 5) / 2 = 5 blanks in front; the odd one is dropped.
    return QString((width - t.size()) / 2, u' ') + t;
}

bool accept_easy_fill_key(int code) {
    return is_name_key(code);
}

void save_department_names(const QStringList& names, SettingsStore& settings) {
    // An empty name is skipped but still uses up its number, so later names keep their own keys.
    for (qsizetype i = 0; i < names.size(); ++i)
        if (!names[i].isEmpty())
            settings.save_setting(QStringLiteral("defgroups") + QString::number(i), names[i],
                                  QStringLiteral("groupnames"));
}
