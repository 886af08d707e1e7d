// The scripted driver plays the game from text commands and reports the scene tree as
// JSON lines that another program can read to decide where to tap.
#include <gtest/gtest.h>

#include <sstream>

#include "app/ScriptDriver.h"
#include "support/GameFixture.h"

namespace {

class ScriptDriverTest : public test::GameFixture {
protected:
    AppDelegate app;
};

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
