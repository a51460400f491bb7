#pragma once
// What the card window's hidden commands do on the card: copying a prepared list file onto it
// and switching on every service type and quick key in the scanner's "profile.cfg".

#include <QString>
#include <QStringList>

#include "card/card_index.h"

// Copies source to target on the card: written aside, put in place in one step, the folder
// synced. A missing or unreadable source writes nothing.
CardWriteResult copy_card_file(const QString& source, const QString& target);

// "BCDx36HP/profile.cfg" of the volume that holds the card folder; "" without a card folder.
QString scanner_profile_path(const QString& card_folder);
// The profile's lines with every service type, custom service type and quick key on; every
// other line stays, empty lines are dropped.
QStringList profile_all_on_lines(const QStringList& lines);

struct ProfileRewrite {
    bool found = false;  // the profile could be read
    CardWriteResult write;
};
// Rewrites the profile at path in one step; a missing profile is left alone.
ProfileRewrite rewrite_scanner_profile(const QString& path);

// The service-search buttons of both card windows, "CB" to "Public Safety"; the last one has
// no prepared list.
inline constexpr int kServiceButtonCount = 9;
// Service-search lists take the numbers up to this one.
inline constexpr int kLastServiceNumber = 256;
QString service_button_caption(int index);
// The prepared list of a button below folder; "" for the button without one.
QString service_source_path(const QString& folder, int index);
