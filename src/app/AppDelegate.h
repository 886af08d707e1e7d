// The application object: the launch sequence, and the frame loop stopped in the
// background and started again in the foreground.
#pragma once
#include "app/Application.h"
#include "app/Navigation.h"
#include "base/Geometry.h"
#include "scene/Layer.h"

// The design area every screen is laid out in.
extern const eng::Size g_designResolutionSize;
// The first scene, holding the title screen.
extern eng::Scene* g_startScene;

// Making one hands its navigation down to the screens; the last one made is the one used.
class AppDelegate : public eng::Application {
public:
    AppDelegate();
    ~AppDelegate() override;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    AppNavigation navigation_;
};
