#include "quiz/QuizLoadingScene.h"

#include "common/ScreenCommon.h"
#include "quiz/QuizScreen.h"

void QuizLoadingScene::showTarget() { g_replaceScreen(QuizScreen::create(targetPara()), eng::TransitionKind::None); }
