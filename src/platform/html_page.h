#pragma once
// The program's HTML pages. A page is written in UTF-8 and says so in its head, so a browser
// shows "Café €" as typed instead of guessing a code page.

#include <QString>
#include <QStringList>

#include "platform/text_file.h"

// The lines that open every page: "<html>", "<head>", the charset, "<title></title>",
// "</head>".
QStringList html_page_head();

// Writes the page's lines in UTF-8, each followed by CR LF, as a kept file; false (old file
// untouched) on any failure.
bool write_html_page(const QString& path, const QStringList& lines,
                     FileWriteError* error = nullptr);
