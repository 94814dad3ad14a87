/*
 * Hands out sounds as indices into a list of files and passes playback to a mixer, if one was
 * opened. Without a mixer, plays and loops are still reported through `onPlay`, and looping
 * channels are still recorded.
 */
#include "host/audio/DesktopAudio.h"

#include "host/audio/Mixer.h"

#include <algorithm>

namespace vorbela::host {
namespace {

bool isChannel(int channel) {
    return channel >= 1 && channel <= Audio::CHANNEL_COUNT;
}

} // namespace

DesktopAudio::DesktopAudio(const Sandbox& sandbox) : sandbox_(sandbox) {}

DesktopAudio::~DesktopAudio() = default;

void DesktopAudio::openDevice() {
    mixer_ = Mixer::open();
}

void DesktopAudio::setPaused(bool paused) {
    if (mixer_) {
        mixer_->setPaused(paused);
    }
}

std::optional<Audio::Sound> DesktopAudio::loadSound(const std::string& file) {
    const auto sound = loadStream(file);
    // Registers the file first; only a sound meant for `loadSound` is also prepared in the mixer.
    if (sound && mixer_) {
        mixer_->prepare(pathOf(*sound));
    }
    return sound;
}

std::optional<Audio::Sound> DesktopAudio::loadStream(const std::string& file) {
    if (!sandbox_.exists({file})) {
        return std::nullopt;
    }
    // The same file always gets the same index: loading a, b and a again gives 0, 1 and 0.
    const auto index = std::ranges::find(files_, file) - files_.begin();
    if (index == std::ssize(files_)) {
        files_.push_back(file);
    }
    return static_cast<Sound>(index);
}

void DesktopAudio::reserveChannels(int count) {
    if (mixer_) {
        mixer_->reserve(count);
    }
}

void DesktopAudio::play(Sound sound) {
    onPlay(fileOf(sound));
    if (mixer_) {
        mixer_->play(pathOf(sound));
    }
}

void DesktopAudio::loop(Sound sound, int channel, Duration fadeIn) {
    if (!isChannel(channel)) {
        return;
    }
    onPlay(fileOf(sound));
    looping_.insert(channel);
    if (mixer_) {
        // Channels count from 1 here and from 0 in the mixer.
        mixer_->loop(pathOf(sound), channel - 1, fadeIn);
    }
}

void DesktopAudio::stop(int channel, Duration fadeOut) {
    looping_.erase(channel);
    if (mixer_ && isChannel(channel)) {
        mixer_->stop(channel - 1, fadeOut);
    }
}

void DesktopAudio::setVolume(int channel, float volume, Duration fade) {
    if (mixer_ && isChannel(channel)) {
        // A volume of 1.5 is taken as 1.
        mixer_->setVolume(channel - 1, std::clamp(volume, 0.F, 1.F), fade);
    }
}

} // namespace vorbela::host
