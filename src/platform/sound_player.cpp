#include "platform/sound_player.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

class QtSoundPlayer final : public SoundPlayer {
  public:
    void play_wave_file(const QString& path) override {
        // Asking the backend for a file that is not there only fills the log with warnings.
        if (!QFileInfo(path).isFile()) return;
        // One effect for the program: a new alert cuts the one still playing, and the effect
        // must outlive this call because it plays on after it returns. It belongs to the
        // application so that it goes before the multimedia backend does.
        if (!effect_) effect_ = new QSoundEffect(QCoreApplication::instance());
        effect_->stop();
        effect_->setSource(QUrl::fromLocalFile(path));
        effect_->play();
    }

  private:
    QPointer<QSoundEffect> effect_;
};

SoundPlayer* installed = nullptr;

}  // namespace

SoundPlayer& sound_player() {
    static QtSoundPlayer qt_player;
    return installed ? *installed : qt_player;
}

void set_sound_player(SoundPlayer* p) {
    installed = p;
}
