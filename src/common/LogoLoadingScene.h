// The logo shown for the moment it takes to build a play screen. It keeps the choice made
// on a list or map and, on its first frame, hands it to `showTarget`, which builds the
// play screen of its mode and replaces the running scene with it; the play screen's
// pictures are decoded over that frame and the next (TextureCache::DeferDecoding).
#pragma once
#include "common/PlayChoice.h"
#include "scene/Layer.h"

class LogoLoadingScene : public eng::Scene {
public:
    bool initWithTargetScenePara(PlayChoice& para);
    void update(float dt) override;

    const PlayChoice& targetPara() const { return para_; }

protected:
    virtual void showTarget() = 0;

    // A scene of type T holding `para`, or null when it could not be built.
    template <class T>
    static eng::Ptr<T> createFor(PlayChoice& para) {
        auto scene = eng::make<T>();
        if (!scene->initWithTargetScenePara(para)) return nullptr;
        return scene;
    }

private:
    PlayChoice para_;
};
