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

    // --worksheet SECTION[:CHAPTER]: a printable sheet into worksheetOut, then quit.
    bool worksheet = false;
    int worksheetGrade = 0;       // 1, 2, or 3 for the skills section
    int worksheetChapter = 0;     // 0: none given (a sheet of missed kinds needs none)
    int worksheetPages = 1;       // 1 or 2: ten or twenty questions
    std::string worksheetOut;
    std::string worksheetLanguage;  // "": as the game chooses it
    int missedProfile = -1;         // --missed PROFILE: that child's most missed kinds
    bool answerKey = true;          // --no-key leaves the answers out
};

CommandLine g_parseCommandLine(const std::vector<std::string>& args);  // args without the program name

// The help text (what --help prints on standard output) and the version line.
std::string g_usageText();
std::string g_versionText();
