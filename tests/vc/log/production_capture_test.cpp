// The recorder over the real sound input. Where the desktop lists no audio input (a build
// machine), switching the recorder on gives one message and leaves it off; where one is
// listed, the test is skipped, since what it would capture is not the test's to know.

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include "platform_audio/audio_capture.h"
#include "support/test_env.h"
#include "vc/log/recorder.h"
#include "vc/log/wav_writer.h"

namespace {

class ProductionCaptureTest : public ZormTest {};

TEST_F(ProductionCaptureTest, NoAudioInputGivesOneMessageAndTheRecorderStaysOff) {
    set_capture_source(nullptr);
    if (capture_source().input_available()) GTEST_SKIP() << "this machine has a sound input";
    VcLogInputs in;
    VcLogSession session;
    Recorder rec(VcLogPolicy::sds(), in, session);
    rec.recordings_folder = tmp_path("rec");
    rec.Command12_Click();
    in.busy = true;
    in.ldat.system_name = "Metro";
    rec.advance(5000);
    in.busy = false;
    rec.advance(1000);
    EXPECT_EQ(prompts.messages(),
              QStringList({"No recording audio device available, recording disabled"}));
    EXPECT_EQ(rec.Command12_caption(), "Start Recorder");
    EXPECT_FALSE(rec.on());
    EXPECT_FALSE(QFile::exists(tmp_path("rec/audio")));
}

TEST_F(ProductionCaptureTest, AWrittenFileReadsBackAsEightKilohertzMonoSixteenBitPcm) {
    const QString path = tmp_path("tone.wav");
    ASSERT_TRUE(write_wav_file(path, QByteArray(16000, '\x01'), CaptureFormat{}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray h = f.read(44);
    ASSERT_EQ(h.size(), 44);
    EXPECT_EQ(h.left(4), "RIFF");
    EXPECT_EQ(h.mid(8, 4), "WAVE");
    EXPECT_EQ(qFromLittleEndian<quint16>(h.constData() + 20), 1);  // PCM
    EXPECT_EQ(qFromLittleEndian<quint16>(h.constData() + 22), 1);  // mono
    EXPECT_EQ(qFromLittleEndian<quint32>(h.constData() + 24), 8000u);
    EXPECT_EQ(qFromLittleEndian<quint16>(h.constData() + 34), 16);
    EXPECT_EQ(f.size(), 44 + 16000);
}

}  // namespace
