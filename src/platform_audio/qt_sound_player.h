#pragma once
// The sound player that plays wave files through QSoundEffect; the program installs it at
// start-up (set_sound_player).

class SoundPlayer;

SoundPlayer& qt_sound_player();
