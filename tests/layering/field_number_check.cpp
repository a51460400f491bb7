#include "field_number_check.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "source_text.h"

namespace {

// What a field access is made on: anything (no names, no types), or the objects of one kind,
// known by their member names and by the variables declared of their types.
struct Receiver {
    QStringList names;
    QStringList types;
};

const Receiver kAnything{};
const Receiver kLogTable{{}, {QStringLiteral("LogTable")}};

struct CallRule {
    const char* name;
    int field;  // the field's argument, from 0
    const Receiver* on;
};

const CallRule kCalls[] = {
    {"csv_field", 1, &kAnything},
    {"get_csv_field", 1, &kAnything},
    {"get_csv_field_unquoted", 1, &kAnything},
    {"set_csv_field", 2, &kAnything},
    {"replace_csv_field", 2, &kAnything},
    {"unquoted_field", 1, &kAnything},
    {"set_record_field", 3, &kAnything},
    {"justify_record_field", 2, &kAnything},
    {"case_record_field", 2, &kAnything},
    {"set_tmp_channel_field", 3, &kAnything},
    {"cell", 1, &kLogTable},
    {"set_cell", 1, &kLogTable},
};

// The arrays of fields, read by index.
const Receiver kIndexed[] = {
    {{QStringLiteral("recording_info")}, {QStringLiteral("RecordingInfo")}},
    {{}, {QStringLiteral("LogRow")}},
    {{QStringLiteral("ldat"), QStringLiteral("display_fields")}, {}},
};

// The position after the bracket that closes the one at open, or -1.
qsizetype after_closing(const QString& code, qsizetype open) {
    int depth = 0;
    for (qsizetype i = open; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'(' || c == u'[' || c == u'{') ++depth;
        if ((c == u')' || c == u']' || c == u'}') && --depth == 0) return i + 1;
    }
    return -1;
}

struct Argument {
    qsizetype from = 0;  // in the code
    QString text;
};

// The arguments between the bracket at open and its closing one, split at the commas of
// their own level.
std::vector<Argument> arguments(const QString& code, qsizetype open, qsizetype end) {
    std::vector<Argument> out;
    int depth = 0;
    qsizetype from = open + 1;
    for (qsizetype i = open + 1; i < end - 1; ++i) {
        const QChar c = code[i];
        if (c == u'(' || c == u'[' || c == u'{') ++depth;
        if (c == u')' || c == u']' || c == u'}') --depth;
        if (c == u',' && depth == 0) {
            out.push_back({from, code.mid(from, i - from)});
            from = i + 1;
        }
    }
    out.push_back({from, code.mid(from, end - 1 - from)});
    for (Argument& a : out) {
        qsizetype lead = 0;
        while (lead < a.text.size() && a.text[lead].isSpace()) ++lead;
        a.from += lead;
        a.text = a.text.mid(lead).trimmed();
    }
    return out;
}

// A digit at the argument's own level, through any casts around it.
bool by_number(QString arg) {
    static const QRegularExpression cast(
        QStringLiteral(
            "^\\s*(?:size_t|int|qsizetype|static_cast\\s*<\\s*\\w+\\s*>)\\s*\\((.*)\\)\\s*$"),
        QRegularExpression::DotMatchesEverythingOption);
    for (auto m = cast.match(arg); m.hasMatch(); m = cast.match(arg)) arg = m.captured(1);
    int depth = 0;
    for (QChar& c : arg) {
        const bool opens = c == u'(' || c == u'[' || c == u'{';
        const bool closes = c == u')' || c == u']' || c == u'}';
        if (closes) --depth;
        if (depth > 0 || opens || closes) c = u' ';
        if (opens) ++depth;
    }
    static const QRegularExpression digit(QStringLiteral("(?<![\\w.])\\d"));
    return digit.match(arg).hasMatch();
}

// The variables a file declares of any of the types.
QSet<QString> declared(const QString& code, const QStringList& types) {
    QSet<QString> names;
    if (types.isEmpty()) return names;
    const QRegularExpression declaration(
        QStringLiteral("\\b(?:%1)\\b\\s*(?:const\\b\\s*)?[&*]*\\s*(\\w+)\\s*(?=[;,)=\\[{(])")
            .arg(types.join(u'|')));
    for (auto it = declaration.globalMatch(code); it.hasNext();) names << it.next().captured(1);
    return names;
}

