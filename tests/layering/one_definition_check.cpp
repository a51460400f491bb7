#include "one_definition_check.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include "source_text.h"

namespace {

bool opens(QChar c) {
    return c == u'(' || c == u'<' || c == u'[' || c == u'{';
}
bool closes(QChar c) {
    return c == u')' || c == u'>' || c == u']' || c == u'}';
}

// Where the bracket that opens at open closes, counting (), <>, [] and {} alike; -1 when the
// text ends first.
qsizetype closing(const QString& text, qsizetype open) {
    int depth = 0;
    for (qsizetype k = open; k < text.size(); ++k) {
        if (opens(text[k])) ++depth;
        if (closes(text[k]) && --depth == 0) return k;
    }
    return -1;
}

// The parts of a list split at the commas of its own level.
QStringList split_list(const QString& list) {
    QStringList parts;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype k = 0; k <= list.size(); ++k) {
        const QChar c = k < list.size() ? list[k] : QChar(u',');
        if (opens(c)) ++depth;
        if (closes(c)) --depth;
        if (c == u',' && depth == 0) {
            parts << list.mid(start, k - start).trimmed();
            start = k + 1;
        }
    }
    return parts;
}

// A template's parameters and the names a definition under it gives them: a parameter is
// known by its place, so that two definitions of one template that name its parameters
// differently define one name.
struct TemplateParameters {
    QStringList names;
    // The text with each parameter's name as its place ("T1" for the first).
    QString placed(QString text) const {
        for (qsizetype k = 0; k < names.size(); ++k)
            text.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(names[k])),
                         QStringLiteral("T%1").arg(k + 1));
        return text;
    }
};

TemplateParameters template_parameters(const QString& list) {
    TemplateParameters out;
    static const QRegularExpression named(QStringLiteral("(\\w+)\\s*$"));
    for (QString p : split_list(list)) {
        if (const qsizetype equals = p.indexOf(u'='); equals >= 0) p.truncate(equals);
        if (const QRegularExpressionMatch m = named.match(p); m.hasMatch() && p.contains(u' '))
            out.names << m.captured(1);
    }
    return out;
}

QString normalised_type(const QString& type);

// The words and marks of a type; a name with its template arguments is one word, the arguments
// normalised each as a type ("QList<int const>" gives "QList<const int>").
QStringList type_tokens(const QString& type) {
    QStringList tokens;
    for (qsizetype k = 0; k < type.size();) {
        const QChar c = type[k];
        if (c.isSpace()) {
            ++k;
        } else if (c.isLetterOrNumber() || c == u'_' || type.mid(k, 2) == QStringLiteral("::")) {
            QString word;
            for (;;) {
                for (;;) {
                    if (type.mid(k, 2) == QStringLiteral("::")) {
                        word += QStringLiteral("::");
                        k += 2;
                    } else if (k < type.size() && (type[k].isLetterOrNumber() || type[k] == u'_')) {
                        word += type[k++];
                    } else {
                        break;
                    }
                }
                qsizetype next = k;
                while (next < type.size() && type[next].isSpace()) ++next;
                if (next >= type.size() || type[next] != u'<') break;
                const qsizetype close = closing(type, next);
                if (close < 0) break;
                QStringList arguments;
                for (const QString& a : split_list(type.mid(next + 1, close - next - 1)))
                    arguments << normalised_type(a);
                word += u'<' + arguments.join(QStringLiteral(", ")) + u'>';
                k = close + 1;
                if (type.mid(k, 2) != QStringLiteral("::")) break;
            }
            tokens << word;
        } else if (type.mid(k, 3) == QStringLiteral("...")) {
            tokens << QStringLiteral("...");
            k += 3;
        } else if (type.mid(k, 2) == QStringLiteral("&&")) {
            tokens << QStringLiteral("&&");
            k += 2;
        } else {
            tokens << QString(c);
            ++k;
        }
    }
    return tokens;
}

