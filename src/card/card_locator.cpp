#include "card/card_locator.h"

#include <QStorageInfo>
#include <algorithm>

#include "core/program.h"
#include "core/settings_store.h"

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

namespace {
const QString kChosenRootSetting = QStringLiteral("card_folder");
const QString kCardSection = QStringLiteral("card");
}  // namespace

QStringList card_candidates() {
    const CardState& state = program_state<CardState>();
    static const MountedVolumes mounted;
    QStringList roots = (state.locator ? state.locator : &mounted)->volume_roots();
    const QString chosen = state.chosen_root.isEmpty()
                               ? get_setting(kChosenRootSetting, QStringLiteral("x"), kCardSection)
                               : state.chosen_root;
    if (!chosen.isEmpty()) {
        roots.removeAll(chosen);
        roots << chosen;
    }
    return roots;
}

void choose_card_root(const QString& root) {
    program_state<CardState>().chosen_root = root;
    save_setting(kChosenRootSetting, root, kCardSection);
}

QDateTime card_now() {
    const CardState& state = program_state<CardState>();
    return state.clock ? state.clock() : QDateTime::currentDateTime();
}
