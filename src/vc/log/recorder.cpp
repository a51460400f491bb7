/*
 * Records receptions from the sound input into files, driven by five timers in bank_. While the
 * recorder is on, Timer4a watches the logger's inputs: a busy scanner with a system name starts a
 * recording, and the end of busy sets Timer5 going, which saves it. Timer11 and Timer12 keep a
 * capture running in between, ending and restarting it while nothing is received. Text7 marks a
 * recording under way, and recorder_owner in the shared session lets one window record at a time.
 */
#include "vc/log/recorder.h"

#include <QUrl>

#include "checks/text_cleaners.h"
#include "listfiles/hpd_writer.h"
#include "platform/desktop_services.h"
#include "platform/prompter.h"
#include "vc/log/capture_service.h"

Recorder::Recorder(const VcLogPolicy& policy, VcLogInputs& inputs, VcLogSession& session)
    : policy_(policy), in_(inputs), session_(session) {
    // The callbacks hold this object and the bank is given the timers' addresses, so a Recorder
    // must stay where it was made.
    bank_.add(&Timer11, [this] { Timer11_Timer(); });
    bank_.add(&Timer12, [this] { Timer12_Timer(); });
    bank_.add(&Timer4a, [this] { Timer4a_Timer(); });
    bank_.add(&Timer5, [this] { Timer5_Timer(); });
    bank_.add(&Timer6, [this] { Timer6_Timer(); });
}

Recorder::~Recorder() {
    // Without this the other window would still be refused after this one is gone. The name is
    // compared so that another owner is not cleared.
    if (on_ && session_.recorder_owner == policy_.section) session_.recorder_owner.clear();
}

void Recorder::advance(int ms) {
    bank_.advance(ms);
}

void Recorder::set_label14(const QString& text) {
    // Timer4a_Timer sets NOAUDIO again at every tick while recording is disabled; without this
    // check each tick would call state_changed.
    if (label14_ == text) return;
    label14_ = text;
    if (on_) pic_recena_ = label14_ != u"RECORDING";
    if (state_changed) state_changed();
}

namespace {

const char kNoSoundInput[] = "No recording audio device available, recording disabled";

}  // namespace

void Recorder::Command12_Click() {
    QString& owner = session_.recorder_owner;
    if (!on_) {
        // Both refusals come before anything is changed, so a refused click leaves the recorder
        // off and the owner as it was.
        if (!owner.isEmpty() && owner != policy_.section) {
            msg_box(QStringLiteral("The recorder is in use by the other virtual control window."));
            return;
        }
        // On, the recorder would show itself recording what it cannot capture: it stays off.
        if (!capture_possible(session_.capture)) {
            msg_box(QString::fromLatin1(kNoSoundInput));
            return;
        }
        owner = policy_.section;
        pic_recena_ = true;
        Timer4a.start();
        on_ = true;
        if (state_changed) state_changed();
        return;
    }
    switch_off();
}

void Recorder::switch_off() {
    // The watch only serves a recorder that is on: left running it would keep the window's log
    // clock awake ten times a second for nothing.
    Timer4a.stop();
    pic_recena_ = false;
    set_label14(QString());
    // on_ must still be true here, since cmdSave_Click writes no file for a recorder that is off.
    // Text7 is cleared after it because the save fills it.
    cmdSave_Click();
    // Timer11_Timer does not stop its timer while the recorder is off, so a later switch-on finds
    // it running and the capture begins at its next tick.
    Timer11.start();
    Text7.clear();
    on_ = false;
    if (session_.recorder_owner == policy_.section) session_.recorder_owner.clear();
    if (state_changed) state_changed();
}

void Recorder::Check9_Click() {
    if (auto_start) Timer6.start();
}

void Recorder::cmdRecord_Click() {
    // Two quiet ways out: recording was disabled before, or the capture has begun.
    if (session_.capture.recording_disabled || begin_capture(session_.capture)) return;
    // The sound input refused the capture, and recording is off for the run: so is the
    // recorder, which says so once.
    msg_box(QString::fromLatin1(kNoSoundInput));
    if (on_) switch_off();
}

