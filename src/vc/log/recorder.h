#pragma once
// The recorder of a virtual-control window. While it is on, a capture runs all the time: one
// that ends without reception is dropped after 3.5 s and a new one begins, so when the scanner
// starts to receive, the capture already running becomes the recording and the first
// syllables are in the file. When reception ends the capture is saved as a WAV file named
// after the hit. Only one window's recorder of a session holds the sound input at a time.

#include <QDateTime>
#include <QString>
#include <array>
#include <functional>

#include "vc/log/log_inputs.h"
#include "vc/log/log_policy.h"
#include "vc/log/recording_paths.h"
#include "vc/log/vc_log_session.h"
#include "vc/log/vc_timer.h"

class Recorder {
  public:
    Recorder(const VcLogPolicy& policy, VcLogInputs& inputs, VcLogSession& session);
    ~Recorder();

    RecordingFolderOptions options;
    bool auto_start = false;    // Check9 "Auto Start Recording"
    QString recordings_folder;  // the shell's recordings folder

    // Command12: "Stop Recorder" while on.
    bool on() const { return on_; }
    QString Command12_caption() const {
        return on_ ? QStringLiteral("Stop Recorder") : QStringLiteral("Start Recorder");
    }
    // Label14: "", "RECORDING" or "NOAUDIO".
    const QString& Label14() const { return label14_; }
    bool pic_rec() const { return label14_ == u"RECORDING"; }
    bool pic_recena() const { return pic_recena_; }

    QString Text7;  // the recording's marker while one is in progress
    QString Text12 = QStringLiteral("Text12");
    QString Text13 = QStringLiteral("Text12");
    RecordingInfo recording_info;
    QString recording_path;
    // The file the last Save step wrote ("" when it wrote none).
    QString last_saved;

    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // The window's caption on a missing recording folder.
    std::function<void(const QString&)> set_caption;
    // Label14 changed (the indicators follow).
    std::function<void()> state_changed;

    VcTimer Timer11{10, true};
    VcTimer Timer12{3500};
    VcTimer Timer4a{100};
    VcTimer Timer5{100};
    VcTimer Timer6{1000};

    void Command12_Click();  // "Start Recorder" / "Stop Recorder"
    void Check9_Click();     // "Auto Start Recording"
    void cmdRecord_Click();  // starts a capture on the sound input
    void cmdSave_Click();    // stops the capture; while on, saves it as the hit's WAV file
    void Timer11_Timer();    // starts the next capture
    void Timer12_Timer();    // 3.5 s without reception: the capture is dropped
    void Timer4a_Timer();    // the 100 ms watch that makes a reception's capture the recording
    void Timer5_Timer();     // the reception ended: the recording is saved
    void Timer6_Timer();     // the auto start, a second after "Auto Start Recording"
    void advance(int ms);
    void stop_timers() { bank_.stop_all(); }
    // Off, with nothing left to drop, save or start: the ticks have nothing to do (the next
    // capture's tick returns at once while off).
    bool at_rest() const {
        return !on_ && !Timer12.running() && !Timer4a.running() && !Timer5.running() &&
               !Timer6.running();
    }

  private:
    void set_label14(const QString& text);
    // The recorder goes off; the capture in progress is kept as a file.
    void switch_off();

    const VcLogPolicy& policy_;
    VcLogInputs& in_;
    VcLogSession& session_;
    VcTimerBank bank_;
    bool on_ = false;
    bool pic_recena_ = false;
    QString label14_;
};

// The recorder page's information box Text9: nine lines, each ended by CR LF.
QString recorder_info_text();

// "Open Folder": the recordings folder's "audio", or the custom folder, shown by the desktop.
bool open_recordings_folder(const RecordingFolderOptions& options,
                            const QString& recordings_folder);
