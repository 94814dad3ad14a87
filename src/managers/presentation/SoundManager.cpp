/*
 * Plays effects by event and music by channel, through one Audio. init loads the sounds, sets the
 * music channels apart and applies both volumes, so it has to run before anything can be heard.
 * Switching music, resuming and the preference all go through playMusic and stopMusic, which share
 * activeMusic_ and musicPlaying_.
 */
#include "managers/presentation/SoundManager.h"

#include "platform/device/System.h"

#include <array>

namespace vorbela {
namespace {

using Music = SoundManager::Music;

struct Stream {
    Music music;
    const char* file;
    float volumeFactor;
};

// The factor scales the player's volume for one music: at a volume of 0.5 the game's music plays
// at 0.5 * 0.4 = 0.2.
constexpr std::array STREAMS{Stream{Music::Menu, "sounds/menu.mp3", 1},
                             Stream{Music::Game, "sounds/clock_tick.mp3", 0.4F}};
constexpr std::array EFFECTS{std::pair{EVENT_BTNCLICK, "sounds/button.mp3"},
                             std::pair{EVENT_WRONGANSWER, "sounds/RispostaErrata.mp3"},
                             std::pair{EVENT_CORRECTANSWER, "sounds/RispostaEsatta1.mp3"},
                             std::pair{EVENT_HAPPYMOMENT, "sounds/SI2.mp3"}};
// The musics take channels 1 and 2, so effects have those from 3 up. A further music needs the
// next number in Music, or its channel falls among the effects.
constexpr int MUSIC_CHANNELS = STREAMS.size();

constexpr Duration SWITCH_FADE_OUT = 1s;
constexpr Duration SWITCH_FADE_IN = 3s;
constexpr Duration PREFERENCE_FADE = 100ms;
constexpr Duration VOLUME_FADE = 1s;
constexpr Duration RESUME_DELAY = 5s;

int channelOf(Music music) {
    return static_cast<int>(music);
}

} // namespace

SoundManager::SoundManager(Runtime& runtime, Audio& audio, SceneManager& scenes)
    : audio_(audio), scenes_(scenes), scope_(runtime) {}

void SoundManager::init() {
    for (const auto& [event, file] : EFFECTS) {
        effects_[event] = audio_.loadSound(file);
    }
    for (const Stream& stream : STREAMS) {
        streams_[stream.music] = audio_.loadStream(stream.file);
    }
    audio_.reserveChannels(MUSIC_CHANNELS);
    setSfxVolume(sfxVolume_);
    setMusicVolume(musicVolume_);
}

void SoundManager::playSoundEffect(SoundEvent event, std::optional<Duration> delay) {
    // An event without a file, such as EVENT_NULL, finds an empty entry here and stays silent.
    const auto sound = effects_[event];
    if (!soundFxOn || !sound) {
        return;
    }
    if (delay) {
        scope_.after(*delay, [this, sound] { audio_.play(*sound); });
    } else {
        audio_.play(*sound);
    }
}

void SoundManager::playMusic(Music music, Duration fadeIn) {
    musicPlaying_ = true;
    if (const auto stream = streams_[music]; stream && soundFxOn) {
        // The volume is set before the loop starts; on a channel that is still idle it takes hold
        // at once, without a fade.
        setMusicVolume(musicVolume_);
        audio_.loop(*stream, channelOf(music), fadeIn);
    }
}

void SoundManager::stopMusic(std::optional<Music> music, Duration fadeOut) {
    musicPlaying_ = false;
    // Stopping leaves activeMusic_ as it is, which is how a resume knows what to bring back.
    if (const int channel = channelOf(music.value_or(activeMusic_)); audio_.isPlaying(channel)) {
        audio_.stop(channel, fadeOut);
    }
}

void SoundManager::playSceneMusic() {
    if (const auto entry = sceneMusics.find(scenes_.currentName());
        !waitForEvent && entry != sceneMusics.end()) {
        entry->second();
    }
}

void SoundManager::enableAmbienceAndMusic(bool on) {
    musicOn = on;
    if (on) {
        playMusic(activeMusic_, PREFERENCE_FADE);
    } else {
        stopMusic(activeMusic_, PREFERENCE_FADE);
    }
}

void SoundManager::setMusicVolume(float volume) {
    musicVolume_ = volume;
    for (const Stream& stream : STREAMS) {
        const int channel = channelOf(stream.music);
        // Only a channel that is heard fades to its new volume.
        audio_.setVolume(channel, volume * stream.volumeFactor, audio_.isPlaying(channel) ? VOLUME_FADE : 0s);
    }
}

void SoundManager::setSfxVolume(float volume) {
    sfxVolume_ = volume;
    // Channels are numbered from 1, so the last one is included.
    for (int channel = MUSIC_CHANNELS + 1; channel <= Audio::CHANNEL_COUNT; ++channel) {
        audio_.setVolume(channel, volume, 0s);
    }
}

void SoundManager::onSuspend(const SystemEvent& event) {
    if (event.kind == SystemEvent::Kind::Suspend) {
        stopMusic();
    } else if (event.kind == SystemEvent::Kind::Resume) {
        // The active music is read when the delay ends, so a switch made in those five seconds is
        // respected.
        scope_.after(RESUME_DELAY, [this] { playMusic(activeMusic_, 0s); });
    }
}

void SoundManager::switchTo(Music music) {
    activeMusic_ = music;
    // Stopping comes first because it clears musicPlaying_, which playMusic then sets again.
    stopMusic(music == Music::Game ? Music::Menu : Music::Game, SWITCH_FADE_OUT);
    playMusic(music, SWITCH_FADE_IN);
}

} // namespace vorbela
