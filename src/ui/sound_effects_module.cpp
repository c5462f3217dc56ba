// The sound module: Qt Multimedia's effects behind `sound_bank`. Only this file links Qt Multimedia, so the
// program starts without it and loads it with this module (qt_sound_player).

#include <QSoundEffect>
#include <QUrl>
#include <memory>
#include <vector>

#include "ui/sound_bank.h"

namespace quorvel {
namespace {

class effects_bank final : public sound_bank {
public:
    explicit effects_bank(std::size_t count) : effects_(count) {}

    void make(std::size_t index, const QUrl& source) override {
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(source);
        effects_.at(index) = std::move(effect);
    }
    bool made(std::size_t index) const override { return effects_.at(index) != nullptr; }
    void play(std::size_t index) override {
        QSoundEffect& effect = *effects_.at(index);
        effect.stop();
        effect.play();
    }
    void stop(std::size_t index) override { effects_.at(index)->stop(); }

private:
    std::vector<std::unique_ptr<QSoundEffect>> effects_;
};

} // namespace
} // namespace quorvel

extern "C" Q_DECL_EXPORT quorvel::sound_bank* quorvel_make_sound_bank(std::size_t count) {
    return new quorvel::effects_bank(count);
}
