#include "platform/sound_player.h"

namespace {

// Until the program installs its player there is nothing to play through.
class SilentPlayer final : public SoundPlayer {
  public:
    void play_wave_file(const QString&) override {}
};

SoundPlayer* installed = nullptr;

}  // namespace

SoundPlayer& sound_player() {
    static SilentPlayer silent;
    return installed ? *installed : silent;
}

void set_sound_player(SoundPlayer* p) {
    installed = p;
}
