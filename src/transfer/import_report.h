#pragma once
// What a reader of another program's file skipped or changed, gathered while it reads and
// told to the user once at the end: the file name, how many lines each reason touched and
// the first line numbers.

#include <QString>
#include <vector>

struct ImportReport {
    struct Entry {
        int line = 0;  // counted from 1; 0 = the file as a whole
        QString reason;
    };
    std::vector<Entry> entries;

    void add(int line, const QString& reason) { entries.push_back({line, reason}); }
    bool empty() const { return entries.empty(); }
    // How many entries give reason.
    int count(const QString& reason) const;
    // The line numbers of the entries, in the order met, whole-file entries left out.
    std::vector<int> lines() const;
    // The message for the file at path; "" when there is nothing to report.
    QString message(const QString& path) const;
};

// Shows the report's message when it has one.
void show_import_report(const QString& path, const ImportReport& report);
