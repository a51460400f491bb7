#include "core_ui/program.h"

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
