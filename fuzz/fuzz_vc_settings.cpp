// The virtual-control windows' settings: any bytes as the settings file, read by both windows'
// option restore, window place and alignment. Every list index stays inside its list or
// means no selection, the window place stays on the screen, and what is saved reads back the
// same.

#include <array>

#include "core/settings_store.h"
#include "fuzz_support.h"
#include "platform/settings_backend.h"
#include "vc/log/log_table.h"
#include "vc/log/vc_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SettingsRun run;
    settings_backend::set_file_path(input_file(QStringLiteral("settings.ini"), data, size));
    BackendSettingsStore store;
    const QSize screen(28800, 21600);
    const std::array<const VcLogPolicy*, 2> policies = {&VcLogPolicy::sds(), &VcLogPolicy::bcd()};
    std::array<VcSettings, 2> saved;
    {
        // Both windows' values reach the file in one sync, and are read back after it: a sync
        // writes the whole file, and one for each window was most of an input's time.
        const SettingsStore::Batch one_write(store);
        for (size_t i = 0; i < policies.size(); ++i) {
            const VcLogPolicy* policy = policies[i];
            VcSettings& s = saved[i];
            s.init_settings(*policy, QStringLiteral("/data"), store);
            FUZZ_CHECK(s.resume_delay_index >= -1 &&
                       s.resume_delay_index < resume_delay_items().size());
            FUZZ_CHECK(s.volume_index >= -1 && s.volume_index < policy->volume_items);
            FUZZ_CHECK(s.squelch_index >= -1 && s.squelch_index < 20);
            const VcWindowPlace place = restore_window_place(*policy, screen, store);
            FUZZ_CHECK(place.height >= 2000 && place.height <= screen.height());
            FUZZ_CHECK(place.width >= 2000 && place.width <= screen.width());
            FUZZ_CHECK(!place.left || (*place.left > 0 && *place.left < screen.width() - 500));
            FUZZ_CHECK(!place.top || (*place.top > 0 && *place.top < screen.height() - 500));
            const int align = restore_view_alignment(*policy, store);
            FUZZ_CHECK(align == 0 || align == 1);
            for (int w : log_column_widths(*policy, store)) FUZZ_CHECK(w >= 0 && w <= 10000);

            s.save(*policy, store);
        }
    }
    for (size_t i = 0; i < policies.size(); ++i) {
        const VcSettings& s = saved[i];
        VcSettings back;
        back.init_settings(*policies[i], QStringLiteral("/data"), store);
        FUZZ_CHECK(back.log_path == s.log_path && back.quick == s.quick &&
                   back.resume_delay_index == s.resume_delay_index &&
                   back.volume_index == s.volume_index && back.extra == s.extra &&
                   back.folders.custom_path == s.folders.custom_path);
    }
    // SettingsRun's end lets go of the settings file, and of what Qt keeps of it.
    return 0;
}
