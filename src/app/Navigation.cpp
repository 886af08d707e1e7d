#include "common/Navigation.h"

#include "app/ProfileSession.h"
#include "base/Log.h"
#include "common/ScreenCommon.h"
#include "data/Profiles.h"
#include "crossword/LevelView.h"
#include "menus/ListLayer.h"
#include "menus/ProfilePickerLayer.h"
#include "menus/SelectPassLayer.h"
#include "menus/SimpleDlgLayer.h"
#include "menus/StartLayer.h"
#ifdef TAMU_WORKSHEETS
#include "worksheet/WorksheetLayer.h"
#endif
#include "parents/ParentalGateLayer.h"
#include "parents/ParentsCornerLayer.h"
#include "quiz/LoadingScene.h"

void g_showAfterTitle() {
    if (g_profiles().size() > 1) g_replaceScreen(ProfilePickerLayer::create(), eng::TransitionKind::Fade);
    else g_showGradeSelect(eng::TransitionKind::Fade);
}

void g_playAsProfile(int id) {
    if (g_useProfile(id)) g_showGradeSelect(eng::TransitionKind::Fade);
}

void g_showGradeSelect(eng::TransitionKind transition) { g_replaceScreen(SelectPassLayer::create(), transition); }

void g_showChapterList(int grade) { g_replaceScreen(ListLayer::create(grade), eng::TransitionKind::Fade); }

void g_showLevelMap() { g_replaceScreen(LevelView::create(1), eng::TransitionKind::PageTurnForward); }

void g_startChapter(PassPara para) {
    if (auto loading = LoadingScene::sceneWithTargetPara(para)) eng::Director::instance().replaceScene(loading);
}

void g_showRatingPrompt(eng::Node* screen) {
    if (!screen) return;
    if (auto prompt = SimpleDlgLayer::create()) screen->addChild(prompt, kDialogZOrder, kRatingPromptTag);
}

void g_askParent(std::function<void()> onPassed) {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) {
        eng::logWarning("parental gate: no screen to show it on; nothing passes");
        return;
    }
    if (auto gate = ParentalGateLayer::create(std::move(onPassed))) scene->addChild(gate, ParentalGateLayer::kZOrder);
}

void g_showParentsCorner() { g_replaceScreen(ParentsCornerLayer::create(), eng::TransitionKind::Fade); }

#ifdef TAMU_WORKSHEETS
bool g_worksheetsOffered() { return true; }
void g_showWorksheetMaker(int profile) {
    g_replaceScreen(WorksheetLayer::create(profile), eng::TransitionKind::Fade);
}
#else
bool g_worksheetsOffered() { return false; }
void g_showWorksheetMaker(int) {}
#endif

void g_leaveParentsCorner() {
    g_applyProfileSwitches();
    g_replaceScreen(StartLayer::create(), eng::TransitionKind::Fade);
}
