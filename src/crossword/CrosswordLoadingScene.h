// The logo shown for the moment it takes to build the crossword play screen for the
// chosen level; it fades over to it.
#pragma once
#include "common/LogoLoadingScene.h"

class CrosswordLoadingScene : public LogoLoadingScene {
public:
    static eng::Ptr<CrosswordLoadingScene> sceneWithTargetPara(PlayChoice& para) {
        return createFor<CrosswordLoadingScene>(para);
    }

    std::string className() const override { return "kora_LoadingScene"; }

protected:
    void showTarget() override;
};
