/*
 * Builds the play screen and swaps it in without a transition.
 */
#include "quiz/LoadingScene.h"

#include "common/ScreenCommon.h"
#include "quiz/GameLayer.h"

void LoadingScene::showTarget() { g_replaceScreen(GameLayer::create(targetPara()), eng::TransitionKind::None); }
