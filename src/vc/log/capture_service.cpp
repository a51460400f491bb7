#include "vc/log/capture_service.h"

#include <QFile>

#include "core/program.h"
#include "platform/prompter.h"
#include "vc/log/vc_log_state.h"
#include "vc/log/wav_writer.h"

namespace {

struct CaptureState {
    CaptureFormat format;
    bool device_open = false;
};

CaptureState& capture_state() {
    return program_state<CaptureState>();
}

}  // namespace

CaptureFormat& capture_format() {
    return capture_state().format;
}

void open_capture_device() {
    capture_state().device_open = capture_source().open();
}

bool capture_possible() {
    return !vc_log_state().recording_disabled && capture_source().input_available();
}

bool begin_capture() {
    CaptureState& st = capture_state();
    open_capture_device();
    if (st.format.channels != 1 && st.format.channels != 2) st.format.channels = 1;
    if (st.device_open && capture_source().set_format(st.format) && capture_source().start())
        return true;
    vc_log_state().recording_disabled = true;
    return false;
}

void stop_capture() {
    if (!capture_source().stop()) msg_box(QStringLiteral("Stopping recording failed!"));
}

SaveCaptureResult save_capture(const QString& path) {
    // The file system refuses a path longer than PATH_MAX or a name longer than NAME_MAX.
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.size() >= 4096) return SaveCaptureResult::PathTooLong;
    for (const QByteArray& part : encoded.split('/'))
        if (part.size() > 255) return SaveCaptureResult::PathTooLong;
    return write_wav_file(path, capture_source().samples(), capture_state().format)
               ? SaveCaptureResult::Saved
               : SaveCaptureResult::Failed;
}
