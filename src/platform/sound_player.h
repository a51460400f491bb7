#pragma once
// Short sounds (the scanner's alert tones) played without waiting for them to end. The program
// installs the QSoundEffect player (platform_audio/qt_sound_player.h); tests install one that
// records what would have played.

#include <QString>

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Starts the wave file and returns at once. A missing or unplayable file stays silent: no
    // fallback sound, no message.
    virtual void play_wave_file(const QString& path) = 0;
};

// The player in force. Without one installed nothing is played.
SoundPlayer& sound_player();
// Installs p (not owned); nullptr removes it.
void set_sound_player(SoundPlayer* p);
