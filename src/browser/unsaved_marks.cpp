/*
 * Colours a system node by its changed flag, where -1 means changed.
 */
#include "browser/unsaved_marks.h"

#include "core/list_settings.h"
#include "platform/node_tree.h"
#include "shell/shell_state.h"
#include "store/node_keys.h"

QColor unsaved_mark_colour() {
    return QColor(Qt::red);
}

QColor unsaved_mark_of(const ListSettings& settings, const TreeNode& node) {
    if (!node.key.startsWith(QLatin1String("SYS-"))) return {};
    const int system = key_system(node.key);
    // Checked before the cast, since a negative number would become a huge index.
    if (system < 0 || system >= ListSettings::kSystemSlots) return {};
    return settings.system_changed[size_t(system)] == -1 ? unsaved_mark_colour() : QColor();
}

void install_unsaved_marks(const ListSettings& settings, ShellState& shell) {
    // The rule holds settings by reference, so settings must outlive the tree's use of it.
    shell.TreeView2.set_fore_rule(
        [&settings](const TreeNode& node) { return unsaved_mark_of(settings, node); });
}
