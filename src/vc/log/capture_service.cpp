/*
 * Opens, starts, stops and saves a sound recording through the shared capture source. A failure at
 * any step of begin_capture sets recording_disabled, after which capture_possible answers false.
 */
#include "vc/log/capture_service.h"

#include <QFile>

#include "platform/prompter.h"
#include "vc/log/wav_writer.h"

void open_capture_device(CaptureSession& capture) {
    capture.device_open = capture_source().open();
}

bool capture_possible(const CaptureSession& capture) {
    return !capture.recording_disabled && capture_source().input_available();
}

bool begin_capture(CaptureSession& capture) {
    open_capture_device(capture);
    CaptureFormat& format = capture.format;
    // Other channel counts become mono. The format is a reference into the session, so
    // save_capture later writes the file with the corrected count.
    if (format.channels != 1 && format.channels != 2) format.channels = 1;
    if (capture.device_open && capture_source().set_format(format) && capture_source().start())
        return true;
    capture.recording_disabled = true;
    return false;
}

void stop_capture() {
    if (!capture_source().stop()) msg_box(QStringLiteral("Stopping recording failed!"));
}

SaveCaptureResult save_capture(const CaptureSession& capture, const QString& path) {
    // The file system refuses a path longer than PATH_MAX or a name longer than NAME_MAX.
    const QByteArray encoded = QFile::encodeName(path);
    // Both limits count encoded bytes, not characters; 4096 includes the closing null, so 4095
    // bytes is the longest path tried.
    if (encoded.size() >= 4096) return SaveCaptureResult::PathTooLong;
    for (const QByteArray& part : encoded.split('/'))
        if (part.size() > 255) return SaveCaptureResult::PathTooLong;
    return write_wav_file(path, capture_source().samples(), capture.format)
               ? SaveCaptureResult::Saved
               : SaveCaptureResult::Failed;
}
