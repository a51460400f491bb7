#include "platform_audio/qt_sound_player.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "platform/sound_player.h"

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

}  // namespace

SoundPlayer& qt_sound_player() {
    static QtSoundPlayer player;
    return player;
}
