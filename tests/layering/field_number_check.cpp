/*
 * Searches source code for calls of the record accessors in kCalls and reports those whose field
 * argument holds a literal digit. Each file is reduced by code_only and handed to a FileScan,
 * which finds the calls by pattern, matches their brackets, splits the arguments and tests the one
 * at the rule's index. Positions stay offsets into that reduced text until a finding is made, when
 * they become line numbers. Reported lines therefore match the source as long as code_only keeps
 * the line ends.
 */
#include "field_number_check.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "source_text.h"

namespace {

// The accessors of a list file's record lines, each with its field's argument counted from 0.
struct CallRule {
    // Goes into a regular expression unescaped, so it has to be a plain identifier.
    const char* name;
    int field;
};

// An underscore is a word character, so the \b before csv_field does not match inside
// get_csv_field; each accessor needs its own entry.
const CallRule kCalls[] = {
    {"csv_field", 1},
    {"get_csv_field", 1},
    {"get_csv_field_unquoted", 1},
    {"set_csv_field", 2},
    {"replace_csv_field", 2},
    {"unquoted_field", 1},
    {"set_record_field", 3},
    {"justify_record_field", 2},
    {"case_record_field", 2},
    {"set_tmp_channel_field", 3},
};

// The position after the bracket that closes the one at open, or -1.
qsizetype after_closing(const QString& code, qsizetype open) {
    // The scan starts on the opening bracket itself, which raises depth to 1, so depth returns to
    // 0 at its partner. In "f(a, g(b))" with open at 1, the inner ')' brings depth to 1 and the
    // outer one to 0, giving 10. All three bracket kinds share the count.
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
        // Moves the start past blanks and line breaks, so that an argument written on its own line
        // is reported there and not on the line of the comma before it.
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
    // Peels one cast per round: size_t(int(3)) becomes int(3), then 3. Without this the digit
    // would count as nested and be blanked below.
    for (auto m = cast.match(arg); m.hasMatch(); m = cast.match(arg)) arg = m.captured(1);
    int depth = 0;
    for (QChar& c : arg) {
        const bool opens = c == u'(' || c == u'[' || c == u'{';
        const bool closes = c == u')' || c == u']' || c == u'}';
        // Closing lowers depth before the test and opening raises it after, so brackets and their
        // contents are blanked while the rest stays. group_field(3) keeps just its name and
        // passes; kFirst + 2 keeps its 2 and is reported.
        if (closes) --depth;
        if (depth > 0 || opens || closes) c = u' ';
        if (opens) ++depth;
    }
    // The lookbehind skips digits inside names such as k2Name.
    static const QRegularExpression digit(QStringLiteral("(?<![\\w.])\\d"));
    return digit.match(arg).hasMatch();
}

class FileScan {
  public:
    FileScan(QString file, QString code) : file_(std::move(file)), code_(std::move(code)) {
        for (qsizetype i = 0; i < code_.size(); ++i)
            if (code_[i] == u'\n') line_ends_.push_back(i);
    }

    void scan(std::vector<FieldNumber>& out) const {
        static const std::vector<QRegularExpression> calls = [] {
            std::vector<QRegularExpression> regexes;
            for (const CallRule& rule : kCalls)
                regexes.emplace_back(QStringLiteral("\\b%1\\s*\\(").arg(rule.name));
            return regexes;
        }();
        // Rule and pattern are paired by index, so calls must be built in the order of kCalls.
        for (size_t i = 0; i < std::size(kCalls); ++i) scan_calls(kCalls[i], calls[i], out);
    }

  private:
    int line_of(qsizetype at) const {
        return int(std::lower_bound(line_ends_.begin(), line_ends_.end(), at) -
                   line_ends_.begin()) +
               1;
    }

    void scan_calls(const CallRule& rule, const QRegularExpression& call,
                    std::vector<FieldNumber>& out) const {
        for (auto it = call.globalMatch(code_); it.hasNext();) {
            const auto m = it.next();
            // The pattern ends in the opening bracket, so the last matched character is that
            // bracket.
            const qsizetype open = m.capturedEnd() - 1;
            const qsizetype end = after_closing(code_, open);
            if (end < 0) continue;
            const std::vector<Argument> args = arguments(code_, open, end);
            if (qsizetype(args.size()) <= rule.field) continue;
            const Argument& a = args[size_t(rule.field)];
            if (!by_number(a.text)) continue;
            QStringList shown;
            // Arguments after the field are shortened to an ellipsis, and simplified() folds line
            // breaks so that the finding stays on one line.
            for (int k = 0; k <= rule.field; ++k) shown << args[size_t(k)].text.simplified();
            if (qsizetype(args.size()) > rule.field + 1) shown << QStringLiteral("…");
            out.push_back(
                {file_, line_of(a.from),
                 QString::fromLatin1(rule.name) + u'(' + shown.join(QStringLiteral(", ")) + u')'});
        }
    }

    QString file_;
    QString code_;
    std::vector<qsizetype> line_ends_;
};

}  // namespace

std::vector<FieldNumber> literal_field_numbers(const QString& source_root) {
    std::vector<FieldNumber> out;
    for (const QString& file : source_files(source_root))
        FileScan(file, code_only(source_text(source_root, file))).scan(out);
    // Stable, so findings on the same line keep the order of the scan: by rule in kCalls, then by
    // position.
    std::stable_sort(out.begin(), out.end(), [](const FieldNumber& a, const FieldNumber& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return out;
}
