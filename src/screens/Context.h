/*
 * Gathers what screens work with into one struct, so that a scene's constructor takes a single
 * argument. Most members are references to objects owned elsewhere, which must all be bound when
 * the struct is created and cannot be rebound. The classes are only declared here, so a source
 * file that calls one includes its header itself.
 */
#pragma once

#include "platform/device/Device.h"
#include "platform/services/Services.h"
#include "ui/Kit.h"

namespace vorbela {

class AdsManager;
class ApplicationManager;
class ChallengesManager;
class FacebookManager;
class GameNetworkManager;
class HTMLPagesManager;
class InAppPurchaseManager;
class LanguageManager;
class Navigation;
class SocialSharing;
class NotificationManager;
class ObjectivesManager;
class ParticleSystem;
class PersistentDataManager;
class QuestionsManager;
class Runtime;
class SceneManager;
class SoundManager;
class Stage;
class TimeManager;
class Usage;
struct Session;
struct Settings;

/// Everything that a screen may use. All of it outlives every screen.
struct Context {
    Runtime& runtime;
    Stage& stage;
    // Held by value, like the services, so their full types are included above.
    Device device;
    Services services;
    // Screens can read the settings but not change them through here.
    const Settings& settings;
    Session& session;
    SceneManager& scenes;

    SoundManager& sound;
    SpritesManager& sprites;
    TextEngine& text;
    ParticleSystem& particles;
    LanguageManager& language;
    Navigation& navigation;
    HTMLPagesManager& pages;
    SocialSharing& sharing;

    ApplicationManager& application;
    PersistentDataManager& data;
    TimeManager& time;
    QuestionsManager& questions;
    ObjectivesManager& objectives;
    ChallengesManager& challenges;

    Usage& usage;
    AdsManager& ads;
    FacebookManager& facebook;
    GameNetworkManager& gameNetwork;
    InAppPurchaseManager& purchases;
    NotificationManager& notifications;

    Kit kit() const { return {sprites, text}; }
};

} // namespace vorbela
