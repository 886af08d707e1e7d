// The logo scene shown for the moment it takes to build the quiz play screen for the
// chapter chosen on the list.
#pragma once
#include "common/LogoLoadingScene.h"

class LoadingScene : public LogoLoadingScene {
public:
    static eng::Ptr<LoadingScene> sceneWithTargetPara(PassPara& para) { return createFor<LoadingScene>(para); }

protected:
    void showTarget() override;
};
