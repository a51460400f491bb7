#pragma once
// A lower library calls up through hook slots that the composition root sets once at start-up.
// Each hooks struct lists its slots by name, so a test can tell that the program leaves none
// empty: a slot added to a struct goes into its slots() list beside it.

#include <vector>

struct HookSlot {
    const char* name;
    bool set;
};

// One entry of a slots() list: the member's name and whether it holds a function.
#define ZORM_HOOK_SLOT(member)               \
    HookSlot {                               \
#member, static_cast < bool>(member) \
    }
