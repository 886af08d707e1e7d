// The app's navigation: the one place that knows every folder's screens. The app hands it
// down at its start (AppDelegate installs it), and the screens reach it through
// common/Navigation.h.
#pragma once
#include "common/Navigation.h"

class AppNavigation final : public Navigation {
public:
    void showAfterTitle() override;
    void playAsProfile(int id) override;
    void showGradeSelect(eng::TransitionKind transition) override;
    void showChapterList(int grade) override;
    void showLevelMap() override;
    void startChapter(PlayChoice para) override;
    void showRatingPrompt(eng::Node* screen) override;
    void askParent(std::function<void()> onPassed) override;
    void showParentsCorner() override;
    bool worksheetsOffered() override;
    void showWorksheetMaker(int profile) override;
    void leaveParentsCorner() override;
    void practiseAsProfile(int profile, PlayChoice para) override;
};
