#include "menus/kora_LoadingScene.h"

#include "crossword/kora_GameLayer.h"
#include "menus/MenuCommon.h"

using namespace eng;

Ptr<kora_LoadingScene> kora_LoadingScene::sceneWithTargetPara(PassPara& para) {
    auto scene = make<kora_LoadingScene>();
    if (!scene->initWithTargetScenePara(para)) return nullptr;
    return scene;
}

void kora_LoadingScene::update(float) {
    unscheduleAll();  // the update runs once
    g_replaceScreen(kora_GameLayer::create(targetPara()), TransitionKind::Fade);
}