bool is_word(const QString& token) {
    return !token.isEmpty() &&
           (token[0].isLetterOrNumber() || token[0] == u'_' || token[0] == u':');
}
bool is_qualifier(const QString& token) {
    return token == QStringLiteral("const") || token == QStringLiteral("volatile");
}

// The built-in type that words name, spelled one way ("unsigned" and "int unsigned" give
// "unsigned int", "long int" gives "long"); "" when a word is not of a built-in type.
QString built_in(const QStringList& words) {
    static const QStringList kWords{"unsigned", "signed", "short", "long", "int", "char"};
    if (words.isEmpty()) return QString();
    for (const QString& w : words)
        if (!kWords.contains(w)) return words.size() == 1 ? w : QString();
    const bool is_unsigned = words.contains(QStringLiteral("unsigned"));
    const QString sign = is_unsigned ? QStringLiteral("unsigned ") : QString();
    if (words.contains(QStringLiteral("char")))
        return words.contains(QStringLiteral("signed")) ? QStringLiteral("signed char")
                                                        : sign + QStringLiteral("char");
    if (words.contains(QStringLiteral("short"))) return sign + QStringLiteral("short");
    const qsizetype longs = words.count(QStringLiteral("long"));
    if (longs == 2) return sign + QStringLiteral("long long");
    if (longs == 1) return sign + QStringLiteral("long");
    return sign + QStringLiteral("int");
}

// A type spelled one way: its qualifiers before what they qualify ("int const&" gives
// "const int&"), a built-in type's words in one order, no blanks but between words. A type
// with other marks (a function's, an array's) is only spaced one way.
QString normalised_type(const QString& type) {
    const QStringList tokens = type_tokens(type);
    qsizetype first_mark = 0;
    while (first_mark < tokens.size() && is_word(tokens[first_mark])) ++first_mark;
    for (qsizetype k = first_mark; k < tokens.size(); ++k) {
        const QString& t = tokens[k];
        if (!is_qualifier(t) && t != u'*' && t != u'&' && t != QStringLiteral("&&") &&
            t != QStringLiteral("...")) {
            QString spaced;
            for (const QString& token : tokens)
                spaced += (is_word(token) && !spaced.isEmpty() && is_word(spaced.back())
                               ? QStringLiteral(" ")
                               : QString()) +
                          token;
            return spaced;
        }
    }
    QStringList qualifiers;
    QStringList words;
    for (qsizetype k = 0; k < first_mark; ++k)
        (is_qualifier(tokens[k]) ? qualifiers : words) << tokens[k];
    qualifiers.sort();
    const QString base = built_in(words);
    QString out = (qualifiers + QStringList{base.isEmpty() ? words.join(u' ') : base}).join(u' ');
    for (qsizetype k = first_mark; k < tokens.size(); ++k)
        out += (is_word(tokens[k]) ? QStringLiteral(" ") : QString()) + tokens[k];
    return out;
}

