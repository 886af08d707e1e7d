/*
 * Clears the engine's shared instances one after another, beginning with the director. Settings
 * are detached from their store before being cleared, so the clearing happens with none attached.
 */
#include "app/EngineReset.h"

#include "audio/Audio.h"
#include "base/Log.h"
#include "resources/SpriteFrameCache.h"
#include "resources/TextureCache.h"
#include "scene/Director.h"
#include "storage/Settings.h"

namespace eng {

void resetEngine() {
    Director::instance().reset();
    SpriteFrameCache::instance().removeAll();
    TextureCache::instance().clear();
    Audio::instance().clearRequests();
    Settings::instance().detach();
    Settings::instance().clear();
    resetAssetProblems();
}

}  // namespace eng
