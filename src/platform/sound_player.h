#pragma once
// Short sounds (the scanner's alert tones) played without waiting for them to end. The real
// player plays wave files through QSoundEffect; tests install one that records what would have
// played.

#include <QString>

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Starts the wave file and returns at once. A missing or unplayable file stays silent: no
    // fallback sound, no message.
    virtual void play_wave_file(const QString& path) = 0;
};

// The player in force. Without one installed, the QSoundEffect player is used.
SoundPlayer& sound_player();
// Installs p (not owned); nullptr returns to the QSoundEffect player.
void set_sound_player(SoundPlayer* p);
