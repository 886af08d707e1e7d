#include "common/CurrentPlayScreen.h"

#include "scene/Director.h"

eng::Node* g_currentPlayScreen() {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene || scene->children().empty()) return nullptr;
    return scene->children().front().get();
}
