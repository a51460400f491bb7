#pragma once
// A benchmark's program is started as main starts it: a fresh program state holding sessions
// made for it. The measured steps reach those sessions by name through the functions below,
// as a test reaches its fixture's.

#include <memory>

#include "app/program_sessions.h"
#include "core_ui/program.h"

inline std::unique_ptr<ProgramSessions>& bench_sessions_slot() {
    static std::unique_ptr<ProgramSessions> sessions;
    return sessions;
}

inline ProgramSessions& fresh_bench_program() {
    std::unique_ptr<ProgramSessions>& sessions = bench_sessions_slot();
    reset_program();
    sessions = std::make_unique<ProgramSessions>();
    hold_program_sessions(*sessions);
    return *sessions;
}

// The sessions made last; made when none are.
inline ProgramSessions& bench_sessions() {
    if (!bench_sessions_slot()) return fresh_bench_program();
    return *bench_sessions_slot();
}
// The sessions held now, made and held when none are: for a benchmark that keeps what an
// earlier one of its program put into them.
inline void hold_bench_sessions() {
    if (program().held.empty()) fresh_bench_program();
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
