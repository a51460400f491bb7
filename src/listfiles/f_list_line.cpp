#include "listfiles/f_list_line.h"

#include <QStringList>

#include "core/quoted_text.h"

namespace {

constexpr int kFirstStartupField = 7;
constexpr int kFirstQuickKeyField = kFirstStartupField + FListLine::kStartupKeys;

// count flags from fields first onward; on_only: "On" is set and anything else clear, else
// "Off" is clear and anything else set (a missing field too).
QString flags(const QStringList& f, int first, int count, bool on_only) {
    QString out(count, u'0');
    for (int i = 0; i < count; ++i) {
        const int at = first + i;
        const QString v = at < f.size() ? without_enclosing_quotes(f[at]) : QString();
        const bool set = on_only ? v == QStringLiteral("On") : v != QStringLiteral("Off");
        out[i] = set ? u'1' : u'0';
    }
    return out;
}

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
    l.startup_keys = flags(f, kFirstStartupField, FListLine::kStartupKeys, true);
    l.quick_keys = flags(f, kFirstQuickKeyField, FListLine::kQuickKeys, false);
    return l;
}
