#pragma once
// The quick-key overview as an HTML page: a fixed template, a header row of six cells and one
// table row per overview row, in the order given.

#include <QList>
#include <QString>
#include <QStringList>

#include "quickkeys/card_quick_keys.h"

// The page's lines. Every cell text is HTML-escaped, so a name such as "A<B&C" shows as
// written and cannot break the page.
QStringList quick_key_html_page(const QList<QuickKeyRow>& rows);

// Writes the page to path in one step (an old file stays whole when the write fails); false
// when it could not be written.
bool write_quick_key_html(const QString& path, const QList<QuickKeyRow>& rows);
