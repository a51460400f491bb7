/*
 * Moves the card window's choices between PatrolSettings and two stores: the numbered program
 * options and the settings sections. Loading gives each missing or unusable value a default, and
 * storing writes the forms that loading accepts.
 */
#include "card/patrol_settings.h"

#include "core/settings_store.h"
#include "listfiles/value_maps.h"
#include "platform/numbers.h"

namespace {

// Serves both as section name and as key prefix, giving "startup0" to "startup9".
const QString kStartup = QStringLiteral("startup");
const QString kScanner = QStringLiteral("scanner");

QString one_zero(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString include_name(char drive) {
    return QStringLiteral("include_drive_") + QChar::fromLatin1(drive);
}

}  // namespace

PatrolSettings load_patrol_settings(const SettingsStore& settings, const QStringList& o,
                                    int last_quick_key_position) {
    PatrolSettings s;
    // On unless the option is exactly "0", while the options below are on only for exactly "1". A
    // missing option therefore gives the struct's defaults.
    s.overwrite_same_name = o.value(CardOption::OverwriteSameName) != QStringLiteral("0");
    s.clear_browser = o.value(CardOption::ClearBrowser) == QStringLiteral("1");
    s.location_control = o.value(CardOption::GpsLocationControl) == QStringLiteral("1");
    s.favorites_list = true;
    s.quick_keys_after_upload = o.value(CardOption::QuickKeysAfterUpload) == QStringLiteral("1");
    for (int k = 0; k < 10; ++k) {
        const QString v =
            settings.get_setting(kStartup + QString::number(k), QStringLiteral("0x"), kStartup)
                .trimmed();
        // A check box holds 0, 1 or 2; anything else leaves it clear.
        s.startup[k] = is_digit_run(v, 1) && v.toInt() <= 2 ? v.toInt() : 0;
    }
    // Only the first character counts, so the fallbacks "0x" and "1x" mean off for c and on for d
    // and e.
    s.include_c =
        settings.get_setting(include_name('c'), QStringLiteral("0x"), kScanner).startsWith(u'1');
    s.include_d =
        settings.get_setting(include_name('d'), QStringLiteral("1x"), kScanner).startsWith(u'1');
    s.include_e =
        settings.get_setting(include_name('e'), QStringLiteral("1x"), kScanner).startsWith(u'1');
    const QString position = o.value(CardOption::QuickKeyPosition);
    if (!position.isEmpty()) {
        // Compared as long long before narrowing, so a large number is rejected instead of
        // wrapping into the range.
        const long long p = val_int(position);
        if (p >= 0 && p <= last_quick_key_position) s.quick_key_position = int(p);
    }
    return s;
}

// The list must already reach option 13: operator[] needs an existing entry, whereas loading uses
// value(), which accepts a short list.
void store_patrol_settings(SettingsStore& settings, QStringList& o, const PatrolSettings& s) {
    o[CardOption::GpsLocationControl] = one_zero(s.location_control);
    o[CardOption::FavoritesList] = one_zero(s.favorites_list);
    o[CardOption::QuickKeysAfterUpload] = one_zero(s.quick_keys_after_upload);
    for (int k = 0; k < 10; ++k)
        settings.save_setting(kStartup + QString::number(k), QString::number(s.startup[k]),
                              kStartup);
    o[CardOption::OverwriteSameName] = one_zero(s.overwrite_same_name);
    o[CardOption::ClearBrowser] = one_zero(s.clear_browser);
    settings.save_setting(include_name('c'), one_zero(s.include_c), kScanner);
    settings.save_setting(include_name('d'), one_zero(s.include_d), kScanner);
    settings.save_setting(include_name('e'), one_zero(s.include_e), kScanner);
    o[CardOption::QuickKeyPosition] = QString::number(s.quick_key_position);
}
