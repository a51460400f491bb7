#pragma once
// The web version check: the maker's status page holds lines of a key, "=" and a value; a
// newer "version" than ours is announced once. Any failure stays silent.

#include <QByteArray>
#include <QString>
#include <optional>

struct ShellState;

// The value of "version" in a status page, or nullopt when the page holds none.
std::optional<QString> parse_version_page(const QByteArray& body);
// True when candidate ("2.7 - Build 1") is newer than current ("2.6 - Build 1").
bool is_newer_version(const QString& candidate, const QString& current);
// Fetches the page at the configured address and shows the message when a newer version is
// out. An empty address, or one that is neither https nor on this machine, checks nothing.
void check_for_new_version(const ShellState& s);
