#pragma once
// The quick-key prefix of a name: "[", the letter of the name's kind ("S" system, "T" site,
// "D" department, "F" favorites list), a key of one or two digits, "]" and the blank after it
// when there is one. Names such as "[SW] Southwest Fire" or "[T] North" merely begin with a
// bracket; every command that puts a prefix on or takes one off goes by this one rule, so they
// keep their bracketed start.

#include <QChar>
#include <QString>

// True for a quick key that can stand in a prefix: one or two digits.
bool is_prefix_quick_key(const QString& key);

// The name without its leading prefix of that kind; any other name as it is.
QString without_qkey_prefix(const QString& name, QChar kind);

// The name carrying key's prefix of that kind in place of any it had, followed by separator
// (a blank or nothing, as each list writes its names). A key that cannot stand in a prefix
// ("None", "Off", "." or empty) leaves the name without one.
QString with_qkey_prefix(const QString& name, QChar kind, const QString& key,
                         const QString& separator);
