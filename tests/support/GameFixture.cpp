#include "support/GameFixture.h"

#include <cstdlib>
#include <functional>

#include "app/EngineReset.h"
#include "app/GameState.h"
#include "base/Log.h"
#include "resources/Assets.h"
#include "resources/SpriteFrameCache.h"
#include "data/Profiles.h"
#include "storage/Settings.h"

namespace test {

void GameFixture::SetUp() {
    data_ = std::make_unique<TempDir>();
    eng::Assets::setRoot(TAMU_SOURCE_ASSETS);
    eng::resetEngine();
    resetGameState();
}

void GameFixture::TearDown() {
    if (strict_) EXPECT_EQ(eng::assetProblemCount(), 0) << "the game named assets that are missing (see the log)";
    keptPictures_.clear();
    eng::resetEngine();
    resetGameState();
    platform_.reset();
}

void GameFixture::startEngineOnly(long seed) {
    eng::SdlOptions options;
    options.headless = true;
    options.seed = seed;
    options.settingsPath = settingsPath();
    platform_ = std::make_unique<eng::SdlPlatform>(options);
    ASSERT_TRUE(platform_->startHeadless());
    platform_->createView("My Game");
    eng::Director::instance().setDesignResolution(eng::Size(720, 1280));
    srand48(seed);
}

void GameFixture::launch(long seed) {
    startEngineOnly(seed);
    app_.applicationDidFinishLaunching();
}

void GameFixture::relaunch(long seed) {
    eng::Settings::instance().flush();
    eng::resetEngine();
    platform_.reset();
    launch(seed);
}

void GameFixture::launchTimed(long seed) {
    launch(seed);
    eng::Settings::instance().setBool(g_profileKey(kCalmSwitchKey), false);
}

void GameFixture::clearScreen() {
    // The screen before last lets go of its pictures; the one shown now keeps its own.
    keptPictures_.clear();
    eng::TextureCache::instance().releaseUnused();
    for (const std::string& name : eng::TextureCache::instance().decodedNames()) keptPictures_.emplace_back(name);
    eng::Director::instance().replaceScene(eng::Scene::create());
    advance(2.0 / 60);
}

void GameFixture::runScene(eng::Node* screenLayer) {
    auto s = eng::Scene::create();
    s->addChild(screenLayer);
    eng::Director& d = eng::Director::instance();
    if (d.runningScene()) d.replaceScene(s);
    else d.runWithScene(s);
    d.step(0);
}

void GameFixture::advance(double seconds) {
    long frames = std::lround(seconds * 60);
    for (long i = 0; i < frames; ++i) eng::Director::instance().step(float(1.0 / 60));
}

void GameFixture::tap(float x, float y) {
    touchDown(x, y);
    touchUp(x, y);
}
void GameFixture::touchDown(float x, float y) { eng::Director::instance().touchBegan(0, {x, y}); }
void GameFixture::touchUp(float x, float y) { eng::Director::instance().touchEnded(0, {x, y}); }

void GameFixture::drag(float x0, float y0, float x1, float y1, double seconds) {
    eng::Director& d = eng::Director::instance();
    d.touchBegan(0, {x0, y0});
    long frames = std::max(1L, std::lround(seconds * 60));
    for (long i = 1; i <= frames; ++i) {
        float t = float(i) / float(frames);
        d.step(float(1.0 / 60));
        d.touchMoved(0, {x0 + (x1 - x0) * t, y0 + (y1 - y0) * t});
    }
    d.touchEnded(0, {x1, y1});
}

void GameFixture::back() { eng::Director::instance().keyReleased(eng::KeyCode::Back); }

bool GameFixture::shot(const std::string& path) {
    std::string p = !path.empty() && path[0] == '/' ? path : data_->file(path);
    return platform_ && platform_->screenshot(p);
}

namespace {
eng::Node* findFirst(eng::Node* n, const std::function<bool(eng::Node*)>& pred) {
    if (!n) return nullptr;
    if (pred(n)) return n;
    for (eng::Node* c : n->sortedChildren())
        if (eng::Node* f = findFirst(c, pred)) return f;
    return nullptr;
}
void findAll(eng::Node* n, const std::function<bool(eng::Node*)>& pred, std::vector<eng::Node*>& out) {
    if (!n) return;
    if (pred(n)) out.push_back(n);
    for (eng::Node* c : n->sortedChildren()) findAll(c, pred, out);
}
}  // namespace

eng::Node* GameFixture::findByTag(int tag, eng::Node* root) const {
    return findFirst(root ? root : scene(), [&](eng::Node* n) { return n->tag() == tag; });
}
eng::Node* GameFixture::findByClass(const std::string& c, eng::Node* root) const {
    return findFirst(root ? root : scene(), [&](eng::Node* n) { return n->className() == c; });
}
eng::Node* GameFixture::findByText(const std::string& t, eng::Node* root) const {
    return findFirst(root ? root : scene(), [&](eng::Node* n) { return n->dumpText() == t; });
}
eng::Node* GameFixture::findByFrame(const std::string& f, eng::Node* root) const {
    return findFirst(root ? root : scene(), [&](eng::Node* n) { return n->dumpFrame() == f; });
}
std::vector<eng::Node*> GameFixture::findAllByClass(const std::string& c, eng::Node* root) const {
    std::vector<eng::Node*> out;
    findAll(root ? root : scene(), [&](eng::Node* n) { return n->className() == c; }, out);
    return out;
}

eng::Vec2 GameFixture::centreOf(const eng::Node* node) const {
    eng::Size s = node->contentSize();
    eng::Rect r = node->nodeToWorldTransform().applyToRect(eng::Rect(0, 0, s.width, s.height));
    return {r.midX(), r.midY()};
}

void GameFixture::tapNode(const eng::Node* node) {
    eng::Vec2 c = centreOf(node);
    tap(c.x, c.y);
}

int GameFixture::countAudio(const std::string& op, const std::string& name) const {
    int n = 0;
    for (auto& r : audio())
        if (r.op == op && (name.empty() || r.name == name)) ++n;
    return n;
}

}  // namespace test
