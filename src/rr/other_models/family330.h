#pragma once
// What the trunked and the conventional system builders of the 330 family share.

#include <QString>
#include <utility>

#include "rr/other_models/import_context.h"

inline constexpr int kGroups330 = 20;

// The tree icons of a system by its type code (0 conventional).
std::pair<int, int> system_images330(int code);
// Groups 1 to 20 of a system back to "", 0, "", "0", "0".
void reset_groups330(OtherModelTables& t, int sys);
// The "QuickKey:" choice into the system's row of c's store; with the ten-key variants key
// "0" is 10.
void store_quick_key330(const ImportContext& c, int sys);
