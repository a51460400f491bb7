#pragma once
// Shows the progress of list-file operations in the main window.

#include <memory>

#include "listfiles/list_file_sink.h"

struct ShellSessions;

// The main window's sink, made when it is installed.
struct SinkState {
    std::unique_ptr<ListFileSink> sink;
};

// Installs the main window's sink; nothing is shown before.
void install_main_sink(const ShellSessions& s);
