/*
 * Gives a page's opening lines, which the caller puts into its own list, and joins a finished list
 * into bytes for one write.
 */
#include "platform/html_page.h"

QStringList html_page_head() {
    return {QStringLiteral("<html>"), QStringLiteral("<head>"),
            QStringLiteral("<meta charset=\"utf-8\">"), QStringLiteral("<title></title>"),
            QStringLiteral("</head>")};
}

bool write_html_page(const QString& path, const QStringList& lines, FileWriteError* error) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += line.toUtf8() + "\r\n";
    return write_file_bytes(FileKind::Kept, path, bytes, error);
}
