#include "crossword/CrosswordLoadingScene.h"

#include "common/ScreenCommon.h"
#include "crossword/CrosswordScreen.h"

void CrosswordLoadingScene::showTarget() {
    g_replaceScreen(CrosswordScreen::create(targetPara()), eng::TransitionKind::Fade);
}
