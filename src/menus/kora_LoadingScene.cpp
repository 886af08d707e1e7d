#include "menus/kora_LoadingScene.h"

#include "crossword/kora_GameLayer.h"
#include "menus/MenuCommon.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

using namespace eng;

Ptr<kora_LoadingScene> kora_LoadingScene::sceneWithTargetPara(PassPara& para) {
    auto scene = make<kora_LoadingScene>();
    scene->initWithTargetScenePara(para);
    return scene;
}

bool kora_LoadingScene::initWithTargetScenePara(PassPara& p) {
    para = p;
    Size win = Director::instance().designSize();
    auto logo = Sprite::createWithFile("myLogo.png");
    logo->setPosition(win.width * 0.5f, win.height * 0.6f);
    addChild(logo);
    scheduleUpdate();
    return true;
}

void kora_LoadingScene::update(float) {
    unscheduleAll();
    g_replaceScreen(kora_GameLayer::create(para), TransitionKind::Fade);
}
