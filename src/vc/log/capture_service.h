#pragma once
// The recorder's one contact with the sound input, shared by both windows: a fresh capture is
// opened, given its format, started, stopped and saved as a WAV file. The first refusal of the
// device, the format or the start disables recording for the rest of the run.

#include <QString>

#include "platform_audio/audio_capture.h"

// The capture format the windows set: 8000 samples per second, mono, 16 bits.
CaptureFormat& capture_format();

// Drops the last capture and readies the device; a missing device shows at the next step.
void open_capture_device();
// Whether a capture may be tried: the desktop has a sound input, and none was refused this run.
bool capture_possible();
// A fresh capture: the device emptied, given its format and started. False when the sound
// input refuses it, which disables recording for the rest of the run.
bool begin_capture();
// "Stopping recording failed!" when no capture was running.
void stop_capture();

enum class SaveCaptureResult { Saved, Failed, PathTooLong };
// Writes the last capture to path, aside and then put in place.
SaveCaptureResult save_capture(const QString& path);
