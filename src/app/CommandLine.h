// The program's command line: which mode to run in and with what. Every value is checked
// here, so a mistyped option stops the program with a one-line reason instead of being
// read as something else (a seed "abc" as 0, a folder as a script).
#pragma once
#include <string>
#include <vector>

struct CommandLine {
    enum class Action { Play, Help, Version, Error };
    Action action = Action::Play;
    std::string error;       // Action::Error: why, in one line

    bool headless = false;
    std::string scriptPath;  // "-": standard input, interactively
    std::string dataDir;
    std::string assets;
    std::string galleryDir;
    long long seed = -1;     // -1: not given
    std::string renderer;    // "auto", "accelerated", "software"; "": not given
    std::string frameLogPath;
};

CommandLine g_parseCommandLine(const std::vector<std::string>& args);  // args without the program name

// The help text (what --help prints on standard output) and the version line.
std::string g_usageText();
std::string g_versionText();
