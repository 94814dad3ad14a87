#pragma once

#include "platform/device/Audio.h"
#include "platform/scenes/SceneManager.h"

#include <map>

namespace vorbela {

struct SystemEvent;

enum SoundEvent { EVENT_NULL, EVENT_BTNCLICK, EVENT_WRONGANSWER, EVENT_CORRECTANSWER, EVENT_HAPPYMOMENT };

/// Four sound effects and two looping musics, with a volume for each kind.
class SoundManager {
public:
    /// Each music plays on the channel of its number.
    enum class Music { Menu = 1, Game = 2 };

    SoundManager(Runtime& runtime, Audio& audio, SceneManager& scenes);

    /// The player's sounds switch. It silences effects and music alike, from their next start.
    bool soundFxOn = true;
    /// The music preference, which gates nothing.
    bool musicOn = true;
    /// An advert holds the sound.
    bool waitForEvent = false;
    /// What `playSceneMusic` does on each screen.
    std::map<std::string_view, std::function<void()>> sceneMusics;

    void init();

    /// The switch is looked at now, not after the delay.
    void playSoundEffect(SoundEvent event, std::optional<Duration> delay = {});

    void playMusic(Music music, Duration fadeIn = 5s);
    /// Absent: the active music.
    void stopMusic(std::optional<Music> music = {}, Duration fadeOut = {});
    void playGameMusic() { switchTo(Music::Game); }
    void playMenuMusic() { switchTo(Music::Menu); }
    void playSceneMusic();
    Music activeMusic() const { return activeMusic_; }
    /// Whether music was asked for, heard or not.
    bool isMusicPlaying() const { return musicPlaying_; }

    void enableAmbienceAndMusic(bool on);
    void enableSoundEffects(bool on) { soundFxOn = on; }
    void setMusicVolume(float volume);
    void setSfxVolume(float volume);
    float getMusicPercentage() const { return musicVolume_ * 100; }
    float getSfxPercentage() const { return sfxVolume_ * 100; }

    /// Stops the music at a suspend and brings it back a while after the resume.
    void onSuspend(const SystemEvent& event);

private:
    void switchTo(Music music);

    Audio& audio_;
    SceneManager& scenes_;
    Scope scope_;
    std::map<SoundEvent, std::optional<Audio::Sound>> effects_;
    std::map<Music, std::optional<Audio::Sound>> streams_;
    Music activeMusic_ = Music::Menu;
    bool musicPlaying_ = false;
    float musicVolume_ = 1;
    float sfxVolume_ = 0.5F;
};

} // namespace vorbela
