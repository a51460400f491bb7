/*
 * Keeps the one Program behind a pointer; reset_program destroys the old one, so references from
 * program() must not outlive it.
 */
#include "core_ui/program.h"

#include <QtGlobal>
#include <memory>

namespace {
std::unique_ptr<Program> g_program = std::make_unique<Program>();
}

Program& program() {
    return *g_program;
}

void reset_program() {
    g_program = std::make_unique<Program>();
}

void no_session_held(const char* type_name) {
    qFatal("no %s is held: install_program (or the test fixture) gives the sessions", type_name);
}
