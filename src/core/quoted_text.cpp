/*
 * Strips one enclosing pair of double quotes; the length check keeps a single quote character from
 * counting as both ends.
 */
#include "core/quoted_text.h"

QString without_enclosing_quotes(const QString& text) {
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    return text;
}
