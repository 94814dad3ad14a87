#pragma once

#include "platform/core/Time.h"

#include <optional>
#include <string>

namespace vorbela {

/// Sound on channels 1 to 32. Without a sound device everything is silent, and nothing fails.
class Audio {
public:
    /// A loaded sound or an opened stream, valid for as long as this service.
    enum class Sound : int {};

    static constexpr int CHANNEL_COUNT = 32;

    virtual ~Audio() = default;

    /// A short sound from the resources; absent when the file is missing.
    virtual std::optional<Sound> loadSound(const std::string& file) = 0;
    /// A long one, which is not read before it plays.
    virtual std::optional<Sound> loadStream(const std::string& file) = 0;

    /// Keeps channels 1 to `count` for `loop`.
    virtual void reserveChannels(int count) = 0;
    /// Plays once, on any free channel that is not reserved.
    virtual void play(Sound sound) = 0;
    /// Plays for ever, rising from silence to the channel's volume. Replaces what the channel was playing.
    virtual void loop(Sound sound, int channel, Duration fadeIn) = 0;
    /// Fades to silence, then stops.
    virtual void stop(int channel, Duration fadeOut) = 0;
    /// Brings the channel's volume to a fraction from 0 to 1.
    virtual void setVolume(int channel, float volume, Duration fade) = 0;
    virtual bool isPlaying(int channel) const = 0;
};

} // namespace vorbela
