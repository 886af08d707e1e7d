// Passes the open parental gate as a grown-up does: holds the blue button long enough,
// types the answer on the pad and confirms. Header only, so the JNI tests (which drive the
// director by hand) use it as the scenario tests do.
#pragma once
#include <functional>
#include <string>

#include "parents/ParentalGateLayer.h"
#include "scene/Director.h"

namespace test {

// The gate open on the running screen, or null.
inline ParentalGateLayer* openParentalGate() {
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) return nullptr;
    for (auto& child : scene->children())
        if (auto gate = dynamic_cast<ParentalGateLayer*>(child.get())) return gate;
    return nullptr;
}

inline eng::Vec2 centreOfNode(const eng::Node* node) {
    eng::Size s = node->contentSize();
    return node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
}

// Runs `frames` director steps of 1/60 s.
inline void stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) eng::Director::instance().step(1.0f / 60);
}

// True when a gate was open and is passed (its guarded action has run).
inline bool passParentalGate() {
    ParentalGateLayer* gate = openParentalGate();
    if (!gate) return false;
    stepFrames(1);  // a gate opened by the last touch takes touches from the next frame
    eng::Director& director = eng::Director::instance();
    eng::Vec2 hold = centreOfNode(gate->holdButton());
    director.touchBegan(0, hold);
    stepFrames(static_cast<int>(ParentalGateLayer::kHoldSeconds * 60) + 2);
    director.touchEnded(0, hold);
    if (gate->step() != ParentalGateLayer::Step::Answer) return false;
    auto press = [&](const eng::Node* button) {
        eng::Vec2 at = centreOfNode(button);
        director.touchBegan(0, at);
        director.touchEnded(0, at);
        stepFrames(1);
    };
    eng::Ptr<eng::Node> keep(gate);
    for (char digit : std::to_string(gate->task().answer())) press(gate->digitButton(digit - '0'));
    press(gate->okButton());
    return gate->parent() == nullptr;
}

}  // namespace test
