/*
 * Checks how the windows' settings are read, limited and written back, for the SDS and the BCD
 * policy. VcSettings holds the options, while view alignment, window place, column widths and mini
 * view have functions of their own; they take the store as an argument, so a test can hand them
 * the program's store or one in memory. Values are kept as text under names built from the
 * policy's prefixes, in the window's section or the recorder's. The tests go from an empty store
 * through odd stored values to full round trips.
 */
#include "vc/log/vc_settings.h"

#include <gtest/gtest.h>

#include <QSettings>

#include "platform/settings_backend.h"
#include "support/memory_settings.h"
#include "support/test_env.h"
#include "support/test_sessions.h"
#include "vc/log/log_table.h"
#include "vc/log/mini_view_layout.h"

namespace {

// The policy chosen here supplies the sections and name prefixes, so one test body covers both
// windows.
class VcSettingsTest : public ZormTest, public ::testing::WithParamInterface<VcModel> {
  protected:
    const VcLogPolicy& policy() const {
        return GetParam() == VcModel::Sds ? VcLogPolicy::sds() : VcLogPolicy::bcd();
    }
    // The number alone does not identify a setting: opt(1) is the log path in the window's section
    // and the custom folder switch in the recorder's.
    QString opt(int n) const { return policy().option_prefix + QString::number(n); }
};

TEST_P(VcSettingsTest, FirstUse) {
    VcSettings s;
    s.init_settings(policy(), "/data", settings_store());
    // Nothing has been stored yet, so these are the defaults of a first start, with the log file
    // placed in the data folder.
    EXPECT_EQ(s.extra, ExtraInfoChoices{});
    EXPECT_FALSE(s.folders.use_custom_path);
    EXPECT_EQ(s.folders.custom_path, "");
    EXPECT_FALSE(s.auto_start);
    EXPECT_FALSE(s.folders.per_system || s.folders.per_day || s.folders.per_hour);
    EXPECT_FALSE(s.xml_support);
    EXPECT_FALSE(s.log_to_file);
    EXPECT_EQ(s.log_path, "/data/log.csv");
    // A missing choice gives Avoid, whereas three stored "False" values give Off, as the next test
    // shows.
    EXPECT_EQ(s.quick, QuickLog::Avoid);
    EXPECT_TRUE(s.log_subtones);
    EXPECT_TRUE(s.auto_hide);
    EXPECT_EQ(s.volume_index, 0);
    EXPECT_EQ(s.squelch_index, 0);
    EXPECT_TRUE(s.mini_view);
    EXPECT_EQ(s.resume_delay_index, 0);
    EXPECT_FALSE(s.use_gps_port);
    EXPECT_EQ(restore_view_alignment(policy(), settings_store()), 0);
}

TEST_P(VcSettingsTest, StoredValues) {
    const QString sec = policy().section;
    // The three values have to be stored as "False" to get Off; leaving them out would fall back
    // to the default.
    save_setting(opt(11), "False", sec);
    save_setting(opt(12), "False", sec);
    save_setting(opt(13), "False", sec);
    VcSettings off;
    off.init_settings(policy(), "/data", settings_store());
    EXPECT_EQ(off.quick, QuickLog::Off);

    save_setting(opt(11), "True", sec);
    // Option 11 alone means Resume; with option 12 also true it becomes ResumeAfter.
    save_setting(opt(12), "True", sec);
    // Readable as a number but beyond the end of the list, so nothing is selected and the index is
    // -1. Text that is no number gives 0 instead, as the last part of this test checks.
    save_setting(opt(19), "11", sec);
    save_setting(opt(20), "1", sec);
    save_setting(opt(10), "1", sec);
    // Option 10 asks for logging to a file, but without a path there is nothing to write to, so
    // log_to_file must come back false.
    save_setting(opt(1), "", sec);
    save_setting(opt(14), "abc", sec);  // not a number: the box stays as created
    save_setting(opt(16), "25", sec);
    // Stored in the recorder's section; in the window's section the same name would be another
    // setting.
    save_setting(opt(3), "1", policy().recorder_section);
    VcSettings s;
    s.init_settings(policy(), "/data", settings_store());
    EXPECT_EQ(s.quick, QuickLog::ResumeAfter);
    EXPECT_EQ(s.resume_delay_index, -1);
    // Option 20 is stored for both windows, but the BCD window leaves it unread.
    EXPECT_EQ(s.use_gps_port, GetParam() == VcModel::Sds);
    EXPECT_FALSE(s.log_to_file);  // an empty log path unticks it
    EXPECT_FALSE(s.log_subtones);
    EXPECT_EQ(s.volume_index, GetParam() == VcModel::Sds ? 25 : -1);  // the BCD list ends at 19
    EXPECT_TRUE(s.auto_start);

    save_setting(opt(19), "zz", sec);
    VcSettings t;
    t.init_settings(policy(), "/data", settings_store());
    EXPECT_EQ(t.resume_delay_index, 0);
}

TEST_P(VcSettingsTest, CloseAndLoadRoundTripInTheRawFile) {
    VcSettings s;
    // The comma is deliberate: QSettings reads an unquoted comma in an ini file as a list
    // separator, which would break the path.
    s.log_path = "/logs/hits, mine.csv";
    s.log_to_file = true;
    s.quick = QuickLog::Resume;
    s.log_subtones = false;
    s.auto_hide = true;
    s.volume_index = 7;
    s.squelch_index = 3;
    s.mini_view = false;
    s.resume_delay_index = 6;
    s.use_gps_port = true;
    // The first and last places matter here: index 18 exists in the file for the SDS window only.
    s.extra[0] = true;
    s.extra[18] = true;
    // In order: custom path in use, the path, per system, per day, per hour. The mixed values
    // would reveal two switches that were swapped.
    s.folders = {true, "/rec", true, false, true};
    s.auto_start = true;
    s.xml_support = true;
    s.save(policy(), settings_store());
    save_view_alignment(policy(), 1, settings_store());
    // After the policy come the window state, left, top, height and width; state 0 lets the place
    // be stored.
    save_window_place(policy(), 0, 300, 400, 9000, 12000, settings_store());

    // The file keeps lower-cased key paths, as the registry it stands in for ignores case.
    QSettings raw(tmp_path("settings/settings.ini"), QSettings::IniFormat);
    // Reads the file directly, past the functions under test, so the stored form itself can be
    // checked. Backslashes become slashes because QSettings separates groups that way.
    const auto raw_value = [&](const QString& section, const QString& name) {
        const QString key = settings_key_path(section).replace('\\', '/') + "/" + name;
        return raw.value(key.toLower()).toString();
    };
    const QString key = policy().section;
    const QString rkey = policy().recorder_section;
    // The stored text ends in an "x" that reading takes off again: "7x" in the file comes back as
    // 7.
    EXPECT_EQ(raw_value(key, opt(11)), "Truex");
    EXPECT_EQ(raw_value(key, opt(12)), "Falsex");
    EXPECT_EQ(raw_value(key, opt(16)), "7x");
    EXPECT_EQ(raw_value(key, opt(19)), "6x");
    EXPECT_EQ(raw_value(key, opt(1)), "/logs/hits, mine.csvx");
    EXPECT_EQ(raw_value(rkey, opt(1)), "1x");
    EXPECT_EQ(raw_value(rkey, opt(2)), "/recx");
    EXPECT_EQ(raw_value(key, policy().align_name), "1x");
    EXPECT_EQ(raw_value(key, policy().window_prefix + "width"), "12000x");
    // The BCD window writes neither this entry nor option 20, so the file must not hold them after
    // its save.
    EXPECT_EQ(!raw_value(key, "extralogs18").isEmpty(), GetParam() == VcModel::Sds);
    EXPECT_EQ(!raw_value(key, opt(20)).isEmpty(), GetParam() == VcModel::Sds);

    VcSettings back;
    back.init_settings(policy(), "/data", settings_store());
    EXPECT_EQ(back.log_path, s.log_path);
    EXPECT_EQ(back.log_to_file, s.log_to_file);
    EXPECT_EQ(back.quick, s.quick);
    EXPECT_EQ(back.log_subtones, s.log_subtones);
    EXPECT_EQ(back.auto_hide, s.auto_hide);
    EXPECT_EQ(back.volume_index, 7);
    EXPECT_EQ(back.squelch_index, 3);
    EXPECT_EQ(back.mini_view, s.mini_view);
    EXPECT_EQ(back.resume_delay_index, 6);
    EXPECT_EQ(back.folders.use_custom_path, true);
    EXPECT_EQ(back.folders.custom_path, "/rec");
    EXPECT_EQ(back.folders.per_system, true);
    EXPECT_EQ(back.folders.per_day, false);
    EXPECT_EQ(back.folders.per_hour, true);
    EXPECT_TRUE(back.auto_start);
    EXPECT_TRUE(back.xml_support);
    // The BCD window did not store these two, so they cannot be expected back there.
    if (GetParam() == VcModel::Sds) {
        EXPECT_TRUE(back.use_gps_port);
        EXPECT_EQ(back.extra, s.extra);
    }
    EXPECT_EQ(restore_view_alignment(policy(), settings_store()), 1);
    const VcWindowPlace place =
        restore_window_place(policy(), QSize(28800, 21600), settings_store());
    EXPECT_EQ(place.left, 300);
    EXPECT_EQ(place.top, 400);
    EXPECT_EQ(place.height, 9000);
    EXPECT_EQ(place.width, 12000);
}

TEST_P(VcSettingsTest, WindowPlaceClamps) {
    const QSize screen(28800, 21600);
    // With nothing stored, the window gets its default place and size rather than the lower
    // limits.
    const VcWindowPlace first = restore_window_place(policy(), screen, settings_store());
    EXPECT_EQ(first.left, 100);
    EXPECT_EQ(first.top, 100);
    EXPECT_EQ(first.height, 8955);
    EXPECT_EQ(first.width, 10890);
    struct Case {
        const char* left;
        const char* top;
        const char* height;
        const char* width;
        // No value means that the stored position is not used; height and width do always get a
        // number.
        std::optional<int> l, t;
        int h, w;
    };
    // A position must be above 0 and more than 500 short of the screen's edge: 28300 = 28800 - 500
    // is refused, 28299 is taken. Sizes are held between 2000 and the screen, so 1500 becomes 2000
    // and 40000 becomes 28800. Text that is no number counts as too small, while "1e3" is read as
    // 1000 and 9000.6 is rounded to 9001.
    const Case cases[] = {
        {"0", "-5", "1500", "40000", std::nullopt, std::nullopt, 2000, 28800},
        {"28300", "21100", "abc", "x1", std::nullopt, std::nullopt, 2000, 2000},
        {"28299", "21099", "30000", "2000", 28299, 21099, 21600, 2000},
        {"abc", "1e3", "9000.6", "", std::nullopt, 1000, 9001, 2000},
    };
    for (const Case& c : cases) {
        save_setting(policy().window_prefix + "left", c.left, policy().section);
        save_setting(policy().window_prefix + "top", c.top, policy().section);
        save_setting(policy().window_prefix + "height", c.height, policy().section);
        save_setting(policy().window_prefix + "width", c.width, policy().section);
        const VcWindowPlace p = restore_window_place(policy(), screen, settings_store());
        EXPECT_EQ(p.left, c.l) << c.left;
        EXPECT_EQ(p.top, c.t) << c.top;
        EXPECT_EQ(p.height, c.h) << c.height;
        EXPECT_EQ(p.width, c.w) << c.width;
    }
    // Closing minimised keeps the place of the last normal close.
    save_window_place(policy(), 1, 1, 2, 3, 4, settings_store());
    EXPECT_EQ(get_setting(policy().window_prefix + "state", "x", policy().section), "1");
    EXPECT_EQ(get_setting(policy().window_prefix + "left", "x", policy().section), "abc");
    // The alignment is held between 0 and 1: -3 gives 0, 7 gives 1, and text that is no number
    // gives 0.
    for (const char* stored : {"-3", "7", "abc"}) {
        save_setting(policy().align_name, stored, policy().section);
        EXPECT_EQ(restore_view_alignment(policy(), settings_store()),
                  QString(stored) == "7" ? 1 : 0)
            << stored;
    }
}

// Two stores: the program's holds the window's values, the one given holds none. What the
// window reads and writes is the given one's; the program's file keeps its bytes.
TEST_P(VcSettingsTest, OnlyTheStoreGivenIsReadAndWritten) {
    const QString sec = policy().section;
    // These values differ from the defaults, so a read from the wrong store would show up at once
    // in the checks below.
    save_setting(opt(1), "/program/log.csv", sec);
    save_setting(policy().align_name, "1", sec);
    save_setting(policy().window_prefix + "width", "15000", sec);
    save_setting(policy().width_prefix + "3", "2500", sec);
    // The bytes are taken before the other store is used, and compared at the end to show that
    // nothing was written here.
    const QByteArray program_file = read_bytes(settings_backend::file_path());
    ASSERT_FALSE(program_file.isEmpty());

    MemorySettings given;
    VcSettings s;
    s.init_settings(policy(), "/data", given);
    EXPECT_EQ(s.log_path, "/data/log.csv");
    EXPECT_EQ(restore_view_alignment(policy(), given), 0);
    EXPECT_EQ(restore_window_place(policy(), QSize(28800, 21600), given).width, 10890);
    EXPECT_EQ(log_column_widths(policy(), given), log_column_widths(policy(), MemorySettings()));
    // Reading must not write defaults back into the store.
    EXPECT_TRUE(given.values().isEmpty());

    s.log_path = "/given/log.csv";
    s.log_to_file = true;
    s.save(policy(), given);
    // The whole save goes through as a single batch and not as one for each value.
    EXPECT_EQ(given.batches_begun(), 1);
    save_view_alignment(policy(), 1, given);
    save_window_place(policy(), 0, 300, 400, 9000, 12000, given);
    std::array<int, 15> widths{};
    // One width for all 15 columns, different from the 2500 the program's store holds for column
    // 3.
    widths.fill(1100);
    save_log_column_widths(policy(), widths, given);
    save_mini_view(MiniViewPolicy::sds(), MiniViewSettings{10, 20, "2", true}, given);

    EXPECT_EQ(given.stored(opt(1), sec), "/given/log.csvx");
    EXPECT_EQ(given.stored(opt(10), sec), "1x");
    EXPECT_EQ(given.stored(policy().window_prefix + "width", sec), "12000x");
    EXPECT_EQ(given.stored(policy().width_prefix + "3", sec), "1100x");
    EXPECT_EQ(given.stored(MiniViewPolicy::sds().mode_name, kMiniViewSection), "2x");
    VcSettings back;
    back.init_settings(policy(), "/data", given);
    EXPECT_EQ(back.log_path, "/given/log.csv");
    EXPECT_TRUE(back.log_to_file);
    EXPECT_EQ(restore_view_alignment(policy(), given), 1);
    EXPECT_EQ(log_column_widths(policy(), given)[3], 1100);
    EXPECT_EQ(restore_mini_view(MiniViewPolicy::sds(), QSize(28800, 21600), given).mode, "2");

    // Equal bytes rule out even a rewrite with the same values in another order.
    EXPECT_EQ(read_bytes(settings_backend::file_path()), program_file);
    // Reading the program's store again shows that the work on the other store left no values
    // behind in memory either.
    VcSettings program;
    program.init_settings(policy(), "/data", settings_store());
    EXPECT_EQ(program.log_path, "/program/log.csv");
    EXPECT_EQ(log_column_widths(policy(), settings_store())[3], 2500);
}

// Both windows run the suite; where they differ, the tests ask GetParam().
INSTANTIATE_TEST_SUITE_P(BothWindows, VcSettingsTest,
                         ::testing::Values(VcModel::Sds, VcModel::Bcd));

}  // namespace
