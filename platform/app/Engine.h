// The engine's services and caches in one place: the director (scenes, schedules,
// actions), audio, settings, pictures, sprite frames, bitmap fonts, fonts' coverage, the
// virtual clock and the missing-asset count. Each module keeps its own service where the
// modules below it can reach it (Director::instance(), Settings::instance(), ...); this
// object is the one that knows them all, and its reset() puts every one of them back as a
// fresh start finds it, so that a test's case begins where the program begins. The
// backend's window and devices are left as they are.
#pragma once
#include <memory>

namespace eng {

class Audio;
class DeviceVoiceEngine;
class Director;
class Settings;
class SpriteFrameCache;
class TextureCache;

class Engine {
public:
    static Engine& instance();

    Director& director();
    Audio& audio();
    Settings& settings();
    TextureCache& textures();
    SpriteFrameCache& frames();

    void reset();
    // The device's own voice as the backend reaches it, watched on every step.
    void useDeviceVoice(std::unique_ptr<DeviceVoiceEngine> voice);
};

}  // namespace eng
