// Small pieces the screens share: the dialog tags and z-order, building a scene around a
// screen and replacing the running one, and the falling snow.
#pragma once
#include <functional>

#include "scene/Director.h"
#include "scene/Layer.h"

constexpr int kDialogZOrder = 666;
constexpr int kDialogTag = 123456;       // result dialogs and the user agreement
constexpr int kRatingPromptTag = 4341;

// A new scene holding `screen`, replacing the running scene.
void g_replaceScreen(eng::Node* screen, eng::TransitionKind transition = eng::TransitionKind::None);
// The same for the screen `build` makes. Through a fade its pictures are decoded at the
// fade's darkest point, once the old screen has gone, so the pictures of the two screens
// are never held at once.
void g_replaceScreen(const std::function<eng::Ptr<eng::Node>()>& build, eng::TransitionKind transition);

// The yellow-tinted snow of the title and play screens, at (360, 640), z 1.
void g_addSnow(eng::Node* screen);
