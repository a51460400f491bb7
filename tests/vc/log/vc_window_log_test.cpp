/*
 * Runs a window's log and recorder without the window, once under each of the two policies. The
 * tests feed inputs and activity reports, move the time with advance() and then look at the table,
 * the CSV log, the recordings and the grid file. A close writes the state back, and a second
 * object on the same folders shows what a later load finds.
 */
#include "vc/log/vc_window_log.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform_audio/audio_capture.h"
#include "support/test_env.h"
#include "support/test_sessions.h"

namespace {

using enum LogColumn;

// A sound input that always has 10 ms of silence more to give.
class SilentSource : public CaptureSource {
  public:
    bool input_available() const override { return true; }
    bool open() override {
        data_.clear();
        return true;
    }
    bool set_format(const CaptureFormat&) override { return true; }
    bool start() override {
        // The 16000 bytes are there as soon as the capture starts, so a recording has sound
        // although the tests let no real time pass.
        data_ = QByteArray(16000, '\0');
        running_ = true;
        return true;
    }
    bool stop() override {
        // A stop reports whether a capture was running, so a second stop in a row gives false.
        const bool was = running_;
        running_ = false;
        return was;
    }
    QByteArray samples() const override { return data_; }

  private:
    QByteArray data_;
    bool running_ = false;
};

class VcWindowLogTest : public ZormTest, public ::testing::WithParamInterface<VcModel> {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        set_capture_source(&source);
        for (const char* f : {"data", "work", "rec"}) QDir().mkpath(tmp_path(f));
        folders = {tmp_path("data"), tmp_path("work"), tmp_path("rec")};
    }
    void TearDown() override {
        // The source is a member of the fixture, so the global pointer to it has to be cleared
        // before the fixture goes.
        set_capture_source(nullptr);
        ZormTest::TearDown();
    }
    const VcLogPolicy& policy() const {
        return GetParam() == VcModel::Sds ? VcLogPolicy::sds() : VcLogPolicy::bcd();
    }
    SilentSource source;
    VcLogFolders folders;
    VcLogSession session;
};

TEST_P(VcWindowLogTest, AReceptionLogsAndRecordsAndTheCloseKeepsEverything) {
    save_setting(policy().option_prefix + "10", "1", policy().section);  // log to the file
    save_setting(policy().option_prefix + "13", "False", policy().section);
    {
        VcWindowLog s(policy(), folders, session);
        EXPECT_FALSE(s.load(settings_store()));
        EXPECT_EQ(s.logger.log_file_path, tmp_path("data/log.csv"));
        s.recorder.Command12_Click();
        s.advance(1000);
        s.inputs.ldat.frequency = "154.4300";
        s.inputs.ldat.system_name = "County";
        s.inputs.ldat.channel_name = "Fire";
        // Six reports over 3000 ms are one reception and must give one log line; the 1000 ms of
        // silence after them end it and save its recording.
        for (int t = 0; t < 3000; t += 500) {
            s.logger.activity_reported(true);
            s.advance(500);
        }
        for (int t = 0; t < 1000; t += 500) {
            s.logger.activity_reported(false);
            s.advance(500);
        }
        EXPECT_EQ(read_bytes(tmp_path("data/log.csv")).count("\r\n"), 1);
        EXPECT_EQ(s.table.cell(1, kType), "LOG");
        EXPECT_EQ(QDir(tmp_path("rec/audio")).entryList({"*.wav"}).size(), 1);
        s.close(log_column_widths(policy(), settings_store()), settings_store());
    }
    // The grid file has a line for each of the table's 1000 rows, used or empty.
    EXPECT_EQ(read_bytes(tmp_path("work/" + policy().grid_file_name)).count("\r\n"), 1000);
    VcWindowLog again(policy(), folders, session);
    again.load(settings_store());
    EXPECT_EQ(again.table.cell(1, kChannelTag), "Fire");
    EXPECT_TRUE(again.settings.log_to_file);
    EXPECT_EQ(again.settings.quick, QuickLog::Off);
}

TEST_P(VcWindowLogTest, ClosingWhileRecordingKeepsTheRecordingAndAutoStartComesBack) {
    save_setting(policy().option_prefix + "3", "1", policy().recorder_section);
    VcWindowLog s(policy(), folders, session);
    // With the auto start option stored, load() returns true; without it, the test above gets
    // false.
    ASSERT_TRUE(s.load(settings_store()));
    s.recorder.Check9_Click();
    s.advance(1100);
    EXPECT_TRUE(s.recorder.on());
    // Busy is set directly here, with no activity report, and is enough to make the recorder
    // record.
    s.inputs.busy = true;
    s.inputs.ldat.system_name = "County";
    s.advance(500);
    EXPECT_EQ(s.recorder.Label14(), "RECORDING");
    s.close(log_column_widths(policy(), settings_store()), settings_store());
    EXPECT_FALSE(s.recorder.on());
    EXPECT_EQ(QDir(tmp_path("rec/audio")).entryList({"*.wav"}).size(), 1);
    EXPECT_FALSE(s.logger.Timer3.running());
    EXPECT_FALSE(s.recorder.Timer11.running());
}

INSTANTIATE_TEST_SUITE_P(BothWindows, VcWindowLogTest,
                         ::testing::Values(VcModel::Sds, VcModel::Bcd));

}  // namespace
