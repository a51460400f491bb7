// The user's manual as the build renders it: every heading of its source reaches the PDF, in
// order, and no line runs off the paper's sides.

#include <gtest/gtest.h>

#include <QPdfDocument>
#include <QPdfSelection>
#include <QProcess>
#include <QRegularExpression>

#include "print/pdf_readback.h"
#include "support/test_env.h"

namespace {

// The lines whose first or last glyph lies beyond the sides of the A4 paper (595 points wide),
// as a too long line of a table or a code block would. Only the ends of lines are looked at:
// asking for every glyph's box takes the reader most of a minute. (A page also holds, clipped
// above its top, the line the page before ended on, so only the sides count.)
QString line_ends_off_the_paper(const QString& path) {
    QPdfDocument doc;
    if (doc.load(path) != QPdfDocument::Error::None) return QStringLiteral("(no PDF)");
    QString off;
    for (int page = 0; page < doc.pageCount(); ++page) {
        const QString text = doc.getAllText(page).text();
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = text.indexOf(u'\n', start);
            if (end < 0) end = text.size();
            const QString line = text.mid(start, end - start).trimmed();
            if (!line.isEmpty()) {
                const qsizetype first = start + text.mid(start).indexOf(line.front());
                const qsizetype last =
                    start + text.mid(start, end - start).lastIndexOf(line.back());
                const QRectF a = doc.getSelectionAtIndex(page, int(first), 1).boundingRectangle();
                const QRectF b = doc.getSelectionAtIndex(page, int(last), 1).boundingRectangle();
                if (a.left() < 0 || b.right() > 595) off += line + u'\n';
            }
            start = end + 1;
        }
    }
    return off;
}

class ManualTest : public ZormTest {};

TEST_F(ManualTest, TheRenderedManualHoldsEveryHeadingOnPagesThatKeepItsText) {
    const QString pdf = tmp_path("zorm536.pdf");
    QProcess make;
    make.start(ZORM_MAKE_MANUAL, {ZORM_SOURCE_DIR "/docs/manual.md", pdf});
    ASSERT_TRUE(make.waitForFinished(120000));
    ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();

    const QStringList pages = pdf_page_texts(pdf);
    ASSERT_GE(pages.size(), 5) << "pages";
    const QString text = pages.join(QString());

    const QString source = QString::fromUtf8(read_bytes(ZORM_SOURCE_DIR "/docs/manual.md"));
    const QRegularExpression heading(QStringLiteral("^#{1,3} (.+)$"),
                                     QRegularExpression::MultilineOption);
    QStringList headings;
    for (auto it = heading.globalMatch(source); it.hasNext();) headings << it.next().captured(1);
    for (const char* topic : {"First start", "Opening and saving lists", "The editors and grids",
                              "The memory card", "Importing from the web service",
                              "The database and files", "The virtual control with a scanner",
                              "Settings", "Where files are kept", "Serial-port set-up on Linux"})
        EXPECT_TRUE(headings.contains(QString::fromUtf8(topic))) << topic;

    qsizetype at = 0;
    for (QString h : headings) {
        h.removeIf([](QChar c) { return c.isSpace(); });
        const qsizetype found = text.indexOf(h, at);
        EXPECT_GE(found, 0) << "heading not in the PDF after the one before: " << h.toStdString();
        if (found >= 0) at = found + h.size();
    }

    EXPECT_EQ(line_ends_off_the_paper(pdf), "");
}

}  // namespace
