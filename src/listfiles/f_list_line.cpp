/*
 * Reads one TAB-separated index line into its settings and key flags, and turns the flags back
 * into the fields that end such a line.
 */
#include "listfiles/f_list_line.h"

#include <QStringList>

#include "core/quoted_text.h"

namespace {

constexpr int kFirstStartupField = 7;
// Ten start-up keys fill fields 7 to 16, so this is 7 + 10 = 17.
constexpr int kFirstQuickKeyField = kFirstStartupField + StartupKeys::kCount;

}  // namespace

bool is_f_list_line(const QString& line, bool accept_1ist) {
    return line.startsWith(QStringLiteral("F-List")) ||
           (accept_1ist && line.startsWith(QStringLiteral("F-1ist")));
}

FListLine parse_f_list_line(const QString& line) {
    const QStringList f = line.split(u'\t');
    auto field = [&](int n) { return without_enclosing_quotes(f.value(n)); };
    FListLine l;
    l.tag = field(0);
    l.name = field(1);
    l.file = field(2);
    l.location = field(3);
    l.monitor = field(4);
    l.quick_key = field(5);
    l.number_tag = field(6);
    l.startup_keys =
        StartupKeys::from_fields(f.mid(kFirstStartupField, StartupKeys::kCount), false);
    // Without a length, mid takes everything to the line's end, so fields after the last quick key
    // are kept too.
    l.quick_keys = QuickKeyFlags::from_fields(f.mid(kFirstQuickKeyField), true);
    return l;
}

QStringList f_list_key_fields(const StartupKeys& startup_keys, const QuickKeyFlags& quick_keys) {
    const QStringList quick = quick_keys.to_fields();
    QStringList fields = startup_keys.to_fields(!quick.isEmpty()) + quick;
    if (!quick_keys.keeps_line_end()) fields << QString();
    return fields;
}
