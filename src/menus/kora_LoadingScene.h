// The logo shown for the moment it takes to build the crossword play screen: the quiz's
// loading scene, except that its first frame builds the crossword screen for the chosen
// level and fades over to it.
#pragma once
#include "menus/LoadingScene.h"

class kora_LoadingScene : public LoadingScene {
public:
    static eng::Ptr<kora_LoadingScene> sceneWithTargetPara(PassPara& para);
    void update(float dt) override;

    std::string className() const override { return "kora_LoadingScene"; }
};
