#include "app/EngineReset.h"

#include "app/Engine.h"
#include "audio/Audio.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "resources/BitmapFont.h"
#include "resources/FontCoverage.h"
#include "resources/SpriteFrameCache.h"
#include "resources/TextureCache.h"
#include "scene/Director.h"
#include "storage/Settings.h"
#include "ui/AccessibleScreen.h"

namespace eng {

Engine& Engine::instance() {
    static Engine engine;
    return engine;
}

Director& Engine::director() { return Director::instance(); }
Audio& Engine::audio() { return Audio::instance(); }
Settings& Engine::settings() { return Settings::instance(); }
TextureCache& Engine::textures() { return TextureCache::instance(); }
SpriteFrameCache& Engine::frames() { return SpriteFrameCache::instance(); }

void Engine::reset() {
    // The scenes first: they hold the pictures, frames and fonts let go of below.
    director().reset();
    frames().removeAll();
    textures().clear();
    forgetBitmapFonts();
    forgetFontCoverage();
    audio().forgetRequests();
    settings().detach();
    settings().clear();
    useRealClock();
    resetAssetProblems();
    resetAnnouncements();  // the naming stays: the game installs it once
}

void Engine::useDeviceVoice(std::unique_ptr<DeviceVoiceEngine> voice) {
    audio().setDeviceVoice(std::move(voice));
    director().setStepHook([](double) { return Audio::instance().update(); });
}

void resetEngine() { Engine::instance().reset(); }

}  // namespace eng
