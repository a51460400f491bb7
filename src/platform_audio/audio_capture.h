#pragma once
// The sound input the recorder captures from: one capture at a time, opened empty, given its
// format, started and stopped, and then taken as raw PCM samples. The real source reads the
// desktop's default input through QAudioSource; tests install one that makes its own samples.

#include <QByteArray>

struct CaptureFormat {
    int rate = 8000;   // samples per second
    int channels = 1;  // 1 or 2
    int bits = 16;     // bits per sample (signed little-endian PCM)
};

class CaptureSource {
  public:
    virtual ~CaptureSource() = default;
    // Whether the desktop has a sound input to capture from at all.
    virtual bool input_available() const = 0;
    // Drops whatever was captured and makes the device ready; false when there is no input.
    virtual bool open() = 0;
    // False when the input refuses the format.
    virtual bool set_format(const CaptureFormat& format) = 0;
    // Begins capturing into an empty buffer; false when the capture cannot start.
    virtual bool start() = 0;
    // Ends the capture; false when none was running.
    virtual bool stop() = 0;
    // The samples of the last capture.
    virtual QByteArray samples() const = 0;
};

// The source in force. Without one installed, the QAudioSource one is used.
CaptureSource& capture_source();
// Installs s (not owned); nullptr returns to the QAudioSource one.
void set_capture_source(CaptureSource* s);
