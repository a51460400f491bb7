#pragma once
// Card files may put a value between double quotes. Only a pair that encloses the whole value is
// such quoting; a quote that stands at one end alone belongs to the name (`Say "Hi"`,
// `"Quoted" Net`), so it stays.

#include <QString>

// The text without one pair of double quotes enclosing it; any other text as it is.
QString without_enclosing_quotes(const QString& text);
