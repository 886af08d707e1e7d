// The play screen of the running scene: the first child of the scene, which is the
// screen layer the scene was built with.
#pragma once
#include "scene/Node.h"

eng::Node* g_currentPlayScreen();
