/*
 * Drives the recorder with a scripted sound input and a clock the test moves by hand, and checks
 * the bytes of the WAV writer. Tests change the recorder's inputs, let time pass with run(), then
 * look at the files, captions and messages that result. Because samples carry the time at which
 * they were taken, a saved file shows when its capture began. The session holds what recorders
 * share, so two on one session compete and two on separate sessions do not. The source is
 * installed globally, so the fixture must remove it before it goes away.
 */
#include "vc/log/recorder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "platform_audio/audio_capture.h"
#include "support/recording_desktop.h"
#include "support/test_env.h"
#include "vc/log/capture_service.h"
#include "vc/log/vc_log_session.h"
#include "vc/log/wav_writer.h"

namespace {

// A sound input whose samples count the milliseconds of the test's clock: sample n of the
// clock's time line holds n / 8 (mod 32768), so a file's first sample tells when its capture
// began.
class FakeSource : public CaptureSource {
  public:
    bool device = true;
    bool accepts_format = true;
    int opens = 0;
    long long clock_samples = 0;  // samples since the test began

    bool input_available() const override { return device; }
    bool open() override {
        ++opens;
        capturing_ = false;
        data_.clear();
        return device;
    }
    bool set_format(const CaptureFormat& f) override {
        // elapse() makes 8 samples of two bytes per millisecond, which is right for this format
        // alone: 8000 samples a second, mono, 16 bits.
        format_ok_ = device && accepts_format && f.rate == 8000 && f.channels == 1 && f.bits == 16;
        return format_ok_;
    }
    bool start() override {
        // Capturing needs a format that was accepted first, so a refused format shows up as a
        // failed start too.
        if (!format_ok_) return false;
        // Old samples go, so that the first sample of the buffer dates this capture and not an
        // earlier one.
        data_.clear();
        capturing_ = true;
        return true;
    }
    bool stop() override {
        // The result tells whether a capture was running. The samples stay in place, so they can
        // still be read after the stop.
        const bool was = capturing_;
        capturing_ = false;
        return was;
    }
    QByteArray samples() const override { return data_; }
    // ms of sound pass.
    void elapse(int ms) {
        // The sample clock moves on even while nothing is captured; otherwise a later capture
        // would carry too early a time. At 8000 samples a second a millisecond is 8 samples.
        for (int i = 0; i < ms * 8; ++i, ++clock_samples) {
            if (!capturing_) continue;
            char raw[2];
            // Sample 40000 holds 40000 / 8 = 5000, so it was taken 5 s into the test. The value
            // starts again from 0 after 32768 ms, so a test that reads it must stay shorter than
            // that.
            qToLittleEndian(qint16((clock_samples / 8) % 32768), raw);
            data_.append(raw, 2);
        }
    }

