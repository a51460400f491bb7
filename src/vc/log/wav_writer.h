#pragma once
// Recordings as WAV files: the 44-byte RIFF header of linear PCM, then the samples.

#include <QByteArray>
#include <QString>

#include "platform/text_file.h"
#include "platform_audio/audio_capture.h"

// The header and the samples; an odd trailing byte of a 16-bit capture is dropped.
QByteArray wav_file_bytes(const QByteArray& samples, const CaptureFormat& format);
// Written aside and put in place: a failed write (a full disk) leaves no file under path.
bool write_wav_file(const QString& path, const QByteArray& samples, const CaptureFormat& format,
                    FileWriteError* error = nullptr);
