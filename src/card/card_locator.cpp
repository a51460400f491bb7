/*
 * Builds the ordered list of folders in which a card is looked for, and keeps the user's own
 * choice. That choice is held in the session, which is asked first, and in the settings, which
 * chosen_card_root falls back to when the session has none. The mounted volumes are queried anew
 * on each call, so a card put in later is found.
 */
#include "card/card_locator.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

#include "core/settings_store.h"

QStringList MountedVolumes::volume_roots() const {
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !v.isRoot()) roots << v.rootPath();
    std::sort(roots.begin(), roots.end());
    return roots;
}

namespace {
const QString kChosenRootSetting = QStringLiteral("card_folder");
const QString kCardSection = QStringLiteral("card");
}  // namespace

QString chosen_card_root(const CardSession& session, const SettingsStore& settings) {
    return session.chosen_root.isEmpty()
               ? settings.get_setting(kChosenRootSetting, QStringLiteral("x"), kCardSection)
               : session.chosen_root;
}

QStringList card_candidates(const CardSession& session, const SettingsStore& settings) {
    static const MountedVolumes mounted;
    QStringList roots = (session.locator ? session.locator : &mounted)->volume_roots();
    const QString chosen = chosen_card_root(session, settings);
    if (!chosen.isEmpty()) {
        // Removing first moves a chosen root that is also a mounted volume to the end: roots A, B,
        // C with B chosen give A, C, B.
        roots.removeAll(chosen);
        roots << chosen;
    }
    return roots;
}

QString card_root_of_folder(const QString& folder) {
    const QFileInfo chosen(folder);
    const bool scanner_folder =
        chosen.fileName().compare(QStringLiteral("BCDx36HP"), Qt::CaseInsensitive) == 0 ||
        chosen.fileName().compare(QStringLiteral("UBCDx36"), Qt::CaseInsensitive) == 0;
    // "/media/sd/BCDx36HP" gives its parent "/media/sd", while "/media/sd" gives itself.
    return scanner_folder ? chosen.absolutePath() : chosen.absoluteFilePath();
}

void choose_card_root(CardSession& session, SettingsStore& settings, const QString& root) {
    session.chosen_root = root;
    settings.save_setting(kChosenRootSetting, root, kCardSection);
}

QDateTime card_now(const CardSession& session) {
    return session.clock ? session.clock() : QDateTime::currentDateTime();
}
