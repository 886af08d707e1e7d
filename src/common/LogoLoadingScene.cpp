#include "common/LogoLoadingScene.h"

#include "resources/TextureCache.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

using namespace eng;

bool LogoLoadingScene::initWithTargetScenePara(PlayChoice& para) {
    para_ = para;
    Size win = Director::instance().designSize();
    auto logo = Sprite::createWithFile("myLogo.png");
    logo->setPosition(win.width * 0.5f, win.height * 0.6f);
    addChild(logo);
    scheduleUpdate();
    return true;
}

void LogoLoadingScene::update(float) {
    unscheduleAll();  // the update runs once
    // The play screen is built now, its pictures decoded partly at the end of this frame
    // and the rest on the next one, when it shows (Director::step).
    TextureCache::DeferDecoding later;
    showTarget();
}
