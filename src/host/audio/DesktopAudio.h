#pragma once

#include "platform/data/Sandbox.h"
#include "platform/device/Audio.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace vorbela::host {

class Mixer;

/// Keeps track of sounds and channels, and is silent until it has a sound device.
class DesktopAudio final : public Audio {
public:
    explicit DesktopAudio(const Sandbox& sandbox);
    ~DesktopAudio() override;

    /// Hears the file of each sound that starts.
    std::function<void(const std::string&)> onPlay = [](const std::string&) {};

    /// Without one it stays silent.
    void openDevice();
    void setPaused(bool paused);

    std::optional<Sound> loadSound(const std::string& file) override;
    std::optional<Sound> loadStream(const std::string& file) override;
    void reserveChannels(int count) override;
    void play(Sound sound) override;
    void loop(Sound sound, int channel, Duration fadeIn) override;
    void stop(int channel, Duration fadeOut) override;
    void setVolume(int channel, float volume, Duration fade) override;
    bool isPlaying(int channel) const override { return looping_.contains(channel); }

private:
    const std::string& fileOf(Sound sound) const { return files_[static_cast<std::size_t>(sound)]; }
    std::filesystem::path pathOf(Sound sound) const { return *sandbox_.pathOf({fileOf(sound)}); }

    const Sandbox& sandbox_;
    std::vector<std::string> files_;
    std::set<int> looping_;
    std::unique_ptr<Mixer> mixer_;
};

} // namespace vorbela::host
