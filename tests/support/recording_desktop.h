#pragma once
// Stand-ins for the desktop's sound player, URL opener and busy indicator that record what the
// program asked for, so tests neither play sounds nor open windows of other programs.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "platform/busy_indicator.h"
#include "platform/desktop_services.h"
#include "platform/sound_player.h"

// Installs itself as the program's sound player for its lifetime.
class RecordingSoundPlayer : public SoundPlayer {
  public:
    RecordingSoundPlayer();
    ~RecordingSoundPlayer() override;
    void play_wave_file(const QString& path) override;

    QStringList played;
};

// Installs itself as the program's URL opener for its lifetime.
class RecordingUrlOpener : public UrlOpener {
  public:
    RecordingUrlOpener();
    ~RecordingUrlOpener() override;
    bool open_url(const QUrl& url) override;

    QList<QUrl> opened;
    bool succeed = true;  // what open_url answers
    QList<bool> answers;  // what the next calls answer, in order, before succeed
};

// Installs itself as the program's busy indicator for its lifetime.
class RecordingBusyIndicator : public BusyIndicator {
  public:
    RecordingBusyIndicator();
    ~RecordingBusyIndicator() override;
    void begin() override;
    void end() override;

    int depth = 0;  // begins not yet ended
    int shown = 0;  // times it went from hidden to shown
};