// A parameter's type as the function's signature holds it: without its default and its name,
// an array as a pointer, and without the qualifiers of the parameter itself ("const int n = 1"
// gives "int", "char const* const text" gives "const char*").
QString parameter_type(QString parameter) {
    const QString bare = parameter.simplified();
    if (bare.isEmpty() || bare == QStringLiteral("void")) return QString();
    int depth = 0;
    for (qsizetype k = 0; k < parameter.size(); ++k) {
        if (opens(parameter[k])) ++depth;
        if (closes(parameter[k])) --depth;
        if (parameter[k] == u'=' && depth == 0) {
            parameter.truncate(k);
            break;
        }
    }
    // A function pointer's name stands in its declarator: "void (*done)(int)".
    static const QRegularExpression pointer_name(QStringLiteral("\\(\\s*([*&]+)\\s*\\w+\\s*\\)"));
    parameter.replace(pointer_name, QStringLiteral("(\\1)"));
    QStringList tokens = type_tokens(parameter);
    bool array = false;
    while (!tokens.isEmpty() && tokens.back() == u']') {
        const qsizetype open = tokens.lastIndexOf(QStringLiteral("["));
        if (open < 0) break;
        tokens = tokens.mid(0, open);
        array = true;
    }
    // The last word is the parameter's name when a word of its type comes before it.
    static const QStringList kTypeWords{"unsigned", "signed",  "short",   "long",     "int",
                                        "char",     "bool",    "float",   "double",   "void",
                                        "auto",     "wchar_t", "char8_t", "char16_t", "char32_t"};
    static const QStringList kNoType{"const", "volatile", "typename", "struct",
                                     "class", "enum",     "union"};
    const QString last = tokens.isEmpty() ? QString() : tokens.back();
    if (tokens.size() > 1 && is_word(last) && !last.contains(u':') && !last.contains(u'<') &&
        !kNoType.contains(last) && !kTypeWords.contains(last)) {
        bool type_before = false;
        for (qsizetype k = 0; k + 1 < tokens.size(); ++k)
            type_before = type_before || (is_word(tokens[k]) && !kNoType.contains(tokens[k]));
        if (type_before) tokens.removeLast();
    }
    if (array) tokens << QStringLiteral("*");
    // The parameter's own qualifiers: after its last mark, or before a type without marks.
    bool marks = false;
    for (const QString& t : tokens) marks = marks || !is_word(t);
    if (marks) {
        while (!tokens.isEmpty() && is_qualifier(tokens.back())) tokens.removeLast();
    } else {
        tokens.removeIf(is_qualifier);
    }
    return normalised_type(tokens.join(u' '));
}

// The parameters' types of a list between parentheses, joined by ", ".
QString parameter_types(const QString& list) {
    QStringList types;
    for (const QString& p : split_list(list))
        if (const QString type = parameter_type(p); !type.isEmpty()) types << type;
    return types.join(QStringLiteral(", "));
}

// The name whose last character is at end - 1 of text: with its scopes and template arguments,
// these normalised ("Cache<int const>::find"), or "".
QString name_before(const QString& text, qsizetype end) {
    qsizetype k = end;
    for (;;) {
        while (k > 0 && text[k - 1].isSpace()) --k;
        if (k > 0 && text[k - 1] == u'>') {
            int depth = 0;
            while (k > 0) {
                --k;
                if (text[k] == u'>') ++depth;
                if (text[k] == u'<' && --depth == 0) break;
            }
            while (k > 0 && text[k - 1].isSpace()) --k;
        }
        while (k > 0 &&
               (text[k - 1].isLetterOrNumber() || text[k - 1] == u'_' || text[k - 1] == u'~'))
            --k;
        qsizetype before = k;
        while (before > 0 && text[before - 1].isSpace()) --before;
        if (before > 1 && text[before - 1] == u':' && text[before - 2] == u':') {
            k = before - 2;
            continue;
        }
        break;
    }
    const QString name = text.mid(k, end - k).trimmed();
    if (name.isEmpty() || !(name[0].isLetter() || name[0] == u'_' || name[0] == u'~'))
        return QString();
    return type_tokens(name).join(QString());
}

// An operator's name holds marks that read as brackets: it stands as one word while a head
// is read, and is put back in the name found.
struct Operators {
    QStringList names;
    QString hidden(QString text) {
        static const QRegularExpression op(
            QStringLiteral("\\boperator\\s*(\\(\\s*\\)|\\[\\s*\\]|<=>|->\\*?|[-+*/%^&|~!=<>,]+)"));
        for (QRegularExpressionMatch m = op.match(text); m.hasMatch(); m = op.match(text)) {
            text.replace(m.capturedStart(), m.capturedLength(),
                         QStringLiteral("operator_%1").arg(names.size()));
            names << m.captured(1).remove(u' ');
        }
        return text;
    }
    QString shown(QString name) const {
        for (qsizetype k = names.size() - 1; k >= 0; --k)
            name.replace(QStringLiteral("operator_%1").arg(k),
                         QStringLiteral("operator") + names[k]);
        return name;
    }
};

// A head's text from one line on, its following lines joined, up to where it opens a body or
// ends; and the line it does so on.
struct Head {
    QString text;
    int last_line = 0;
};

