/*
 * Sums up what an import skipped or changed as one message: the file name, a count for each
 * reason, then the first line numbers. Nothing is shown for an empty report.
 */
#include "transfer/import_report.h"

#include <QFileInfo>

#include "platform/prompter.h"

namespace {

constexpr int kListedLines = 10;

}  // namespace

int ImportReport::count(const QString& reason) const {
    int n = 0;
    for (const Entry& e : entries)
        if (e.reason == reason) ++n;
    return n;
}

std::vector<int> ImportReport::lines() const {
    std::vector<int> out;
    for (const Entry& e : entries)
        if (e.line > 0) out.push_back(e.line);
    return out;
}

QString ImportReport::message(const QString& path) const {
    if (entries.empty()) return QString();
    QStringList reasons;
    // Reasons keep the order in which they were first met; count then goes through the entries
    // again for each of them.
    for (const Entry& e : entries)
        if (!reasons.contains(e.reason)) reasons << e.reason;
    QString text = QFileInfo(path).fileName() + QStringLiteral(": not everything was imported.");
    for (const QString& r : reasons)
        text += QStringLiteral("\r\n") + r + QStringLiteral(": ") + QString::number(count(r));
    const std::vector<int> numbers = lines();
    // Entries for the whole file alone give no "Lines" part. A line with two entries is listed
    // twice and takes two of the ten places.
    if (!numbers.empty()) {
        QStringList first;
        for (size_t i = 0; i < numbers.size() && i < kListedLines; ++i)
            first << QString::number(numbers[i]);
        text += QStringLiteral("\r\nLines: ") + first.join(QStringLiteral(", "));
        if (numbers.size() > kListedLines) text += QStringLiteral(", ...");
    }
    return text;
}

void show_import_report(const QString& path, const ImportReport& report) {
    if (!report.empty()) msg_box(report.message(path));
}
