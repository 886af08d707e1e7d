// The logo shown for the moment it takes to build the crossword play screen for the
// chosen level; it fades over to it.
#pragma once
#include "common/LogoLoadingScene.h"

class kora_LoadingScene : public LogoLoadingScene {
public:
    static eng::Ptr<kora_LoadingScene> sceneWithTargetPara(PassPara& para) {
        return createFor<kora_LoadingScene>(para);
    }

    std::string className() const override { return "kora_LoadingScene"; }

protected:
    void showTarget() override;
};
