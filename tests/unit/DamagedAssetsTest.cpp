// Damaged pictures fail out loud: a sheet frame outside its picture and a bitmap font cut
// short are each logged by name and drawn as the placeholder box, not as nothing.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "resources/Assets.h"
#include "resources/BitmapFont.h"
#include "resources/SpriteFrameCache.h"
#include "scene/Label.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

namespace {

class DamagedAssets : public test::GameFixture {
protected:
    // The test's own asset folder, with the 250 x 42 digit picture of the level map and a
    // 600 x 420 picture as a second sheet page.
    void SetUp() override {
        GameFixture::SetUp();
        allowMissingAssets();
        std::filesystem::copy_file(std::string(TAMU_SOURCE_ASSETS) + "/level/prim30.png", assets_.file("prim30.png"));
        std::filesystem::copy_file(std::string(TAMU_SOURCE_ASSETS) + "/goodmarkDlg.png", assets_.file("page2.png"));
        eng::Assets::setRoot(assets_.path().string());
        startEngineOnly();
    }
    // Whether the placeholder's magenta shows at a design point of a shot of the screen.
    bool magentaAt(float x, float y) {
        if (!shot("screen.png")) return false;
        SDL_Surface* s = IMG_Load(dataDir().file("screen.png").c_str());
        if (!s) return false;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        auto* px = static_cast<const Uint8*>(rgba->pixels) + int(1280 - y) * rgba->pitch + int(x) * 4;
        bool magenta = px[0] > 100 && px[1] < 60 && px[2] > 80;
        SDL_FreeSurface(rgba);
        return magenta;
    }
    test::TempDir assets_;
};

std::string frameEntry(const char* name, const char* rect, bool rotated, const char* page = nullptr) {
    return std::string("<key>") + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>{0,0}</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") +
           (page ? std::string("<key>textureFileName</key><string>") + page + "</string>" : std::string()) + "</dict>";
}

}  // namespace

TEST_F(DamagedAssets, ASheetFrameOutsideItsPictureIsLoggedAndDrawnAsThePlaceholder) {
    assets_.write("sheet.plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" +
                      frameEntry("good.png", "{{0,0},{20,20}}", false) +
                      frameEntry("offside.png", "{{240,30},{40,40}}", false) +
                      frameEntry("turned.png", "{{0,0},{30,60}}", true) +  // stored 60 x 30: inside
                      frameEntry("empty.png", "{{0,0},{0,0}}", false) +
                      // On a second page of 600 x 420: measured against that page, not the first.
                      frameEntry("second.png", "{{300,200},{100,100}}", false, "page2.png") +
                      frameEntry("offsecond.png", "{{10,10},{20,500}}", false, "page2.png") +
                      "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                      "<key>textureFileName</key><string>prim30.png</string></dict></dict></plist>");
    test::LogCapture log;
    ASSERT_TRUE(eng::SpriteFrameCache::instance().addSheet("sheet.plist"));
    EXPECT_TRUE(log.said(eng::LogLevel::Error, {"sheet.plist", "offside.png", "outside", "prim30.png"}));
    EXPECT_TRUE(log.said(eng::LogLevel::Error, {"empty.png", "outside"}));
    EXPECT_FALSE(log.said(eng::LogLevel::Error, {"good.png"}));
    EXPECT_FALSE(log.said(eng::LogLevel::Error, {"turned.png"}));
    EXPECT_FALSE(log.said(eng::LogLevel::Error, {"\"second.png"}));
    EXPECT_TRUE(log.said(eng::LogLevel::Error, {"offsecond.png", "page2.png", "600 x 420"}));

    auto layer = eng::Layer::create();
    auto good = eng::Sprite::createWithFrame("good.png");
    auto offside = eng::Sprite::createWithFrame("offside.png");
    EXPECT_FALSE(good->isPlaceholder());
    EXPECT_FALSE(eng::Sprite::createWithFrame("turned.png")->isPlaceholder());
    ASSERT_TRUE(offside->isPlaceholder());
    offside->setPosition(200, 300);
    layer->addChild(offside);
    runScene(layer.get());
    EXPECT_TRUE(magentaAt(200, 300));
}

TEST_F(DamagedAssets, ABitmapFontCutShortIsLoggedAndItsTextsDrawnAsThePlaceholder) {
    std::ifstream in(std::string(TAMU_SOURCE_ASSETS) + "/level/prim30.fnt");
    std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NE(whole.find("chars count=10"), std::string::npos);
    // Cut in the middle of the fourth character line, as an interrupted copy leaves it.
    size_t cut = 0;
    for (int i = 0; i < 4; ++i) cut = whole.find("char id=", cut + 1);
    assets_.write("cut.fnt", whole.substr(0, cut + 20));
    assets_.write("whole.fnt", whole);

    test::LogCapture log;
    auto label = eng::BitmapFontLabel::create("12", "cut.fnt");
    EXPECT_TRUE(log.said(eng::LogLevel::Error, {"cut.fnt", "damaged"}));
    EXPECT_GT(label->contentSize().width, 0);
    auto fine = eng::BitmapFontLabel::create("12", "whole.fnt");
    EXPECT_FALSE(log.said(eng::LogLevel::Error, {"whole.fnt"}));

    auto layer = eng::Layer::create();
    label->setPosition(200, 300);
    layer->addChild(label);
    runScene(layer.get());
    EXPECT_TRUE(magentaAt(200, 300));

    // Each way a font can be damaged is told apart.
    std::string why;
    EXPECT_FALSE(eng::parseBitmapFont(whole.substr(0, whole.rfind("char id=")), "a.fnt", &why));
    EXPECT_NE(why.find("declares 10 characters but holds 9"), std::string::npos) << why;
    EXPECT_FALSE(eng::parseBitmapFont(whole, "a.fnt", &why, 100, 42));
    EXPECT_NE(why.find("outside its page"), std::string::npos) << why;
    EXPECT_TRUE(eng::parseBitmapFont(whole, "a.fnt", &why, 250, 42));
}
