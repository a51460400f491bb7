// Build step: the Debian package's manual page and changelog, from the project's own texts.
//   make_package_docs man <manual.md> <version> <date YYYY-MM-DD> <zorm536.1>
//   make_package_docs changelog <CHANGELOG.md> <version> <maintainer> <RFC 2822 date> <changelog>
// The manual page is the user's manual in roff; the changelog is CHANGELOG.md as one entry of
// the Debian changelog form, which a native package keeps as changelog.gz.

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdio>

namespace {

bool read_text(const char* path, QString& text) {
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return false;
    }
    text = QString::fromUtf8(f.readAll());
    text.remove(QLatin1Char('\r'));
    return true;
}

bool write_text(const char* path, const QString& text) {
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return false;
    }
    return true;
}

// A paragraph or list item of the Markdown text: its lines joined, the emphasis marks gone.
QString plain(QStringList lines) {
    QString text = lines.join(QLatin1Char(' ')).simplified();
    text.remove(QStringLiteral("**"));
    text.replace(QRegularExpression(QStringLiteral("`([^`]*)`")), QStringLiteral("\"\\1\""));
    return text;
}

struct Block {
    enum Kind { Heading, Paragraph, Item } kind;
    int level = 0;  // of a heading
    QString text;
};

// The Markdown of the manual and the changelog uses headings, paragraphs and "- " list items
// whose lines go on indented; that is all this reads.
QList<Block> blocks_of(const QString& markdown) {
    QList<Block> out;
    QStringList lines;
    Block::Kind kind = Block::Paragraph;
    auto flush = [&] {
        if (!lines.isEmpty()) out.push_back({kind, 0, plain(lines)});
        lines.clear();
    };
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            flush();
        } else if (trimmed.startsWith(QLatin1Char('#'))) {
            flush();
            const int level = int(trimmed.indexOf(QLatin1Char(' ')));
            out.push_back({Block::Heading, level, plain({trimmed.mid(level + 1)})});
        } else if (trimmed.startsWith(QStringLiteral("- "))) {
            flush();
            kind = Block::Item;
            lines << trimmed.mid(2);
        } else {
            if (lines.isEmpty()) kind = Block::Paragraph;
            lines << trimmed;
        }
    }
    flush();
    return out;
}

// roff reads a backslash as an escape and a line starting with "." or "'" as a request.
QString roff(QString text) {
    text.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    text.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\'')))
        text.prepend(QStringLiteral("\\&"));
    return text;
}

QString man_page(const QString& manual, const QString& version, const QString& date) {
    QString out = QStringLiteral(".TH ZORM536 1 \"%1\" \"zorm536 %2\" \"User Commands\"\n")
                      .arg(date, version);
    out += QStringLiteral(".SH NAME\nzorm536 \\- programming and control suite for scanner "
                          "radios\n.SH SYNOPSIS\n.B zorm536\n.SH DESCRIPTION\n");
    bool first_heading = true;
    for (const Block& b : blocks_of(manual)) {
        if (b.kind == Block::Heading) {
            if (first_heading && b.level == 1) {
                first_heading = false;  // the title: NAME says it
                continue;
            }
            QString heading = roff(b.level <= 2 ? b.text.toUpper() : b.text);
            heading.replace(QLatin1Char('"'), QStringLiteral("\\(dq"));
            out += QString::fromLatin1(b.level <= 2 ? ".SH \"%1\"\n" : ".SS \"%1\"\n").arg(heading);
        } else if (b.kind == Block::Item) {
            out += QStringLiteral(".IP \\(bu 2\n") + roff(b.text) + QLatin1Char('\n');
        } else {
            out += QStringLiteral(".PP\n") + roff(b.text) + QLatin1Char('\n');
        }
    }
    return out;
}

// Words filled into lines of at most `width` columns after `first` (the first line) or
// `rest` (the others).
QString filled(const QString& text, const QString& first, const QString& rest, int width) {
    QString out;
    QString line = first;
    bool empty = true;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!empty && line.size() + 1 + word.size() > width) {
            out += line + QLatin1Char('\n');
            line = rest;
            empty = true;
        }
        line += (empty ? QString() : QStringLiteral(" ")) + word;
        empty = false;
    }
    return out + line + QLatin1Char('\n');
}

QString debian_changelog(const QString& changes, const QString& version,
                         const QString& maintainer, const QString& date) {
    QString body;
    for (const Block& b : blocks_of(changes)) {
        if (b.kind == Block::Heading) {
            if (b.level == 1) continue;  // the file's own title
            if (!body.isEmpty()) body += QStringLiteral("\n");
            body += QStringLiteral("  [ %1 ]\n").arg(b.text);
        } else {
            body += filled(b.text, QStringLiteral("  * "), QStringLiteral("    "), 78);
        }
    }
    return QStringLiteral("zorm536 (%1) unstable; urgency=medium\n\n%2\n -- %3  %4\n")
        .arg(version, body, maintainer, date);
}

}  // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    QString text;
    if (mode == QLatin1String("man") && argc == 6) {
        if (!read_text(argv[2], text)) return 1;
        return write_text(argv[5], man_page(text, QString::fromUtf8(argv[3]),
                                            QString::fromUtf8(argv[4])))
                   ? 0
                   : 1;
    }
    if (mode == QLatin1String("changelog") && argc == 7) {
        if (!read_text(argv[2], text)) return 1;
        return write_text(argv[6],
                          debian_changelog(text, QString::fromUtf8(argv[3]),
                                           QString::fromUtf8(argv[4]), QString::fromUtf8(argv[5])))
                   ? 0
                   : 1;
    }
    std::fprintf(stderr,
                 "usage: make_package_docs man <manual.md> <version> <date> <out>\n"
                 "       make_package_docs changelog <CHANGELOG.md> <version> <maintainer> "
                 "<date> <out>\n");
    return 2;
}
