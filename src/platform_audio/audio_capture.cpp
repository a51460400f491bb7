/*
 * Records 16-bit PCM from the desktop's default input into a byte array in memory, by letting a
 * QAudioSource write into a QBuffer over that array. A capture goes through open, set_format,
 * start and stop in that order, and the samples stay readable until the next open or start clears
 * them. Callers reach the source through one accessor, which prefers an installed replacement.
 */
#include "platform_audio/audio_capture.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QBuffer>
#include <QMediaDevices>
#include <memory>

namespace {

class QtCaptureSource final : public CaptureSource {
  public:
    bool input_available() const override { return !QMediaDevices::audioInputs().isEmpty(); }
    bool open() override {
        // The source goes first because it writes into the buffer closed next.
        source_.reset();
        buffer_.close();
        data_.clear();
        device_ = QMediaDevices::defaultAudioInput();
        return !device_.isNull();
    }
    bool set_format(const CaptureFormat& format) override {
        format_ok_ = false;
        if (device_.isNull() || format.bits != 16) return false;
        format_.setSampleRate(format.rate);
        format_.setChannelCount(format.channels);
        format_.setSampleFormat(QAudioFormat::Int16);
        format_ok_ = device_.isFormatSupported(format_);
        return format_ok_;
    }
    bool start() override {
        if (device_.isNull() || !format_ok_) return false;
        data_.clear();
        // QBuffer refuses a new array while it is open, so it is closed before setBuffer.
        buffer_.close();
        buffer_.setBuffer(&data_);
        if (!buffer_.open(QIODevice::WriteOnly)) return false;
        source_ = std::make_unique<QAudioSource>(device_, format_);
        source_->start(&buffer_);
        return source_->error() == QAudio::NoError;
    }
    bool stop() override {
        if (!source_) return false;
        source_->stop();
        source_.reset();
        buffer_.close();
        return true;
    }
    QByteArray samples() const override { return data_; }

  private:
    QAudioDevice device_;
    QAudioFormat format_;
    bool format_ok_ = false;
    QByteArray data_;
    QBuffer buffer_;
    // Declared last so that it is destroyed first, while the buffer it writes to still exists.
    std::unique_ptr<QAudioSource> source_;
};

CaptureSource* installed = nullptr;

}  // namespace

CaptureSource& capture_source() {
    if (installed) return *installed;
    static QtCaptureSource qt_source;
    return qt_source;
}

void set_capture_source(CaptureSource* s) {
    installed = s;
}
