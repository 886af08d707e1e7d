#include "common/Motion.h"

#include "storage/Settings.h"
#include "system/MotionPreference.h"

namespace {
std::string& motionKey() {
    static std::string key = "Less_Motion";
    return key;
}
}  // namespace

bool g_lessMotion() { return eng::Settings::instance().getBool(motionKey(), false) || eng::systemPrefersLessMotion(); }

void g_setMotionSwitchKey(const std::string& key) { motionKey() = key; }

eng::Ptr<eng::Action> g_moveBy(float seconds, eng::Vec2 delta) {
    if (!g_lessMotion()) return eng::moveBy(seconds, delta);
    return eng::sequence({eng::delayTime(seconds), eng::moveBy(0, delta)});
}

eng::Ptr<eng::Action> g_moveTo(float seconds, eng::Vec2 position) {
    if (!g_lessMotion()) return eng::moveTo(seconds, position);
    return eng::sequence({eng::delayTime(seconds), eng::moveTo(0, position)});
}
