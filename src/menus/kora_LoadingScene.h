// The logo shown for the moment it takes to build the crossword play screen: on its
// first frame it builds the screen for the chosen level and fades over to it.
#pragma once
#include "menus/PassPara.h"
#include "scene/Layer.h"

class kora_LoadingScene : public eng::Scene {
public:
    static eng::Ptr<kora_LoadingScene> sceneWithTargetPara(PassPara& para);
    bool initWithTargetScenePara(PassPara& para);
    void update(float dt) override;

    std::string className() const override { return "kora_LoadingScene"; }

    PassPara para;
};
