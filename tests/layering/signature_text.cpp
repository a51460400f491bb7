#include "signature_text.h"

#include <QRegularExpression>

namespace {

bool opens(QChar c) {
    return c == u'(' || c == u'<' || c == u'[' || c == u'{';
}
bool closes(QChar c) {
    return c == u')' || c == u'>' || c == u']' || c == u'}';
}

}  // namespace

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

namespace {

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

}  // namespace

QString TemplateParameters::placed(QString text) const {
    for (qsizetype k = 0; k < names.size(); ++k)
        text.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(names[k])),
                     QStringLiteral("T%1").arg(k + 1));
    return text;
}

TemplateParameters template_parameters(const QString& list) {
    TemplateParameters out;
    static const QRegularExpression named(QStringLiteral("(\\w+)\\s*$"));
    for (QString p : split_list(list)) {
        if (const qsizetype equals = p.indexOf(u'='); equals >= 0) p.truncate(equals);
        if (const QRegularExpressionMatch m = named.match(p); m.hasMatch() && p.contains(u' ')) {
            out.names << m.captured(1);
            out.packs << p.contains(QStringLiteral("..."));
        }
    }
    return out;
}

namespace {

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

}  // namespace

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

namespace {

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

}  // namespace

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
