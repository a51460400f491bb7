/*
 * Compares two byte arrays whole and, where they differ, splits both at newlines to find the first
 * line that differs and prints it with its neighbours. The message is built for a failure alone,
 * so equal contents cost one comparison.
 */
#include "support/same_bytes.h"

#include <QList>
#include <algorithm>
#include <string>

namespace {

// Lines shown before and after the first one that differs.
constexpr qsizetype kNeighbours = 2;

// A line as it stands, its carriage return and other control bytes made visible, so two
// lines that differ only in those do not print alike.
std::string shown_line(const QList<QByteArray>& lines, qsizetype i) {
    if (i >= lines.size()) return "(no line: the file ends before)";
    std::string out;
    for (const char c : lines[i]) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters without this cast.
        const auto b = static_cast<unsigned char>(c);
        if (b == '\r') {
            out += "\\r";
        } else if (b < 0x20 && b != '\t') {
            static const char* const hex = "0123456789abcdef";
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

::testing::AssertionResult same_bytes(const QByteArray& actual, const QByteArray& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    qsizetype first = 0;
    while (first < a.size() && first < e.size() && a[first] == e[first]) ++first;
    auto failure = ::testing::AssertionFailure();
    failure << actual.size() << " bytes where " << expected.size() << " were expected (" << a.size()
            << " lines where " << e.size() << "); the first line that differs is " << first + 1
            << ":";
    const qsizetype from = std::max<qsizetype>(0, first - kNeighbours);
    const qsizetype to = first + kNeighbours;
    // Runs on while either side still has lines, so the longer file's extra ones show.
    for (qsizetype i = from; i <= to && (i < a.size() || i < e.size()); ++i) {
        const char* mark = i == first ? ">" : " ";
        // Lines before the first difference are equal on both sides and are printed once.
        if (i < first) {
            failure << "\n " << mark << " " << i + 1 << "      [" << shown_line(e, i) << "]";
        } else {
            failure << "\n " << mark << " " << i + 1 << " got  [" << shown_line(a, i) << "]"
                    << "\n " << mark << " " << i + 1 << " want [" << shown_line(e, i) << "]";
        }
    }
    return failure;
}
