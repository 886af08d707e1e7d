// The logo scene shown for the moment it takes to build the quiz play screen for the
// chapter chosen on the list.
#pragma once
#include "common/LogoLoadingScene.h"

class QuizLoadingScene : public LogoLoadingScene {
public:
    static eng::Ptr<QuizLoadingScene> sceneWithTargetPara(PlayChoice& para) { return createFor<QuizLoadingScene>(para); }
    // The driver's dump and the tests' scripts know the class by this name.
    std::string className() const override { return "LoadingScene"; }

protected:
    void showTarget() override;
};
