/*
 * Holds the one Program object and marks changes in it. The overloads without a Program pass the
 * global one on, so both forms follow one rule.
 */
#include "core/program.h"

#include <memory>

namespace {
std::unique_ptr<Program> g_program = std::make_unique<Program>();
}

Program& program() {
    return *g_program;
}

// The old object is destroyed here, so no reference from program() or program_state may be kept
// across this call.
void reset_program() {
    g_program = std::make_unique<Program>();
}

void mark_current_system_changed() {
    mark_current_system_changed(program());
}

void mark_current_system_changed(Program& p) {
    p.unsaved_changes = 1;
    if (p.current_system > 0 && p.current_system < Program::kSystemSlots)
        p.system_changed[p.current_system] = -1;
}

void mark_systems_changed(const QList<int>& systems) {
    mark_systems_changed(program(), systems);
}

void mark_systems_changed(Program& p, const QList<int>& systems) {
    if (!systems.isEmpty()) p.unsaved_changes = 1;
    for (int s : systems)
        if (s >= 0 && s < Program::kSystemSlots) p.system_changed[size_t(s)] = -1;
}
