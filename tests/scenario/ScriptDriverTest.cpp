// The scripted driver plays the game from text commands and reports the scene tree as
// JSON lines that another program can read to decide where to tap.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>

#include "app/ScriptDriver.h"
#include "crossword/LevelView.h"
#include "data/UserData.h"
#include "support/GameFixture.h"
#include "support/JsonValue.h"
#include "support/LogCapture.h"

namespace {

class ScriptDriverTest : public test::GameFixture {
protected:
    AppDelegate app;
};

// Every line of a dump parses as JSON, and every number in it is a number.
void expectValidDump(const std::string& text) {
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        std::string error;
        test::JsonValue v = test::parseJson(line, &error);
        ASSERT_EQ(v.kind, test::JsonValue::Kind::Object) << line << ": " << error;
        // The test reader takes "nan" as strtod does; JSON does not.
        static const std::regex field("\"(x|y|w|h|scale)\":([^,}]*)");
        static const std::regex jsonNumber("-?(0|[1-9][0-9]*)(\\.[0-9]+)?|null");
        for (std::sregex_iterator m(line.begin(), line.end(), field), end; m != end; ++m)
            EXPECT_TRUE(std::regex_match((*m)[2].str(), jsonNumber)) << line;
    }
    EXPECT_GT(count, 1);
}

}  // namespace

TEST_F(ScriptDriverTest, PlaysCommandsAndDumpsTheTreeAsJsonLines) {
    launch();
    std::ostringstream out;
    eng::ScriptDriver driver(app, [this](const std::string& p) { return shot(p); }, out);
    std::istringstream script("# a comment\n\nwait 1\ndump\ntap 360 630\nwait 0.6\nshot grades.png\ndump\n");
    EXPECT_EQ(driver.runStream(script, false), 0);
    std::string text = out.str();
    // Two dumps, each closed by its end line; the first shows the title screen's start
    // button where a tap aims, the second the grade selection.
    size_t first = text.find("{\"end\":true}");
    ASSERT_NE(first, std::string::npos);
    std::string title = text.substr(0, first);
    EXPECT_NE(title.find("{\"depth\":0,\"class\":\"Scene\""), std::string::npos);
    EXPECT_NE(title.find("\"class\":\"ImageMenuItem\",\"tag\":-1,\"z\":0,\"x\":360,\"y\":630,\"w\":320,\"h\":110,"
                         "\"visible\":true"),
              std::string::npos);
    EXPECT_NE(title.find("\"frame\":\"start_btn1_android.png\""), std::string::npos);
    EXPECT_NE(text.find("\"class\":\"SelectPassLayer\"", first), std::string::npos);
    EXPECT_NE(text.find("\"text\":\"1/200\"", first), std::string::npos);
    EXPECT_TRUE(dataDir().exists("grades.png"));
}

TEST_F(ScriptDriverTest, InteractiveModeAnswersEveryCommandAndRefusesBadOnes) {
    launch();
    std::ostringstream out;
    eng::ScriptDriver driver(app, nullptr, out);
    std::istringstream script("wait 0.5\nfly 1 2\ntap 1\nback\n");
    EXPECT_EQ(driver.runStream(script, true), 2);
    EXPECT_EQ(out.str(), "{\"ok\":\"wait\"}\n{\"error\":\"fly\"}\n{\"error\":\"tap\"}\n{\"ok\":\"back\"}\n");
}

TEST_F(ScriptDriverTest, RefusesWordsThatAreNotTheNumbersACommandTakes) {
    launch();
    std::ostringstream out;
    eng::ScriptDriver driver(app, [this](const std::string& p) { return shot(p); }, out);
    test::LogCapture log;
    const char* refused[] = {
        "wait 3abc", "wait -1", "wait nan", "wait 100000", "wait", "wait 1 2",
        "tap 1", "tap 1 2 3", "tap inf 2", "tap 360 1e30",
        "drag 3e38 640 -3e38 640 0.5", "drag 1 2 3 4 5 6", "drag 1 2 3 4 -1", "drag 1 2 3 4 100", "drag 1 2 3 x",
        "back now", "dump all", "background 1", "shot", "shot a.png b.png",
        "type", "type ", "commit", "commit ", "key", "key f5", "key enter now",
    };
    for (const char* line : refused) {
        log.clear();
        EXPECT_FALSE(driver.run(line)) << line;
        EXPECT_TRUE(log.said(eng::LogLevel::Error, {"script:"})) << line;
    }
    // Still on the title screen, and the good forms still work.
    EXPECT_NE(findByClass("StartLayer"), nullptr);
    for (const char* line : {"wait 0.5", "wait 1e-1", "tap -20 1300", "drag 600 700 200 700", "drag 1 2 3 4 0"})
        EXPECT_TRUE(driver.run(line)) << line;
}

TEST_F(ScriptDriverTest, AFarDragOnTheLevelMapLeavesEveryPositionFiniteAndTheDumpValid) {
    launch();
    g_userData.openCrosswordLevel = 30;
    runScene(LevelView::create(1));
    advance(0.3);
    auto* map = dynamic_cast<LevelView*>(findByClass("LevelView"));
    ASSERT_NE(map, nullptr);
    // Straight to the engine, past the driver's own checks: the difference overflows.
    drag(3e38f, 640, -3e38f, 640, 0.5);
    advance(1);
    eng::Vec2 offset = map->getScrollView()->contentOffset();
    EXPECT_TRUE(std::isfinite(offset.x) && std::isfinite(offset.y)) << offset.x << ", " << offset.y;
    EXPECT_EQ(offset.x, -720.0f * float(map->curPage));  // snapped back onto a page
    std::ostringstream out;
    eng::dumpSceneTree(scene(), out);
    EXPECT_EQ(out.str().find("nan"), std::string::npos);
    expectValidDump(out.str());
}

TEST(ScriptDriverDump, PrintsEveryPositionAsAJsonNumberOrNull) {
    struct Case {
        double value;
        const char* printed;
    } cases[] = {{180, "180"}, {-12.26, "-12.3"}, {0.04, "0"}, {1e30, "1000000000000000019884624838656.0"},
                 {NAN, "null"}, {INFINITY, "null"}, {-INFINITY, "null"}};
    for (const Case& c : cases) EXPECT_EQ(eng::jsonNumber(c.value), c.printed) << c.value;

    // A node somewhere absurd (and beyond any float once scaled) still dumps as JSON; a
    // position that is no number at all is refused where it is set.
    auto root = eng::Node::create();
    root->setScale(1e10f);
    auto far = eng::Node::create();
    far->setPosition(3e38f, -3e38f);
    root->addChild(far);
    std::ostringstream out;
    eng::dumpSceneTree(root.get(), out);
    expectValidDump(out.str());
}
