// Where a list read into a tree goes, taken from the document it is read for.

#include "core/list_settings.h"
#include "listfiles/list_apply.h"
#include "listfiles/list_document.h"
#include "store/store_state.h"

ListTargets list_targets(ListDocument doc, NodeTree& tree) {
    return {tree,
            doc.store.system_table,
            doc.lists,
            doc.files,
            doc.settings,
            doc.settings.max_groups,
            doc.settings.options.value(Option::LocationControl) == QStringLiteral("1")};
}
