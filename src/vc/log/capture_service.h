#pragma once
// The recorder's one contact with the sound input, shared by both windows: a fresh capture is
// opened, given its format, started, stopped and saved as a WAV file. The first refusal of the
// format or of the start disables recording for the rest of the run; the messages say so.

#include <QString>

#include "platform_audio/audio_capture.h"

// The capture format the windows set: 8000 samples per second, mono, 16 bits.
CaptureFormat& capture_format();

// Drops the last capture and readies the device; a missing device shows at the next step.
void open_capture_device();
// "Starting recording failed!" without a device; "No recording audio device available,
// recording disabled" when the format is refused, which disables recording.
void set_capture_format();
// "No Audio Recording Device Available.." when the capture cannot start; recording disabled.
void start_capture();
// "Stopping recording failed!" when no capture was running.
void stop_capture();

enum class SaveCaptureResult { Saved, Failed, PathTooLong };
// Writes the last capture to path, aside and then put in place.
SaveCaptureResult save_capture(const QString& path);
