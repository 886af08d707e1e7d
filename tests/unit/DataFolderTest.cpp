// Where the desktop game keeps its files: a data folder named on the command line is made
// (with its parents) before anything opens a file in it, so the first run there keeps its
// answers as well as its progress.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/EngineReset.h"
#include "backend/sdl/SdlPlatform.h"
#include "data/AnswerHistory.h"
#include "support/TempDir.h"

namespace {

TEST(DataFolder, ANewFolderIsMadeBeforeTheHistoryOpensInIt) {
    test::TempDir dir;
    eng::resetEngine();
    eng::SdlOptions options;
    options.headless = true;
    options.seed = 1;
    options.settingsPath = dir.file("new/deeper/settings.txt");
    {
        eng::SdlPlatform platform(options);
        ASSERT_TRUE(platform.startHeadless());
        EXPECT_FALSE(g_answerHistory().inMemory()) << "the history fell back to memory";
        AnswerRecord answer;
        answer.profile = 1;
        answer.kind = "AddQuestion";
        answer.given = "8";
        EXPECT_TRUE(g_answerHistory().record(answer));
        EXPECT_TRUE(dir.exists("new/deeper/history.db"));
        eng::resetEngine();
    }
}

}  // namespace
