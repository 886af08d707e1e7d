#include "common/ScreenCommon.h"

#include "common/Motion.h"
#include "resources/TextureCache.h"
#include "scene/ParticleSystem.h"

void g_replaceScreen(eng::Node* screen, eng::TransitionKind transition) {
    auto scene = eng::Scene::create();
    scene->addChild(screen);
    eng::Director::instance().replaceScene(scene, transition, 0.5f);
}

void g_replaceScreen(const std::function<eng::Ptr<eng::Node>()>& build, eng::TransitionKind transition) {
    if (transition != eng::TransitionKind::Fade) return g_replaceScreen(build(), transition);
    eng::Ptr<eng::Node> screen;
    {
        eng::TextureCache::DeferDecoding later;
        screen = build();
    }
    g_replaceScreen(screen, transition);
}

void g_addSnow(eng::Node* screen) {
    if (g_lessMotion()) return;  // still screens: no snow falls
    auto snow = eng::ParticleSystem::create("xuehua2.plist");
    snow->setPosition(360, 640);
    snow->setColor(eng::colors::yellow);
    screen->addChild(snow, 1);
}
