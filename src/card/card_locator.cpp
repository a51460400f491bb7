#include "card/card_locator.h"

#include <QStorageInfo>
#include <algorithm>

#include "core/program.h"

QStringList MountedVolumes::volume_roots() const {
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !v.isRoot()) roots << v.rootPath();
    std::sort(roots.begin(), roots.end());
    return roots;
}

void set_card_locator(CardLocator* locator) {
    program_state<CardState>().locator = locator;
}

QStringList card_candidates() {
    const CardState& state = program_state<CardState>();
    static const MountedVolumes mounted;
    QStringList roots = (state.locator ? state.locator : &mounted)->volume_roots();
    if (!state.chosen_root.isEmpty()) {
        roots.removeAll(state.chosen_root);
        roots << state.chosen_root;
    }
    return roots;
}

QDateTime card_now() {
    const CardState& state = program_state<CardState>();
    return state.clock ? state.clock() : QDateTime::currentDateTime();
}
