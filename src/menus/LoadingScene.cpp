#include "menus/LoadingScene.h"

#include "menus/MenuCommon.h"
#include "quiz/GameLayer.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

using namespace eng;

Ptr<LoadingScene> LoadingScene::sceneWithTargetPara(PassPara& para) {
    auto scene = make<LoadingScene>();
    if (!scene->initWithTargetScenePara(para)) return nullptr;
    return scene;
}

bool LoadingScene::initWithTargetScenePara(PassPara& para) {
    para_ = para;
    Size win = Director::instance().designSize();
    auto logo = Sprite::createWithFile("myLogo.png");
    logo->setPosition(win.width * 0.5f, win.height * 0.6f);
    addChild(logo);
    scheduleUpdate();
    return true;
}

void LoadingScene::update(float) {
    unscheduleAll();  // the update runs once
    g_replaceScreen(GameLayer::create(para_), TransitionKind::None);
}