void Recorder::cmdSave_Click() {
    last_saved.clear();
    if (session_.capture.recording_disabled) return;
    stop_capture();
    // Taken once, so that the file name and the folder come from the same moment even around
    // midnight.
    const QDateTime at = now();
    Text7 = QStringLiteral("audio_") + recording_info.talkgroup_id + u'_' +
            recording_info.frequency + u'_' + recording_info.channel_name;
    const QString name = recording_name(recording_info, at, policy_.removes_amp);
    const RecordingFolder folder = maak_paad(options, recordings_folder, Text12, Text13, at);
    if (folder.base_missing && set_caption)
        set_caption(QStringLiteral("Error, path does not exist."));
    recording_path = folder.path + u'/' + name + QStringLiteral(".wav");
    // A recorder that is off gets this far with its capture stopped and the names made, but no
    // file is written.
    if (!on_) return;
    Text7 = recording_path;
    SaveCaptureResult saved = SaveCaptureResult::Failed;
    QString target;
    if (!folder.path.isEmpty()) {
        target = unused_file_path(recording_path, UnusedNameStyle::Numbered);
        saved = save_capture(session_.capture, target);
    }
    // This and the reset of the hit's data are done whatever the save gave. Only a path that is
    // too long brings a message; another failure shows as an empty last_saved.
    open_capture_device(session_.capture);
    recording_info = {};
    if (saved == SaveCaptureResult::Saved) last_saved = target;
    if (saved == SaveCaptureResult::PathTooLong)
        msg_box(QStringLiteral(
            "Error saving file, file name+path too long, please change location of files."));
}

void Recorder::Timer11_Timer() {
    if (!on_) return;
    Timer11.stop();
    // Started before the capture: if that is refused and recording disabled, Timer12_Timer still
    // runs once and ends the cycle.
    Timer12.start();
    cmdRecord_Click();
}

void Recorder::Timer12_Timer() {
    Timer12.stop();
    // A disabled recorder's cycle ends here: there is no capture to stop.
    if (session_.capture.recording_disabled) return;
    // A recording under way is left alone; Timer5_Timer saves it and starts the cycle again.
    // Otherwise the capture is ended and Timer11 begins a new one, which limits the silence in
    // front of a reception.
    if (label14_ == u"RECORDING" && on_) return;
    stop_capture();
    Timer11.start();
}

void Recorder::Timer4a_Timer() {
    if (session_.capture.recording_disabled) {
        set_label14(QStringLiteral("NOAUDIO"));
        return;
    }
    // A scanner that is busy again before Timer5 fires stops it, so a short pause does not split a
    // recording.
    if (in_.busy)
        Timer5.stop();
    else
        Timer5.start();
    const auto& hf = in_.ldat;
    // An empty Text7 means that no recording has been named yet. The names are therefore taken
    // once, at the first tick with a system name, and stay those of the start even if the hit
    // fields change later.
    if (in_.busy && Text7.isEmpty() && !hf.system_name.isEmpty() && on_) {
        set_label14(QStringLiteral("RECORDING"));
        Text12 = make_safe_filename(hf.system_name);
        Text13 = make_safe_filename(hf.department_name);
        recording_info = {.talkgroup_id = hf.talkgroup_id,
                          .frequency = hf.frequency,
                          .system_name = hf.system_name,
                          .channel_name = hf.channel_name};
        // Talkgroup 1234 on 460.5 at 14:05:09 gives audio_1234_fr_460.5_14:05:09 before the
        // cleaning. The save puts the full path in its place.
        Text7 = make_safe_filename(QStringLiteral("audio_") + hf.talkgroup_id +
                                   QStringLiteral("_fr_") + hf.frequency + u'_' +
                                   now().time().toString(QStringLiteral("HH:mm:ss")));
    }
}

void Recorder::Timer5_Timer() {
    Timer5.stop();
    // No label means that no recording has been started since the last save.
    if (label14_.isEmpty() || !on_) return;
    cmdSave_Click();
    Timer11.start();
    set_label14(QString());
    // Comes after the save, which fills it: the empty text lets Timer4a_Timer name the next
    // reception.
    Text7.clear();
}

void Recorder::Timer6_Timer() {
    Timer6.stop();
    // Command12_Click toggles, so without the check a recorder switched on by hand during the wait
    // would be switched off.
    if (!on_) Command12_Click();
}

bool open_recordings_folder(const RecordingFolderOptions& options,
                            const QString& recordings_folder) {
    // fromLocalFile keeps characters such as # and % in a folder name from being read as URL
    // syntax.
    return url_opener().open_url(
        QUrl::fromLocalFile(recordings_open_folder(options, recordings_folder)));
}

QString recorder_info_text() {
    static const char* const kLines[] = {
        "Recorder info:",
        "Connect speaker out or headphone to the PC line input using a 1/8\" cable.",
        "Make sure Line input is enabled as recording source.",
        "You should hear audio thru your PC speakers.",
        "Set volume to 12 o'clock. ",
        "Changing volume on scanner effects recorded audio level.",
        "Line input is a light blue connector.",
        "Audio is stored under ~/Documents/My Scanner Recordings, unless Use Custom Path is on.",
        "Recorder uses the desktop's default sound input.",
    };
    QString text;
    for (const char* line : kLines) text += QLatin1String(line) + QStringLiteral("\r\n");
    return text;
}
