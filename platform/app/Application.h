// The game's side of the program's life: the backend calls these three.
#pragma once

namespace eng {

class Application {
public:
    virtual ~Application() = default;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

// What the running backend offers the game beyond drawing: the drawing view.
class ViewProvider {
public:
    virtual ~ViewProvider() = default;
    virtual bool hasView() const = 0;
    virtual void createView(const char* title) = 0;
};

void setViewProvider(ViewProvider* provider);
ViewProvider* viewProvider();

}  // namespace eng