  private:
    bool capturing_ = false;
    bool format_ok_ = false;
    QByteArray data_;
};

// There is no range check here: the caller makes sure that four bytes exist from the offset on.
quint32 le32(const QByteArray& b, int at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 le16(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// 8000 samples of two bytes make 16000 bytes of sound, which follow a header of 44 bytes.
TEST(WavWriter, OneSecondOfAOneKilohertzTone) {
    QByteArray pcm;
    for (int i = 0; i < 8000; ++i) {
        const qint16 s = qint16(16000 * std::sin(2 * M_PI * 1000 * i / 8000.0));
        char raw[2];
        qToLittleEndian(s, raw);
        pcm.append(raw, 2);
    }
    const QByteArray b = wav_file_bytes(pcm, CaptureFormat{});
    ASSERT_EQ(b.size(), 44 + 16000);
    EXPECT_EQ(b.left(4), "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: 16044 - 8 = 16036, which is 36 +
    // 16000.
    EXPECT_EQ(le32(b, 4), 36u + 16000u);
    EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(le32(b, 16), 16u);
    EXPECT_EQ(le16(b, 20), 1u);      // PCM
    EXPECT_EQ(le16(b, 22), 1u);      // mono
    EXPECT_EQ(le32(b, 24), 8000u);   // samples per second
    // 8000 samples a second times one channel times two bytes.
    EXPECT_EQ(le32(b, 28), 16000u);  // bytes per second
    EXPECT_EQ(le16(b, 32), 2u);      // block alignment
    EXPECT_EQ(le16(b, 34), 16u);     // bits per sample
    EXPECT_EQ(b.mid(36, 4), "data");
    EXPECT_EQ(le32(b, 40), 16000u);
    EXPECT_EQ(b.mid(44), pcm);
    // An odd trailing byte is no sample.
    EXPECT_EQ(le32(wav_file_bytes(pcm + 'x', CaptureFormat{}), 40), 16000u);
}

// Each test runs once for either window's policy. A test sets the inputs, passes time with run()
// and reads the result from the recorder, the prompts or the audio folder. The recorder keeps
// working on the fixture's inputs and session, so a change to them is seen at a later step.
class RecorderTest : public ZormTest, public ::testing::WithParamInterface<VcModel> {
  protected:
    void SetUp() override {
        ZormTest::SetUp();
        // The global source now points into this fixture, so TearDown has to clear it before the
        // member is destroyed.
        set_capture_source(&source);
        rec.recordings_folder = tmp_path("rec");
        QDir().mkpath(rec.recordings_folder);
        // The recorder asks for the time when it needs it, so moving ms changes the time in later
        // file names. At ms 15000 the clock reads 14:03:42.
        rec.now = [this] { return QDateTime(QDate(2026, 5, 4), QTime(14, 3, 27)).addMSecs(ms); };
    }
    void TearDown() override {
        set_capture_source(nullptr);
        ZormTest::TearDown();
    }
    const VcLogPolicy& policy() const {
        return GetParam() == VcModel::Sds ? VcLogPolicy::sds() : VcLogPolicy::bcd();
    }
    // Time passes for the recorder and the sound input alike.
    void run(int duration) {
        // The sound goes first, so the recorder finds the samples of a step when it handles that
        // step. ms follows last, so within advance() the clock still shows the start of the step.
        // A duration that is no multiple of 10 is rounded up.
        for (int t = 0; t < duration; t += 10) {
            source.elapse(10);
            rec.advance(10);
            ms += 10;
        }
    }
    void hit(const QString& system = "Metro") {
        // Only the inputs change here; the recorder notices at a later advance(). busy stays set
        // until the test clears it, also across loops within one test.
        in.busy = true;
        in.ldat.talkgroup_id = "1234";
        in.ldat.frequency = "";
        in.ldat.system_name = system;
        in.ldat.department_name = "Fire";
        in.ldat.channel_name = "Dispatch";
    }
    QStringList wav_files() const {
        QStringList out;
        QDir dir(tmp_path("rec/audio"));
        // Sorting by name gives a fixed order, so that tests can compare the whole list.
        for (const QFileInfo& fi : dir.entryInfoList({"*.wav"}, QDir::Files, QDir::Name))
            out << fi.fileName();
        return out;
    }
    // The clock second at which the file's capture began.
    double first_sample_ms(const QString& name) const {
        const QByteArray b = read_bytes(tmp_path("rec/audio/") + name);
        // The first sample sits right after the 44 header bytes. A file with no more than one
        // sample gives -1, which fails the lower bound in the test that uses it.
        return b.size() > 46 ? le16(b, 44) : -1;
    }

    FakeSource source;
    VcLogInputs in;
    VcLogSession session;
    // Declared after the inputs and the session, since it is built from them and must be destroyed
    // before them.
    Recorder rec{policy(), in, session};
    // Wall clock offset for file names only. The recorder's timers count what advance() gives
    // them, so a test may turn ms back without disturbing them.
    int ms = 0;
};

TEST_P(RecorderTest, TenSecondReceptionGivesOneFileStartingBeforeDetection) {
    rec.Command12_Click();
    EXPECT_EQ(rec.Command12_caption(), "Stop Recorder");
    EXPECT_TRUE(rec.pic_recena());
    run(5000);  // waiting: captures dropped every 3.5 s
    EXPECT_TRUE(wav_files().isEmpty());
    hit();
    // The reception begins at ms 5000, after at least one waiting capture has been dropped.
    const int detected = ms;
    run(10000);
    EXPECT_EQ(rec.Label14(), "RECORDING");
    EXPECT_TRUE(rec.pic_rec());
    EXPECT_FALSE(rec.pic_recena());
    in.busy = false;
    // 300 ms is long enough for the end delay to run out and the file to be saved.
    run(300);
    EXPECT_EQ(rec.Label14(), "");
    const QStringList files = wav_files();
    ASSERT_EQ(files.size(), 1);
    // The name carries the time of saving, not of detection: 14:03:27 plus 5 s of waiting and 10 s
    // of reception gives 14:03:42. The empty frequency leaves no gap in the name.
    EXPECT_EQ(files[0], "audio_1234_Dispatch_140342.wav");
    const double start = first_sample_ms(files[0]);
    EXPECT_LE(start, detected);
    // A waiting capture is at most 3.5 s old, so the first sample must lie between 1500 and 5000
    // ms.
    EXPECT_GE(start, detected - 3500);
    const QByteArray b = read_bytes(tmp_path("rec/audio/") + files[0]);
    // One millisecond is 8 samples of two bytes, so 10 s take at least 160000 bytes.
    EXPECT_GE(le32(b, 40), 10000u * 16);  // the whole reception
    run(5000);
    // The captures that wait after the reception must not leave files of their own.
    EXPECT_EQ(wav_files().size(), 1);
}

TEST_P(RecorderTest, GapsShorterThanTheEndDelayGiveOneFile) {
    rec.Command12_Click();
    run(100);
    hit();
    run(2000);
    in.busy = false;
    // 50 ms is shorter than the end delay, so the recording goes on through the gap; the 300 ms at
    // the end are longer and close it.
    run(50);
    in.busy = true;
    run(2000);
    in.busy = false;
    run(300);
    EXPECT_EQ(wav_files().size(), 1);
}

TEST_P(RecorderTest, NoSystemNameNoFile) {
    rec.Command12_Click();
    hit("");
    // 8 s of activity outlast more than two waiting periods of 3.5 s, so a file made at a later
    // restart would be seen as well.
    run(8000);
    in.busy = false;
    run(4000);
    EXPECT_TRUE(wav_files().isEmpty());
}

TEST_P(RecorderTest, SwitchingOffKeepsTheCapture) {
    rec.Command12_Click();
    hit();
    run(2000);
    // Switching off saves at once: the file is there although no time passes between the click and
    // the check.
    rec.Command12_Click();
    EXPECT_EQ(rec.Command12_caption(), "Start Recorder");
    EXPECT_EQ(wav_files().size(), 1);
    // Switching off while waiting keeps the waiting capture, named with empty hit data.
    ms = 0;
    // With ms back at 0 and 1 s of waiting, the save falls at 14:03:28. The inputs still hold the
    // talkgroup and channel of the earlier hit, yet the name shows neither, since no reception was
    // detected in this round.
    rec.Command12_Click();
    in.busy = false;
    run(1000);
    rec.Command12_Click();
    EXPECT_TRUE(wav_files().contains("audio__140328.wav")) << wav_files().join(' ').toStdString();
}

// Switched off, waiting or recording, the recorder comes to rest: its 100 ms watch stops with
// it, and the capture left waiting is dropped at its 3.5 s.
TEST_P(RecorderTest, SwitchingOffStopsTheWatchAndComesToRest) {
    // Waiting has to come first, because hit() leaves busy set and the second round would
    // otherwise start out receiving.
    for (const bool receiving : {false, true}) {
        SCOPED_TRACE(receiving ? "switched off while recording" : "switched off while waiting");
        rec.Command12_Click();
        EXPECT_TRUE(rec.Timer4a.running());
        if (receiving) hit();
        run(1000);
        EXPECT_EQ(rec.Label14(), receiving ? "RECORDING" : "");
        rec.Command12_Click();
        EXPECT_FALSE(rec.Timer4a.running());
        // 3500 ms cover the whole life of a waiting capture, so nothing may be left running
        // afterwards.
        run(3500);
        EXPECT_TRUE(rec.at_rest());
        EXPECT_FALSE(rec.Timer4a.running());
    }
}

TEST_P(RecorderTest, TwoReceptionsInOneSecondBothStay) {
    rec.Command12_Click();
    for (int i = 0; i < 2; ++i) {
        hit();
        run(200);
        in.busy = false;
        run(300);
        // Each round takes 200 + 300 = 500 ms, so this puts the clock back to 14:03:27.0 and both
        // saves get the same time. The second file then needs the suffix _2 to keep the first from
        // being overwritten.
        ms -= 500;  // the same second
    }
    EXPECT_EQ(wav_files(),
              QStringList({"audio_1234_Dispatch_140327.wav", "audio_1234_Dispatch_140327_2.wav"}));
}

// Without a sound input, Start Recorder says so in one message and the recorder stays off: its
// button still reads "Start Recorder", nothing waits or records, and no file is made. Each
// further try says it once again.
TEST_P(RecorderTest, WithoutASoundInputOneMessageAndTheRecorderStaysOff) {
    const QStringList once = {"No recording audio device available, recording disabled"};
    source.device = false;
    rec.Command12_Click();
    EXPECT_EQ(prompts.messages(), once);
    EXPECT_FALSE(rec.on());
    EXPECT_EQ(rec.Command12_caption(), "Start Recorder");
    EXPECT_FALSE(rec.pic_recena());
    hit();
    run(10000);
    in.busy = false;
    run(1000);
    EXPECT_EQ(prompts.messages(), once);
    EXPECT_EQ(rec.Label14(), "");
    EXPECT_TRUE(rec.at_rest());
    // The missing input is found by asking for it, before an attempt to open it.
    EXPECT_EQ(source.opens, 0);
    EXPECT_TRUE(wav_files().isEmpty());
    rec.Command12_Click();
    EXPECT_EQ(prompts.messages().size(), 2);
    EXPECT_FALSE(rec.on());
    // A sound input plugged in later is used.
    source.device = true;
    // The missing input was not remembered as a lasting failure: the same recorder asks again at
    // each click and now switches on without a message.
    rec.Command12_Click();
    EXPECT_TRUE(rec.on());
    EXPECT_EQ(prompts.messages().size(), 2);
}

// A sound input that refuses the capture's format disables recording for the run: one message,
// and the recorder goes off again by itself; switched on later it stays off with the message.
TEST_P(RecorderTest, ARefusedCaptureSaysSoOnceAndSwitchesTheRecorderOff) {
    const QStringList once = {"No recording audio device available, recording disabled"};
    source.accepts_format = false;
    rec.Command12_Click();
    // The input is listed, so the click succeeds. The refusal comes to light only when a capture
    // is tried while time passes.
    EXPECT_TRUE(rec.on());
    run(5000);
    EXPECT_EQ(prompts.messages(), once);
    EXPECT_TRUE(session.capture.recording_disabled);
    EXPECT_FALSE(rec.on());
    EXPECT_EQ(rec.Command12_caption(), "Start Recorder");
    EXPECT_FALSE(rec.Timer4a.running());
    // Accepting the format again does not help: the session keeps recording_disabled, so the next
    // click gives a second message and leaves the recorder off.
    source.accepts_format = true;
    rec.Command12_Click();
    EXPECT_FALSE(rec.on());
    EXPECT_EQ(prompts.messages().size(), 2);
    EXPECT_TRUE(wav_files().isEmpty());
}

TEST_P(RecorderTest, TheOtherWindowIsRefusedWhileThisOneRecords) {
    const VcLogPolicy& other = GetParam() == VcModel::Sds ? VcLogPolicy::bcd() : VcLogPolicy::sds();
    VcLogInputs other_in;
    // Both recorders share the session but have inputs of their own, so what they compete for is
    // the session's ownership.
    Recorder second(other, other_in, session);
    rec.Command12_Click();
    second.Command12_Click();
    EXPECT_FALSE(second.on());
    EXPECT_EQ(prompts.messages(),
              QStringList{"The recorder is in use by the other virtual control window."});
    // Switching off gives up the ownership, and the other window can then take it.
    rec.Command12_Click();
    second.Command12_Click();
    EXPECT_TRUE(second.on());
}

// What one session's recorders share is theirs alone: another session's recorder is neither
// refused while this one records nor disabled by this one's refused capture.
TEST_P(RecorderTest, AnotherSessionsRecorderSharesNothingWithThisOne) {
    const VcLogPolicy& other = GetParam() == VcModel::Sds ? VcLogPolicy::bcd() : VcLogPolicy::sds();
    VcLogInputs other_in;
    VcLogSession other_session;
    Recorder second(other, other_in, other_session);
    rec.Command12_Click();
    second.Command12_Click();
    EXPECT_TRUE(rec.on());
    EXPECT_TRUE(second.on());
    // The owner is noted as the settings section of the window's policy; an empty text means that
    // no recorder is on.
    EXPECT_EQ(session.recorder_owner, policy().section);
    EXPECT_EQ(other_session.recorder_owner, other.section);
    // Both recorders use this one source, but run() advances rec alone, so only rec meets the
    // refusal.
    source.accepts_format = false;
    run(5000);
    const QStringList once = {"No recording audio device available, recording disabled"};
    EXPECT_EQ(prompts.messages(), once);
    EXPECT_TRUE(session.capture.recording_disabled);
    EXPECT_FALSE(rec.on());
    EXPECT_TRUE(session.recorder_owner.isEmpty());
    EXPECT_FALSE(other_session.capture.recording_disabled);
    EXPECT_TRUE(capture_possible(other_session.capture));
    // This must come before second gets its first step, or second would be refused as well and
    // disable its own session.
    source.accepts_format = true;
    const int opens = source.opens;
    second.advance(10);
    EXPECT_TRUE(second.on());
    // A higher count proves that second really opened the input and was not just still marked as
    // on.
    EXPECT_GT(source.opens, opens);
    EXPECT_FALSE(other_session.capture.recording_disabled);
    EXPECT_EQ(prompts.messages(), once);
}

TEST_P(RecorderTest, AutoStartSwitchesOnASecondLater) {
    rec.auto_start = true;
    rec.Check9_Click();
    // The two runs bracket the delay of one second: still off at 990 ms, on by 1010 ms.
    run(990);
    EXPECT_FALSE(rec.on());
    run(20);
    EXPECT_TRUE(rec.on());
    // A further click while the recorder is on must not turn it off when another second has
    // passed.
    rec.Check9_Click();
    run(1100);
    EXPECT_TRUE(rec.on());
}

TEST_P(RecorderTest, AFullDiskLeavesNoFileUnderTheFinalName) {
    rec.Command12_Click();
    hit();
    run(3000);
    EXPECT_EQ(rec.Label14(), "RECORDING");
    in.busy = false;
    {
        // The limit holds for this block only, which covers the moment of saving. 3 s of sound are
        // about 48000 bytes, far more than the 1000 allowed, so the write fails partway.
        FileSizeLimit limit(1000);
        run(300);
    }
    EXPECT_TRUE(wav_files().isEmpty());
    // A failed write goes without a message, unlike the path that is too long.
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_P(RecorderTest, MissingFolderSetsTheCaptionAndTooLongAPathIsReported) {
    QString caption;
    rec.set_caption = [&](const QString& c) { caption = c; };
    rec.options.use_custom_path = true;
    rec.options.custom_path = tmp_path("gone/away");
    rec.Command12_Click();
    hit();
    run(500);
    rec.Command12_Click();
    EXPECT_EQ(caption, "Error, path does not exist.");
    // A missing custom folder is reported in the caption and is not created, nor is its parent.
    EXPECT_FALSE(QFile::exists(tmp_path("gone")));

    // Folder names of 200 characters stay within the 255 bytes Linux allows for one name, while
    // the whole path grows to at least 4000. Adding "/audio" and a system folder of 200 characters
    // gives 4207 or more, past the limit of 4096.
    QString deep = tmp_path("d");
    while (deep.size() < 4000) deep += "/" + QString(200, u'x');
    QDir().mkpath(deep);
    rec.options.custom_path = deep;
    rec.options.per_system = true;  // a long system name takes the path past what Linux takes
    rec.Command12_Click();
    hit(QString(200, u's'));
    run(500);
    rec.Command12_Click();
    ASSERT_FALSE(prompts.messages().isEmpty());
    EXPECT_EQ(prompts.messages().last(),
              "Error saving file, file name+path too long, please change location of files.");
}

TEST_P(RecorderTest, OpenFolderHandsTheFolderToTheDesktop) {
    // It must exist before the folders are opened, since it collects the addresses that would go
    // to the desktop.
    RecordingUrlOpener desktop;
    EXPECT_TRUE(open_recordings_folder(rec.options, rec.recordings_folder));
    rec.options.use_custom_path = true;
    rec.options.custom_path = tmp_path("mine");
    open_recordings_folder(rec.options, rec.recordings_folder);
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_EQ(desktop.opened[0], QUrl::fromLocalFile(tmp_path("rec/audio")));
    // The custom folder is opened itself, without the "audio" level that the default folder gets.
    EXPECT_EQ(desktop.opened[1], QUrl::fromLocalFile(tmp_path("mine")));
}

TEST(RecorderInfo, NineLinesEachEndedByCrLf) {
    const QString text = recorder_info_text();
    // Together with the check of the ending, nine line ends mean nine lines with no unfinished one
    // after them.
    EXPECT_EQ(text.count("\r\n"), 9);
    EXPECT_TRUE(text.endsWith("Recorder uses the desktop's default sound input.\r\n"));
    EXPECT_TRUE(text.contains(
        "\r\nConnect speaker out or headphone to the PC line input using a 1/8\" cable.\r\n"));
    EXPECT_TRUE(text.contains("\r\nSet volume to 12 o'clock. \r\n"));
}

// Runs the suite with the policy of either window; a test that needs the other window picks it
// from GetParam().
INSTANTIATE_TEST_SUITE_P(BothWindows, RecorderTest, ::testing::Values(VcModel::Sds, VcModel::Bcd));

}  // namespace
