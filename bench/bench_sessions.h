#pragma once
// A benchmark's program is started as main starts it: sessions made for it and handed to what
// it installs. The measured steps reach those sessions by name through the functions below,
// as a test reaches its fixture's.

#include <memory>

#include "app/program_sessions.h"

inline std::unique_ptr<ProgramSessions>& bench_sessions_slot() {
    static std::unique_ptr<ProgramSessions> sessions;
    return sessions;
}

inline ProgramSessions& fresh_bench_program() {
    std::unique_ptr<ProgramSessions>& sessions = bench_sessions_slot();
    sessions = std::make_unique<ProgramSessions>();
    return *sessions;
}

// The sessions made last; made when none are.
inline ProgramSessions& bench_sessions() {
    if (!bench_sessions_slot()) return fresh_bench_program();
    return *bench_sessions_slot();
}
// The sessions made last, made when none are: for a benchmark that keeps what an earlier one
// of its program put into them.
inline void hold_bench_sessions() {
    if (!bench_sessions_slot()) fresh_bench_program();
}

inline ListSettings& list_settings() {
    return bench_sessions().list.settings;
}
inline StoreState& store() {
    return bench_sessions().list.store;
}
inline ListTables& list_tables() {
    return bench_sessions().list.lists;
}
inline ListFileState& list_files() {
    return bench_sessions().list.files;
}
inline ListDocument document() {
    return bench_sessions().list.document();
}
inline SettingsStore& settings_store() {
    return bench_sessions().settings;
}
inline ShellState& shell() {
    return bench_sessions().shell;
}