Head head_from(const QStringList& lines, int i) {
    static const QRegularExpression macro_call(
        QStringLiteral("^\\s*[A-Z][A-Z0-9_]*\\s*\\(.*\\)\\s*$"));
    Head head{QString(), i};
    int parens = 0;
    for (int j = i; j < lines.size() && j < i + 20; ++j) {
        // A preprocessor line, and a macro's call alone on its line, end what comes before.
        if (j > i && lines[j].trimmed().startsWith(u'#')) return head;
        head.last_line = j;
        for (const QChar c : lines[j]) {
            head.text += c;
            if (c == u'(') ++parens;
            if (c == u')') --parens;
            if ((c == u'{' || c == u';') && parens <= 0) return head;
        }
        if (lines[j].trimmed().startsWith(u'#') ||
            (parens == 0 && macro_call.match(lines[j]).hasMatch()))
            return head;
        head.text += u' ';
    }
    return head;
}

// The name a head defines of what the link through the optimiser does not hold: an inline,
// constexpr or consteval function, an inline variable, or a template (a function's, a
// variable's or a class's), a specialisation by its whole template-id; a function's with its
// parameters' types. "" for any other head, and for one that is each file's own (static, or a
// constexpr variable, which is const).
QString defined_name(QString text) {
    static const QRegularExpression attributes(
        QStringLiteral("\\[\\[[^\\]]*\\]\\]|\\balignas\\s*\\((?:[^()]|\\([^()]*\\))*\\)"));
    text.replace(attributes, QString());
    text = text.trimmed();
    TemplateParameters parameters;
    bool is_template = false;
    static const QRegularExpression template_head(QStringLiteral("^template\\s*<"));
    if (const QRegularExpressionMatch m = template_head.match(text); m.hasMatch()) {
        const qsizetype close = closing(text, m.capturedEnd() - 1);
        if (close < 0) return QString();
        parameters = template_parameters(text.mid(m.capturedEnd(), close - m.capturedEnd()));
        text = text.mid(close + 1).trimmed();
        is_template = true;
    }
    static const QRegularExpression class_head(
        QStringLiteral("^(?:class|struct|union)\\s+(\\w+(?:\\s*::\\s*\\w+)*)\\s*"));
    if (const QRegularExpressionMatch m = class_head.match(text); m.hasMatch()) {
        // A class that is no template is the link's: it holds each class's layout.
        if (!is_template || !text.endsWith(u'{')) return QString();
        qsizetype end = m.capturedEnd(1);
        if (m.capturedEnd() < text.size() && text[m.capturedEnd()] == u'<')
            end = closing(text, m.capturedEnd()) + 1;
        return end > 0 ? parameters.placed(name_before(text, end)) : QString();
    }
    static const QRegularExpression other(
        QStringLiteral("^(?:enum|namespace|using|typedef|friend|concept|static_assert|extern\\s+\""
                       "|return|if|for|while|switch|case|default)\\b"));
    if (other.match(text).hasMatch() || text.startsWith(u'}') || text.startsWith(u'#')) return {};
    Operators operators;
    text = operators.hidden(text);
    // The first of these at the outermost level ends the declarator's name.
    qsizetype at = 0;
    int angle = 0;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'<') ++angle;
        if (c == u'>') --angle;
        if (angle == 0 && (c == u'(' || c == u'=' || c == u'{' || c == u';')) break;
    }
    if (at == text.size()) return QString();
    const QString specifiers = text.left(at);
    static const QRegularExpression non_word(QStringLiteral("\\W+"));
    const QStringList words = specifiers.split(non_word);
    auto has = [&words](const char* word) { return words.contains(QLatin1String(word)); };
    if (has("static")) return QString();
    const bool is_inline = has("inline");
    const QString name = name_before(text, at);
    if (name.isEmpty() || name == QStringLiteral("operator")) return QString();
    if (specifiers.trimmed() == name) return QString();  // a call or an expression, no type
    const QString shown = operators.shown(parameters.placed(name));
    if (text[at] != u'(') return is_inline ? shown : QString();
    const qsizetype close = closing(text, at);
    if (close < 0) return QString();
    const QString tail = text.mid(close + 1);
    static const QRegularExpression body_or_end(QStringLiteral("[{;]|=\\s*(?:default|delete)\\b"));
    const QRegularExpressionMatch ends = body_or_end.match(tail);
    // Without a body it is an inline variable made by its constructor ("inline const QColor
    // kMark(0, 255, 255);"): functions are declared inline only where they are defined.
    if (!ends.hasMatch() || ends.captured() != QStringLiteral("{"))
        return is_inline && (!ends.hasMatch() || ends.captured() == QStringLiteral(";"))
                   ? shown
                   : QString();
    if (!(is_inline || is_template || has("constexpr") || has("consteval"))) return QString();
    // What a member function's own qualifiers add to its signature.
    QString qualifiers;
    static const QRegularExpression own(QStringLiteral("^\\s*(const|volatile|&&|&)"));
    QString rest = tail.left(ends.capturedStart());
    for (QRegularExpressionMatch m = own.match(rest); m.hasMatch(); m = own.match(rest)) {
        qualifiers +=
            (m.captured(1).startsWith(u'&') ? QString() : QStringLiteral(" ")) + m.captured(1);
        rest = rest.mid(m.capturedEnd());
    }
    return shown + u'(' +
           parameters.placed(parameter_types(operators.shown(text.mid(at + 1, close - at - 1)))) +
           u')' + qualifiers;
}

