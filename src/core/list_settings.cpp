/*
 * Records unsaved changes for the whole store and for single systems, skipping system numbers
 * outside the slot array.
 */
#include "core/list_settings.h"

void mark_current_system_changed(ListSettings& s) {
    s.unsaved_changes = 1;
    // Slot 0 is left alone here, since a current_system of 0 means none is selected.
    if (s.current_system > 0 && s.current_system < ListSettings::kSystemSlots)
        s.system_changed[size_t(s.current_system)] = -1;
}

void mark_systems_changed(ListSettings& s, const QList<int>& systems) {
    if (!systems.isEmpty()) s.unsaved_changes = 1;
    for (int sys : systems)
        if (sys >= 0 && sys < ListSettings::kSystemSlots) s.system_changed[size_t(sys)] = -1;
}
