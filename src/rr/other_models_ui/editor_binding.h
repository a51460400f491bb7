#pragma once
// The members this system's windows offer the other models' builders: the department
// editor's channel and talkgroup grids, and the grid engine's verbs. The values the builders
// read of the model come from the list settings and the shell's start-up values.

#include "rr/other_models/editor_members.h"
#include "rr/other_models/model_values.h"

struct GridSessions;
struct ListSettings;
struct ShellState;

// Registers what the department editor the shell of s has in use offers, the verbs working with
// the sessions s; nothing when it has none.
void bind_editor_members(EditorMembers& members, const GridSessions& s);
ModelValues current_model_values(const ListSettings& p, const ShellState& sh);
