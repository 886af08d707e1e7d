#include "app/AppDelegate.h"

#include "app/AccessibleNames.h"

#include <cstdlib>

#include "app/ProfileSession.h"
#include "audio/Audio.h"
#include "common/Captions.h"
#include "common/StringDictionary.h"
#include "data/AnswerHistory.h"
#include "data/LanguageChoice.h"
#include "base/Clock.h"
#include "data/UserData.h"
#include "menus/StartLayer.h"
#include "scene/Director.h"

const eng::Size g_designResolutionSize(720, 1280);
eng::Scene* g_startScene = nullptr;

AppDelegate::AppDelegate() { g_setNavigation(&navigation_); }

AppDelegate::~AppDelegate() {
    if (g_navigation() == &navigation_) g_setNavigation(nullptr);
}

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director& director = eng::Director::instance();
    if (eng::ViewProvider* view = eng::viewProvider(); view && !view->hasView()) view->createView("Tamu");
    director.setDesignResolution(g_designResolutionSize);
    director.setFrameInterval(1.0 / 60);
    g_loadStringDictionary("strData.xml");
    g_installAccessibleNames();
    g_installCaptions();
    g_startProfileSession();
    g_loadLanguage(g_startLanguage());  // after the profiles: it lays the titles over theirs
    srand48(static_cast<long>(eng::currentTimeSeconds()));

    auto scene = eng::Scene::create();
    g_startScene = scene.get();
    auto title = StartLayer::create();
    scene->addChild(title);
    director.runWithScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::instance().stopAnimation();
    g_answerHistory().flush();  // a page or app in the background may never come back
    // Nobody is there to hear it: a hidden tab or a minimised window falls silent, and
    // the question's speaker button says it again on coming back.
    eng::Audio::instance().stopSpeech();
}

void AppDelegate::applicationWillEnterForeground() { eng::Director::instance().startAnimation(); }
