#pragma once

#include "host/system/Subsystem.h"
#include "platform/core/Handle.h"
#include "platform/core/Time.h"
#include "platform/device/Audio.h"

#include <SDL_mixer.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace vorbela::host {

/// The sound device, with channels counted from 0. Sounds are decoded whole, so that any number can loop, and
/// without a gap. That takes longer than a frame, so orders are carried out in turn on a thread of their own.
class Mixer {
public:
    /// Null when there is no sound device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    void reserve(int channels);
    /// Decodes a sound ahead of its first use.
    void prepare(const std::filesystem::path& file);
    void play(const std::filesystem::path& file);
    void loop(const std::filesystem::path& file, int channel, Duration fadeIn);
    void stop(int channel, Duration fadeOut);
    void setVolume(int channel, float volume, Duration fade);
    void setPaused(bool paused);

private:
    /// A channel's volume, which glides: the library itself can only fade from and to silence.
    struct Fader {
        std::mutex mutex;
        float volume = 1;
        float target = 1;
        float stepPerSample = 1;

        static void apply(int channel, void* stream, int bytes, void* fader);
    };

    explicit Mixer(Subsystem subsystem);

    void post(std::function<void()> order);
    void run(const std::stop_token& stop);
    Mix_Chunk* decoded(const std::filesystem::path& file);

    Subsystem subsystem_;
    std::map<std::filesystem::path, Handle<Mix_Chunk, Mix_FreeChunk>> chunks_;
    std::array<Fader, Audio::CHANNEL_COUNT> faders_;

    std::mutex mutex_;
    std::deque<std::function<void()>> orders_;
    std::condition_variable_any ordered_;
    std::jthread thread_;
};

} // namespace vorbela::host
