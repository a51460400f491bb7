#pragma once
// Reads a printed PDF back page by page, so a test sees what reached the paper and not only
// what the printer layer was asked to draw.

#include <QPdfDocument>
#include <QPdfSelection>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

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

// The glyphs of a printed PDF that reach out of area (in points from the paper's top-left
// corner: the part of the paper a printer reaches), in print order; empty when everything
// lies inside.
inline QString pdf_text_outside(const QString& path, const QRectF& area) {
    QPdfDocument doc;
    if (doc.load(path) != QPdfDocument::Error::None) return QStringLiteral("(no PDF)");
    QString outside;
    for (int i = 0; i < doc.pageCount(); ++i) {
        const QString text = doc.getAllText(i).text();
        for (int k = 0; k < text.size(); ++k) {
            if (text.at(k).isSpace()) continue;
            const QRectF box = doc.getSelectionAtIndex(i, k, 1).boundingRectangle();
            if (!area.contains(box)) outside += text.at(k);
        }
    }
    return outside;
}

// The glyphs of a printed PDF that lie over another glyph, as a text running into the next
// column does; empty when none do.
inline QString overlapping_glyphs(const QString& path) {
    QPdfDocument doc;
    if (doc.load(path) != QPdfDocument::Error::None) return QStringLiteral("(no PDF)");
    QString over;
    for (int i = 0; i < doc.pageCount(); ++i) {
        const QString text = doc.getAllText(i).text();
        std::vector<std::pair<QChar, QRectF>> glyphs;
        for (int k = 0; k < text.size(); ++k)
            if (!text.at(k).isSpace())
                glyphs.emplace_back(text.at(k),
                                    doc.getSelectionAtIndex(i, k, 1).boundingRectangle());
        for (size_t a = 0; a < glyphs.size(); ++a)
            for (size_t b = a + 1; b < glyphs.size(); ++b) {
                const QRectF both = glyphs[a].second.intersected(glyphs[b].second);
                if (both.width() > 0.5 && both.height() > 0.5)
                    over += QString(glyphs[a].first) + glyphs[b].first + u' ';
            }
    }
    return over;
}
