#pragma once
// What another program may do to a file that changes its node but not its bytes (its rights
// set again, a hard link made to it, its access time set), and one change of its bytes that
// keeps its length and modification time: what a comparison with a stamp must tell apart.

#include <QString>
#include <functional>
#include <vector>

struct FileNodeChange {
    const char* what;
    bool bytes_changed;  // only the last one: a write in place that hides itself
    std::function<void(const QString& path)> make;
};

const std::vector<FileNodeChange>& file_node_changes();
