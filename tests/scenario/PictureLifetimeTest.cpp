// Pictures are decoded when what shows them is made and let go when their screen is gone:
// a held picture survives a clean-up, an unheld one does not, and leaving the quiz frees
// its sheets while a chapter decodes only the question pages its questions use. A play
// screen built by its loading scene has its pictures decoded over two frames, and shows
// on the second with all of them. Through a fade the new screen's pictures are decoded at
// its darkest point, once the old screen has gone.
#include <algorithm>

#include "resources/TextureCache.h"
#include "scene/Sprite.h"
#include "support/GameFixture.h"

using namespace eng;

namespace {

class PictureLifetime : public test::GameFixture {
protected:
    static bool decoded(const std::string& name) {
        auto names = TextureCache::instance().decodedNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // From the title through the grade selection to the first chapter of a grade's list.
    void openFirstChapter(float gradeX, float gradeY) {
        launch();
        advance(3.5);
        tap(360, 630);
        advance(2);
        tap(gradeX, gradeY);
        advance(2);
        tap(360, 1072);
    }
    static int decodedStartingWith(const std::string& prefix) {
        auto names = TextureCache::instance().decodedNames();
        return int(std::count_if(names.begin(), names.end(), [&](const std::string& n) { return n.rfind(prefix, 0) == 0; }));
    }
};

TEST_F(PictureLifetime, HeldPicturesStayAndUnheldOnesGo) {
    startEngineOnly();
    auto sprite = Sprite::createWithFile("qiu.png");
    EXPECT_TRUE(decoded("qiu.png")) << "decoded when the sprite is made, not on its first frame";
    auto copy = Sprite::createWithFile("qiu.png");
    sprite.reset();
    TextureCache::instance().releaseUnused();
    EXPECT_TRUE(decoded("qiu.png")) << "another sprite still shows it";
    copy.reset();
    TextureCache::instance().releaseUnused();
    EXPECT_FALSE(decoded("qiu.png"));
}

TEST_F(PictureLifetime, PicturesNotedWhileDecodingWaitsHaveTheirSizeAndAreDecodedByTheNextFrame) {
    startEngineOnly();
    Ptr<Sprite> sprite;
    {
        TextureCache::DeferDecoding later;
        sprite = Sprite::createWithFile("qiu.png");
    }
    EXPECT_FALSE(decoded("qiu.png"));
    EXPECT_TRUE(TextureCache::instance().hasQueued());
    EXPECT_EQ(sprite->contentSize().width, 150) << "the size comes from the file's header";
    advance(1.0 / 60);  // no screen waits to show: decoded before the frame is drawn
    EXPECT_TRUE(decoded("qiu.png"));
    EXPECT_FALSE(TextureCache::instance().hasQueued());
}

TEST_F(PictureLifetime, TheLoadingSceneAndThePlayScreenShareItsDecoding) {
    openFirstChapter(530, 950);  // grade 1
    advance(1.0 / 60);
    ASSERT_NE(findByClass("LoadingScene"), nullptr) << "the logo shows while the play screen is built";
    EXPECT_TRUE(TextureCache::instance().hasQueued()) << "the rest is left for the next frame";
    EXPECT_GE(decodedStartingWith("res"), 1) << "a sheet page's worth is decoded in the frame that built it";
    advance(1.0 / 60);
    ASSERT_NE(findByClass("GameLayer"), nullptr) << "the play screen shows on the second frame";
    EXPECT_FALSE(TextureCache::instance().hasQueued());
    EXPECT_TRUE(decoded("res.png"));
    EXPECT_TRUE(decoded("res-2.png"));
}

TEST_F(PictureLifetime, LeavingTheQuizFreesItsSheets) {
    openFirstChapter(165, 550);  // grade 2, past its title to the first question
    advance(6);
    ASSERT_NE(findByClass("GameLayer"), nullptr);
    int pages = decodedStartingWith("resQuestion2");
    EXPECT_GE(pages, 1);
    EXPECT_LT(pages, 11) << "a chapter decodes the pages of its own questions, not the whole sheet";
    back();
    advance(2);
    ASSERT_EQ(findByClass("GameLayer"), nullptr);
    EXPECT_EQ(decodedStartingWith("resQuestion"), 0);
    EXPECT_FALSE(decoded("res.png"));
}

TEST_F(PictureLifetime, AFadeNeverHoldsThePicturesOfBothScreens) {
    openFirstChapter(530, 950);  // grade 1, to its first question
    advance(6);
    ASSERT_NE(findByClass("GameLayer"), nullptr);
    size_t quiz = TextureCache::instance().decodedBytes();
    back();  // a fade back to the chapter list
    size_t most = 0;
    bool listDecoded = false;
    for (int frame = 0; frame < 90; ++frame) {
        advance(1.0 / 60);
        most = std::max(most, TextureCache::instance().decodedBytes());
        if (decoded("abg.jpg")) {
            listDecoded = true;
            EXPECT_FALSE(decoded("res-2.png")) << "the list's background is decoded once the quiz's sheets are gone";
        }
    }
    ASSERT_NE(findByClass("ListLayer"), nullptr);
    EXPECT_TRUE(listDecoded);
    EXPECT_LE(most, quiz) << "no frame of the fade holds the pictures of both screens";
}

}  // namespace
