#pragma once
// The one program-wide value left: the sessions of the ProgramSessions the composition root
// was given, by type, for the grid verbs that still look their sessions up instead of being
// given them (grid/grid_sessions.h, held_grid_sessions). Every other window, install and
// function takes what it reads. It lives in a ui library: a model library that reached for it
// would not link.

#include <typeindex>
#include <unordered_map>

struct Program {
    // The sessions of the ProgramSessions the composition root was given (app/
    // program_sessions.h), by type. Not owned: main, or a test, keeps them alive.
    std::unordered_map<std::type_index, void*> held;
};

Program& program();
// A fresh Program with every start-up default (tests start from it).
void reset_program();

// Makes s the one T every accessor of T returns, until the next reset_program.
template <typename T>
void hold_session(T& s) {
    program().held[std::type_index(typeid(T))] = &s;
}

[[noreturn]] void no_session_held(const char* type_name);

// The T the composition root holds. Its absence is a start-up fault, not a state to make up:
// a session made here would be one nobody gave the windows.
template <typename T>
T& held_session() {
    auto& held = program().held;
    const auto it = held.find(std::type_index(typeid(T)));
    if (it == held.end()) no_session_held(typeid(T).name());
    return *static_cast<T*>(it->second);
}