void scan_file(const QString& root, const QString& file, std::vector<NamedDefinition>& out) {
    const QStringList lines = code_only(source_text(root, file)).split(u'\n');
    static const QRegularExpression opens_namespace(
        QStringLiteral("^\\s*(?:inline\\s+)?namespace\\s*([\\w:]*)\\s*\\{"));
    // One entry a brace: the namespace's name ("" anonymous) or, for any other brace, null.
    QStringList scopes;
    auto at_namespace_scope = [&scopes] {
        for (const QString& s : scopes)
            if (s.isNull() || s.isEmpty()) return false;  // in a class, a function, anonymous
        return true;
    };
    int read_to = -1;  // the last line of the last head read
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const QRegularExpressionMatch ns = opens_namespace.match(line);
        qsizetype from = 0;
        if (ns.hasMatch()) {
            scopes << (ns.captured(1).isEmpty() ? QStringLiteral("") : ns.captured(1));
            from = ns.capturedEnd();
        } else if (i > read_to && at_namespace_scope() && !line.trimmed().isEmpty()) {
            const Head head = head_from(lines, i);
            read_to = head.last_line;
            if (const QString name = defined_name(head.text); !name.isEmpty()) {
                QStringList qualified = scopes;
                qualified << name;
                out.push_back({qualified.join(QStringLiteral("::")), file, i + 1});
            }
        }
        for (qsizetype k = from; k < line.size(); ++k) {
            if (line[k] == u'{')
                scopes << QString();
            else if (line[k] == u'}' && !scopes.isEmpty())
                scopes.removeLast();
        }
    }
}

}  // namespace

std::vector<NamedDefinition> namespace_scope_definitions(const QString& source_root) {
    std::vector<NamedDefinition> out;
    for (const QString& file : source_files(source_root)) scan_file(source_root, file, out);
    return out;
}

std::vector<std::vector<NamedDefinition>> names_defined_twice(const QString& source_root) {
    QMap<QString, std::vector<NamedDefinition>> by_name;
    for (const NamedDefinition& d : namespace_scope_definitions(source_root))
        by_name[d.name].push_back(d);
    std::vector<std::vector<NamedDefinition>> twice;
    for (const auto& defs : by_name) {
        QStringList files;
        for (const NamedDefinition& d : defs)
            if (!files.contains(d.file)) files << d.file;
        if (files.size() > 1) twice.push_back(defs);
    }
    return twice;
}
