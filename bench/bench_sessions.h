#pragma once
// A benchmark's program is started as main starts it: a fresh program state holding sessions
// made for it, so the accessors the measured code calls find the ones it was given.

#include <memory>

#include "app/program_sessions.h"
#include "core_ui/program.h"

inline ProgramSessions& fresh_bench_program() {
    static std::unique_ptr<ProgramSessions> sessions;
    reset_program();
    sessions = std::make_unique<ProgramSessions>();
    hold_program_sessions(*sessions);
    return *sessions;
}

// The sessions held now, made and held when none are: for a benchmark that keeps what an
// earlier one of its program put into them.
inline void hold_bench_sessions() {
    if (program().held.empty()) fresh_bench_program();
}
