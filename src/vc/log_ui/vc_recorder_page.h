#pragma once
// The "Recorder:" page of the virtual-control windows: the recorder's start, its folders and
// its lights, drawn from the window's recorder and settings; what the user asks of the
// recorder goes to the window by a signal.

#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class Recorder;
struct VcSettings;

class VcRecorderPage : public QWidget {
    Q_OBJECT
  public:
    explicit VcRecorderPage(QWidget* parent);

    // The caption and the lights as the recorder stands.
    void show_recorder(const Recorder& recorder);
    void show_settings(const VcSettings& settings);
    void take_settings(VcSettings& settings) const;
    void set_custom_path(const QString& folder);

    QPushButton* Command12 = nullptr;  // "Start Recorder" / "Stop Recorder"
    QCheckBox* Check9 = nullptr;       // "Auto Start Recording"
    QCheckBox* Check5 = nullptr;       // "Use Custom Path:"
    QLabel* Label12 = nullptr;         // the custom path
    QPushButton* Command9 = nullptr;   // "..." beside it
    QCheckBox* Check3 = nullptr;       // folders per system and department
    QCheckBox* Check7 = nullptr;       // folders per day
    QCheckBox* Check8 = nullptr;       // folders per hour
    QPushButton* command13 = nullptr;  // "Open Folder"
    QPlainTextEdit* Text9 = nullptr;   // the recorder's information
    QLabel* Label14 = nullptr;         // "", "RECORDING" or "NOAUDIO" (hidden)
    QLabel* pic_recena = nullptr;
    QLabel* pic_rec = nullptr;

  Q_SIGNALS:
    // start: the button offered to start the recorder (else to stop it).
    void record_requested(bool start);
    void auto_start_clicked(bool on);
    void folder_choice_requested();
    void open_folder_requested();
    // A folder option was ticked or cleared.
    void options_changed();
};
