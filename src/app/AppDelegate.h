// The application object: the launch sequence, and the frame loop stopped in the
// background and started again in the foreground.
#pragma once
#include "app/Application.h"
#include "base/Geometry.h"
#include "scene/Layer.h"

// The design area every screen is laid out in.
extern const eng::Size g_designResolutionSize;
// The first scene, holding the title screen.
extern eng::Scene* g_startScene;

class AppDelegate : public eng::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
