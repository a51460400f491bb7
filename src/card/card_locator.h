#pragma once
// Where the scanner's memory card may be: the mounted volumes in order, then a folder the user
// chose, probed last so that it wins. Tests install a locator of their own.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "card/card_reading.h"

class SettingsStore;

class CardLocator {
  public:
    virtual ~CardLocator() = default;
    // The volume roots to probe, in order.
    virtual QStringList volume_roots() const = 0;
};

// The mounted volumes that are valid and ready, sorted by root path, without the root file
// system (the system disk is never probed).
class MountedVolumes : public CardLocator {
  public:
    QStringList volume_roots() const override;
};

// What the card windows keep while the program runs: the composition root owns one, tests a
// session of their own.
struct CardSession {
    // The volume root chosen with "Choose Card Folder..." in this session; the settings keep it
    // for the next runs.
    QString chosen_root;
    // Where the volumes come from; the owner of the session keeps it alive. nullptr: the
    // mounted volumes.
    CardLocator* locator = nullptr;
    // The date and time of run and backup stamps; empty: the computer's clock.
    std::function<QDateTime()> clock;
    // The program holds a card's index lock (CardWriteLock): a write inside another, a card
    // window's or a list save's, takes it no second time.
    bool write_lock_held = false;
    // This program's File menu saves onto a card, for the card windows' question.
    FileMenuSaves file_menu_saves;
};

// The volume root chosen with "Choose Card Folder...": this session's, else the one an earlier
// run kept; "" when none was chosen.
QString chosen_card_root(const CardSession& session, const SettingsStore& settings);
// The session's locator's roots, then the chosen root when there is one and it is not among
// them. A root chosen in an earlier run of the program counts until another is chosen.
QStringList card_candidates(const CardSession& session, const SettingsStore& settings);
// The volume root a folder chosen with "Choose Card Folder..." stands for: the scanner's own
// folder ("BCDx36HP" or "UBCDx36", in any letter case) stands for the volume that holds it,
// any other folder for itself.
QString card_root_of_folder(const QString& folder);
// Takes root as the chosen one, for this session and the next runs.
void choose_card_root(CardSession& session, SettingsStore& settings, const QString& root);
// The time the card windows stamp their runs and backups with.
QDateTime card_now(const CardSession& session);
