#pragma once
// Reads a printed PDF back page by page, so a test sees what reached the paper and not only
// what the printer layer was asked to draw.

#include <QPdfDocument>
#include <QPdfSelection>
#include <QString>
#include <QStringList>

// The text of every page, in order, without white space: the reader gives each glyph of a
// fixed-pitch line on a line of its own and drops the blanks. Empty when the file is no
// readable PDF.
inline QStringList pdf_page_texts(const QString& path) {
    QPdfDocument doc;
    if (doc.load(path) != QPdfDocument::Error::None) return {};
    QStringList pages;
    for (int i = 0; i < doc.pageCount(); ++i) {
        QString text = doc.getAllText(i).text();
        text.removeIf([](QChar c) { return c.isSpace(); });
        pages << text;
    }
    return pages;
}
