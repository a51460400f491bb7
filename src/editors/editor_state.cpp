#include "editors/editor_state.h"

#include "core_ui/program.h"
#include "editors/editor_hooks.h"

EditorState& editor_state() {
    return program_state<EditorState>();
}

EditorHooks& editor_hooks() {
    return program_state<EditorHooks>();
}
