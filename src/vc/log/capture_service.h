#pragma once
// The recorder's one contact with the sound input, shared by both windows: a fresh capture is
// opened, given its format, started, stopped and saved as a WAV file. The first refusal of the
// device, the format or the start disables recording for the rest of the session.

#include <QString>

#include "platform_audio/audio_capture.h"

// What the windows' recorders share of the sound input.
struct CaptureSession {
    // The capture format the windows set: 8000 samples per second, mono, 16 bits.
    CaptureFormat format;
    bool device_open = false;
    // Set once the sound input refused the capture; never reset.
    bool recording_disabled = false;
};

// Drops the last capture and readies the device; a missing device shows at the next step.
void open_capture_device(CaptureSession& capture);
// Whether a capture may be tried: the desktop has a sound input, and none was refused in this
// session.
bool capture_possible(const CaptureSession& capture);
// A fresh capture: the device emptied, given its format and started. False when the sound
// input refuses it, which disables recording for the rest of the session.
bool begin_capture(CaptureSession& capture);
// "Stopping recording failed!" when no capture was running.
void stop_capture();

enum class SaveCaptureResult { Saved, Failed, PathTooLong };
// Writes the last capture to path in the session's format, aside and then put in place.
SaveCaptureResult save_capture(const CaptureSession& capture, const QString& path);
