#pragma once
// A department channel line as a test writes it, with the kind of its squelch code in the
// line's kind field (after the grid's columns), as every path that gives a line a code writes
// it.

#include <QByteArray>

#include "store/record_fields.h"

inline QByteArray with_kind(QByteArray line, const char* kind) {
    while (line.count(',') < channel_field::kSqKind - 1) line += ',';
    return line + ',' + kind;
}
