// The logo scene shown for the moment it takes to build the quiz play screen. It keeps
// the choice made on the chapter list and builds the play screen on its first frame.
#pragma once
#include "menus/PassPara.h"
#include "scene/Layer.h"

class LoadingScene : public eng::Scene {
public:
    static eng::Ptr<LoadingScene> sceneWithTargetPara(PassPara& para);
    bool initWithTargetScenePara(PassPara& para);
    void update(float dt) override;

    const PassPara& targetPara() const { return para_; }

private:
    PassPara para_;
};
