/*
 * Plays sounds through SDL_mixer without making callers wait: each public call after `open` packs
 * its work into an order, and `run` carries the orders out one by one on the mixer's own thread.
 * The map of decoded sounds belongs to that thread until the destructor has joined it. A looping
 * channel has a second volume besides the library's: `setVolume` sets it and `Fader::apply` works
 * it into the samples on the audio thread, so a mutex guards each fader.
 */
#include "host/audio/Mixer.h"

#include <algorithm>
#include <span>

namespace vorbela::host {
namespace {

constexpr int SAMPLE_RATE = 44'100;
/// Every sound is mono, and a second channel would only double their memory.
constexpr int SPEAKERS = 1;
constexpr int BUFFER_FRAMES = 1024;
constexpr int ANY_CHANNEL = -1;
constexpr int ALL_CHANNELS = -1;
constexpr int FOREVER = -1;

int wholeMilliseconds(Duration span) {
    return static_cast<int>(span / 1ms);
}

void ignoreComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// ALSA writes a paragraph to the terminal when the machine has no sound card.
void hushAlsa(void* library) {
    using SetHandler = int (*)(decltype(&ignoreComplaint));
    if (void* const function = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<SetHandler>(function)(ignoreComplaint);
    }
}

} // namespace

std::unique_ptr<Mixer> Mixer::open() {
    // Held until the device is open, so that SDL meets the same loaded library, with the quiet
    // handler already in it.
    const Handle<void, SDL_UnloadObject> alsa(SDL_LoadObject("libasound.so.2"));
    hushAlsa(alsa.get());
    Subsystem subsystem(SDL_INIT_AUDIO);
    // With 0 for the allowed changes SDL converts to whatever the device wants, so the fader can
    // count on 16-bit mono samples at SAMPLE_RATE.
    if (!subsystem ||
        Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, SPEAKERS, BUFFER_FRAMES, nullptr, 0) != 0) {
        return nullptr;
    }
    Mix_AllocateChannels(Audio::CHANNEL_COUNT);
    return std::unique_ptr<Mixer>(new Mixer(std::move(subsystem)));
}

Mixer::Mixer(Subsystem subsystem)
    : subsystem_(std::move(subsystem)), thread_([this](const std::stop_token& stop) { run(stop); }) {}

// Once the thread is joined no order can run during the teardown; those still waiting are dropped.
// The chunks are freed here because the members would go only after the audio is closed.
Mixer::~Mixer() {
    thread_.request_stop();
    thread_.join();
    Mix_HaltChannel(ALL_CHANNELS);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::reserve(int channels) {
    post([channels] { Mix_ReserveChannels(channels); });
}

void Mixer::prepare(const std::filesystem::path& file) {
    post([this, file] { decoded(file); });
}

void Mixer::play(const std::filesystem::path& file) {
    post([this, file] { Mix_PlayChannel(ANY_CHANNEL, decoded(file), 0); });
}

void Mixer::loop(const std::filesystem::path& file, int channel, Duration fadeIn) {
    post([this, file, channel, fadeIn] {
        // Decoded before the halt, so that the old sound plays on meanwhile.
        Mix_Chunk* const chunk = decoded(file);
        Mix_HaltChannel(channel);
        if (chunk == nullptr) {
            return;
        }
        // A fade that was cut short leaves its level behind.
        Mix_Volume(channel, MIX_MAX_VOLUME);
        // Needed for each loop and only after the halt, since SDL_mixer drops a channel's effects
        // when its sound ends.
        Mix_RegisterEffect(channel, &Fader::apply, nullptr, &faders_[static_cast<std::size_t>(channel)]);
        if (fadeIn >= 1ms) {
            Mix_FadeInChannel(channel, chunk, FOREVER, wholeMilliseconds(fadeIn));
        } else {
            Mix_PlayChannel(channel, chunk, FOREVER);
        }
    });
}

void Mixer::stop(int channel, Duration fadeOut) {
    post([channel, fadeOut] {
        // The library refuses to fade what is silent, as a channel is at the start of its rise.
        if (fadeOut < 1ms || Mix_Volume(channel, -1) == 0) {
            Mix_HaltChannel(channel);
        } else {
            Mix_FadeOutChannel(channel, wholeMilliseconds(fadeOut));
        }
    });
}

// A fader moves only while its channel plays, so on a silent channel the volume jumps. A glide
// from 1 to 0.25 in 2 s takes 0.75 / 88,200 per sample, and a call in mid-glide starts from the
// level reached so far.
void Mixer::setVolume(int channel, float volume, Duration fade) {
    post([this, channel, volume, fade] {
        const bool glides = Mix_Playing(channel) != 0 && fade > 0us;
        Fader& fader = faders_[static_cast<std::size_t>(channel)];
        const std::scoped_lock lock(fader.mutex);
        fader.target = volume;
        if (glides) {
            fader.stepPerSample =
                std::abs(volume - fader.volume) / (toSeconds(fade) * SAMPLE_RATE * SPEAKERS);
        } else {
            fader.volume = volume;
        }
    });
}

void Mixer::setPaused(bool paused) {
    post([paused] { (paused ? Mix_Pause : Mix_Resume)(ALL_CHANNELS); });
}

void Mixer::Fader::apply(int /*channel*/, void* stream, int bytes, void* fader) {
    Fader& self = *static_cast<Fader*>(fader);
    const std::scoped_lock lock(self.mutex);
    for (Sint16& sample : std::span(static_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / 2)) {
        // The clamp keeps the last step from overshooting: from 0.5 to 0.6 by 0.04 goes 0.54,
        // 0.58, 0.6.
        self.volume += std::clamp(self.target - self.volume, -self.stepPerSample, self.stepPerSample);
        sample = static_cast<Sint16>(static_cast<float>(sample) * self.volume);
    }
}

void Mixer::post(std::function<void()> order) {
    const std::scoped_lock lock(mutex_);
    orders_.push_back(std::move(order));
    ordered_.notify_one();
}

void Mixer::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request the wait still returns true while orders are left, hence the second
    // check.
    while (ordered_.wait(lock, stop, [this] { return !orders_.empty(); }) && !stop.stop_requested()) {
        const auto order = std::move(orders_.front());
        orders_.pop_front();
        // Unlocked while the order works, so that `post` does not wait for a decode.
        lock.unlock();
        order();
        lock.lock();
    }
}

Mix_Chunk* Mixer::decoded(const std::filesystem::path& file) {
    // A file that cannot be decoded keeps its null entry and is not tried again.
    const auto [chunk, isNew] = chunks_.try_emplace(file);
    if (isNew) {
        chunk->second.reset(Mix_LoadWAV(file.c_str()));
    }
    return chunk->second.get();
}

} // namespace vorbela::host
