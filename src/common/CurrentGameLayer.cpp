#include "common/CurrentGameLayer.h"

#include "scene/Director.h"

eng::Node* g_getCurrentGameLayer() {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene || scene->children().empty()) return nullptr;
    return scene->children().front().get();
}
