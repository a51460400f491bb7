#include "browser/unsaved_marks.h"

#include "listfiles_ui/program_session.h"
#include "platform/node_tree.h"
#include "shell/shell_state.h"
#include "store/node_keys.h"

QColor unsaved_mark_colour() {
    return QColor(Qt::red);
}

QColor unsaved_mark_of(const TreeNode& node) {
    if (!node.key.startsWith(QLatin1String("SYS-"))) return {};
    const int system = key_system(node.key);
    if (system < 0 || system >= ListSettings::kSystemSlots) return {};
    return list_settings().system_changed[size_t(system)] == -1 ? unsaved_mark_colour() : QColor();
}

void install_unsaved_marks() {
    shell().TreeView2.set_fore_rule(unsaved_mark_of);
}
