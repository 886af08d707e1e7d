/*
 * Builds the play screen from the target parameter and fades to it.
 */
#include "crossword/kora_LoadingScene.h"

#include "common/ScreenCommon.h"
#include "crossword/kora_GameLayer.h"

void kora_LoadingScene::showTarget() {
    g_replaceScreen(kora_GameLayer::create(targetPara()), eng::TransitionKind::Fade);
}
