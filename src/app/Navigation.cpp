#include "app/Navigation.h"

#include "app/ProfileSession.h"
#include "base/Log.h"
#include "common/ScreenCommon.h"
#include "data/Profiles.h"
#include "crossword/LevelView.h"
#include "menus/ChapterListLayer.h"
#include "menus/ProfilePickerLayer.h"
#include "menus/GradeSelectLayer.h"
#include "menus/RatingPromptDialog.h"
#include "menus/StartLayer.h"
#include "parents/ParentalGateLayer.h"
#include "parents/ParentsCornerLayer.h"
#include "quiz/QuizLoadingScene.h"
#include "worksheet/WorksheetLayer.h"

void AppNavigation::showAfterTitle() {
    if (g_profiles().size() > 1) g_replaceScreen([=] { return ProfilePickerLayer::create(); }, eng::TransitionKind::Fade);
    else showGradeSelect(eng::TransitionKind::Fade);
}

void AppNavigation::playAsProfile(int id) {
    if (g_useProfile(id)) showGradeSelect(eng::TransitionKind::Fade);
}

void AppNavigation::showGradeSelect(eng::TransitionKind transition) { g_replaceScreen([=] { return GradeSelectLayer::create(); }, transition); }

void AppNavigation::showChapterList(int grade) { g_replaceScreen([=] { return ChapterListLayer::create(grade); }, eng::TransitionKind::Fade); }

void AppNavigation::showLevelMap() { g_replaceScreen(LevelView::create(1), eng::TransitionKind::PageTurnForward); }

void AppNavigation::startChapter(PlayChoice para) {
    if (auto loading = QuizLoadingScene::sceneWithTargetPara(para)) eng::Director::instance().replaceScene(loading);
}

void AppNavigation::showRatingPrompt(eng::Node* screen) {
    if (!screen) return;
    if (auto prompt = RatingPromptDialog::create()) screen->addChild(prompt, kDialogZOrder, kRatingPromptTag);
}

void AppNavigation::askParent(std::function<void()> onPassed) {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) {
        eng::logWarning("parental gate: no screen to show it on; nothing passes");
        return;
    }
    if (auto gate = ParentalGateLayer::create(std::move(onPassed))) scene->addChild(gate, ParentalGateLayer::kZOrder);
}

void AppNavigation::showParentsCorner() { g_replaceScreen([=] { return ParentsCornerLayer::create(); }, eng::TransitionKind::Fade); }

bool AppNavigation::worksheetsOffered() { return true; }
void AppNavigation::showWorksheetMaker(int profile) {
    g_replaceScreen([=] { return WorksheetLayer::create(profile); }, eng::TransitionKind::Fade);
}

void AppNavigation::practiseAsProfile(int profile, PlayChoice para) {
    if (g_useProfile(profile)) startChapter(std::move(para));
}

void AppNavigation::leaveParentsCorner() {
    g_applyProfileSwitches();
    g_replaceScreen([=] { return StartLayer::create(); }, eng::TransitionKind::Fade);
}
