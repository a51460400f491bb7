#pragma once
// The card window's choices kept between openings: program options 8 to 13 and 20, the ten
// start-up values of section "startup" and the include-drive values of section "scanner".

#include <QStringList>
#include <array>

class SettingsStore;

// The options the card window reads and writes, by their number in ListSettings::options.
namespace CardOption {
enum : int {
    GpsLocationControl = 8,  // shared with the options dialog
    FavoritesList = 9,
    QuickKeysAfterUpload = 10,
    QuickKeyPosition = 11,  // the chosen position of the quick-key box, in decimal
    OverwriteSameName = 12,
    ClearBrowser = 13,
    AdvancedLayout = 20,
};
}

struct PatrolSettings {
    bool location_control = false;
    bool favorites_list = true;
    bool quick_keys_after_upload = false;
    int quick_key_position = 0;  // 0 = "None"
    bool overwrite_same_name = true;
    bool clear_browser = false;
    // Check values of "Config 0" to "Config 9": 0 clear, 1 checked, 2 grey.
    std::array<int, 10> startup{};
    bool include_c = false;
    bool include_d = true;
    bool include_e = true;
};

// What the window takes when it loads, from the program's options and the settings;
// positions past last_quick_key_position stay 0.
PatrolSettings load_patrol_settings(const SettingsStore& settings, const QStringList& options,
                                    int last_quick_key_position);
// What the window keeps when it closes, in the program's options and the settings (option 20
// is left alone).
void store_patrol_settings(SettingsStore& settings, QStringList& options, const PatrolSettings& s);
