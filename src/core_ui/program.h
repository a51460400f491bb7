#pragma once
// The program-wide values every window reaches. There is one Program object; the main window
// fills it at start-up and owns its life. Nothing else in the program keeps mutable globals.
// The values the model reads and changes are the list session's (core/list_settings.h), which
// the program holds among its parts. It lives in a ui library: a model library is given the
// session it works on, and one that reached for the program would not link.

#include <QPointer>
#include <memory>
#include <typeindex>
#include <unordered_map>

class QWidget;

struct Program {
    // The state each subsystem keeps program-wide, in a type of its own folder (see
    // program_state); created on first use and dropped with the Program.
    std::unordered_map<std::type_index, std::shared_ptr<void>> parts;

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

// The program-wide state of one subsystem, T being a type of that subsystem's folder.
template <typename T>
T& program_state() {
    auto& slot = program().parts[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}