// The identifier just before the "." or "->" that ends at end, or "".
QString receiver_before(const QString& code, qsizetype end) {
    qsizetype i = end;
    while (i > 0 && code[i - 1].isSpace()) --i;
    if (i > 0 && code[i - 1] == u'.')
        --i;
    else if (i > 1 && code[i - 1] == u'>' && code[i - 2] == u'-')
        i -= 2;
    else
        return QString();
    while (i > 0 && code[i - 1].isSpace()) --i;
    const qsizetype last = i;
    while (i > 0 && (code[i - 1].isLetterOrNumber() || code[i - 1] == u'_')) --i;
    return code.mid(i, last - i);
}

class FileScan {
  public:
    FileScan(QString file, QString code, const QString& declarations)
        : file_(std::move(file)), code_(std::move(code)) {
        for (qsizetype i = 0; i < code_.size(); ++i)
            if (code_[i] == u'\n') line_ends_.push_back(i);
        for (const CallRule& rule : kCalls)
            declared_[rule.on] = declared(declarations, rule.on->types);
        for (const Receiver& array : kIndexed)
            declared_[&array] = declared(declarations, array.types);
    }

    void scan(std::vector<FieldNumber>& out) {
        static const std::vector<QRegularExpression> calls = [] {
            std::vector<QRegularExpression> regexes;
            for (const CallRule& rule : kCalls)
                regexes.emplace_back(QStringLiteral("\\b%1\\s*\\(").arg(rule.name));
            return regexes;
        }();
        for (size_t i = 0; i < std::size(kCalls); ++i) scan_calls(kCalls[i], calls[i], out);
        for (const Receiver& array : kIndexed) scan_subscripts(array, out);
    }

  private:
    bool is(const Receiver& kind, const QString& receiver) const {
        if (&kind == &kAnything) return true;
        return kind.names.contains(receiver) || declared_.value(&kind).contains(receiver);
    }
    int line_of(qsizetype at) const {
        return int(std::lower_bound(line_ends_.begin(), line_ends_.end(), at) -
                   line_ends_.begin()) +
               1;
    }

    void scan_calls(const CallRule& rule, const QRegularExpression& call,
                    std::vector<FieldNumber>& out) {
        for (auto it = call.globalMatch(code_); it.hasNext();) {
            const auto m = it.next();
            if (!is(*rule.on, receiver_before(code_, m.capturedStart()))) continue;
            const qsizetype open = m.capturedEnd() - 1;
            const qsizetype end = after_closing(code_, open);
            if (end < 0) continue;
            const std::vector<Argument> args = arguments(code_, open, end);
            if (qsizetype(args.size()) <= rule.field) continue;
            const Argument& a = args[size_t(rule.field)];
            if (!by_number(a.text)) continue;
            QStringList shown;
            for (int k = 0; k <= rule.field; ++k) shown << args[size_t(k)].text.simplified();
            if (qsizetype(args.size()) > rule.field + 1) shown << QStringLiteral("…");
            out.push_back(
                {file_, line_of(a.from),
                 QString::fromLatin1(rule.name) + u'(' + shown.join(QStringLiteral(", ")) + u')'});
        }
    }

    void scan_subscripts(const Receiver& array, std::vector<FieldNumber>& out) {
        static const QRegularExpression subscript(QStringLiteral("\\b(\\w+)\\s*\\["));
        for (auto it = subscript.globalMatch(code_); it.hasNext();) {
            const auto m = it.next();
            if (!is(array, m.captured(1))) continue;
            const qsizetype open = m.capturedEnd() - 1;
            const qsizetype end = after_closing(code_, open);
            if (end < 0) continue;
            const Argument index = arguments(code_, open, end).front();
            if (!by_number(index.text)) continue;
            out.push_back({file_, line_of(index.from),
                           m.captured(1) + u'[' + index.text.simplified() + u']'});
        }
    }

    QString file_;
    QString code_;
    QHash<const Receiver*, QSet<QString>> declared_;  // in the file and its header
    std::vector<qsizetype> line_ends_;
};

}  // namespace

std::vector<FieldNumber> literal_field_numbers(const QString& source_root) {
    std::vector<FieldNumber> out;
    const QStringList files = source_files(source_root);
    for (const QString& file : files) {
        const QString code = code_only(source_text(source_root, file));
        QString declarations = code;
        if (file.endsWith(QStringLiteral(".cpp"))) {
            const QString header = file.chopped(4) + QStringLiteral(".h");
            if (files.contains(header)) declarations += code_only(source_text(source_root, header));
        }
        FileScan(file, code, declarations).scan(out);
    }
    std::stable_sort(out.begin(), out.end(), [](const FieldNumber& a, const FieldNumber& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return out;
}
