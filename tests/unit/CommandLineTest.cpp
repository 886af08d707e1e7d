// The command line: good ones run the mode they name, and every bad value is refused with
// a reason instead of being read as something else.
#include <gtest/gtest.h>

#include <sstream>

#include "app/CommandLine.h"
#include "support/TempDir.h"

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

}  // namespace

TEST(CommandLine, ReadsEveryOptionOfAHeadlessRun) {
    test::TempDir dir;
    dir.write("play.txt", "wait 1\n");
    CommandLine c = g_parseCommandLine(words("--headless --seed 42 --data-dir /tmp/d --assets /a --script " +
                                             dir.file("play.txt")));
    ASSERT_EQ(c.action, CommandLine::Action::Play) << c.error;
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.seed, 42);
    EXPECT_EQ(c.dataDir, "/tmp/d");
    EXPECT_EQ(c.assets, "/a");
    EXPECT_EQ(c.scriptPath, dir.file("play.txt"));

    EXPECT_EQ(g_parseCommandLine({}).action, CommandLine::Action::Play);  // the window
    EXPECT_EQ(g_parseCommandLine(words("--headless --script -")).scriptPath, "-");
    EXPECT_EQ(g_parseCommandLine(words("--gallery out")).galleryDir, "out");
    CommandLine w = g_parseCommandLine(words("--renderer software --frame-log f.txt"));
    EXPECT_EQ(w.renderer, "software");
    EXPECT_EQ(w.frameLogPath, "f.txt");
    EXPECT_EQ(g_parseCommandLine(words("--seed 5 --help")).action, CommandLine::Action::Help);
    EXPECT_EQ(g_parseCommandLine(words("--version")).action, CommandLine::Action::Version);
}

TEST(CommandLine, RefusesBadValuesWithAOneLineReason) {
    test::TempDir dir;
    struct Case {
        std::string line, reason;
    } cases[] = {
        {"--headless --seed abc --script -", "--seed needs a whole number"},
        {"--headless --seed 12x --script -", "not '12x'"},
        {"--headless --seed -3 --script -", "not '-3'"},
        {"--headless --seed 99999999999999999999 --script -", "--seed"},
        {"--headless --script", "--script needs a value"},
        {"--data-dir --headless --script -", "--data-dir needs a value"},
        {"--assets", "--assets needs a value"},
        {"--fly", "unknown option --fly"},
        {"--renderer opengl", "auto, accelerated or software, not 'opengl'"},
        {"--frame-log", "--frame-log needs a value"},
        {"play.txt", "unexpected argument 'play.txt'"},
        {"--headless", "--headless needs --script"},
        {"--script -", "only with --headless"},
        {"--headless --script " + dir.path().string(), "is a folder"},
        {"--headless --script " + dir.file("missing.txt"), "no such file"},
    };
    for (const Case& c : cases) {
        CommandLine parsed = g_parseCommandLine(words(c.line));
        EXPECT_EQ(parsed.action, CommandLine::Action::Error) << c.line;
        EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.line << " -> " << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << c.line;
    }
}
