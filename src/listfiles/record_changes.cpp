/*
 * Flags the store unsaved, then marks each listed system the store still holds, clears the mark of
 * those it no longer holds, and sends the marked ones to the sink in one call.
 */
#include "listfiles/record_changes.h"

#include <vector>

#include "core/list_settings.h"
#include "listfiles/list_file_sink.h"
#include "store/node_keys.h"
#include "store/store_state.h"

void mark_records_changed(ListDocument doc, const QList<int>& systems) {
    ListSettings& p = doc.settings;
    p.unsaved_changes = 1;
    std::vector<int> marked;
    for (const int system : systems) {
        // A number outside the slots would index past system_changed.
        if (system < 0 || system >= ListSettings::kSystemSlots) continue;
        const bool present = doc.store.tv_data.contains(sys_key(system));
        p.system_changed[size_t(system)] = present ? -1 : 0;
        if (present) marked.push_back(system);
    }
    if (!marked.empty()) list_file_sink(doc.files).systems_changed(marked);
}
