// The soak as a program.
//   tamu_soak                                   a short run (ctest runs one: soak_short)
//   tamu_soak --hours 24 --seed 7               a day of virtual time, sessions one after another
//                                               (some minutes of real time)
//   tamu_soak --sessions 50 --actions 2000 --verbose
//   tamu_soak --work-dir DIR                    keeps each session's script and data folder
// Exit status 0 when every invariant held, 1 with the seed and the replay script when not.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <stdlib.h>

#include "soak/Soak.h"

int main(int argc, char** argv) {
    soak::Options o;
    std::vector<std::string> required;  // screens the run must have reached
    o.assets = TAMU_SOURCE_ASSETS;
    o.program = TAMU_PROGRAM;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "tamu_soak: " << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        auto number = [&]() {
            std::string v = value();
            char* end = nullptr;
            double d = std::strtod(v.c_str(), &end);
            if (v.empty() || *end || d < 0) {
                std::cerr << "tamu_soak: " << a << " needs a number from 0 up, not '" << v << "'\n";
                std::exit(2);
            }
            return d;
        };
        if (a == "--seed") o.seed = uint64_t(number());
        else if (a == "--sessions") o.sessions = int(number());
        else if (a == "--actions") o.actionsPerSession = int(number());
        else if (a == "--per-folder") o.sessionsPerFolder = int(number());
        else if (a == "--hours") o.virtualHours = number();
        else if (a == "--work-dir") o.workDir = value();
        else if (a == "--assets") o.assets = value();
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--require") required.push_back(value());
        else {
            std::cerr << "usage: tamu_soak [--seed N] [--sessions N] [--actions N] [--per-folder N] [--hours H] [--work-dir DIR] "
                         "[--assets DIR] [--require SCREEN]... [--verbose]\n";
            return a == "--help" ? 0 : 2;
        }
    }
    bool ownDir = o.workDir.empty();
    o.keepFiles = !ownDir;  // a folder named on the command line keeps everything
    if (ownDir) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tamu-soak-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return 2;
        o.workDir = pattern;
    }
    soak::Report r = soak::run(o);
    std::cout << "soak: seed " << o.seed << ", " << r.sessions << " sessions, " << r.actions << " actions, "
              << long(r.virtualSeconds) << " s of virtual time; at most " << r.mostStars
              << " stars and crossword level " << r.highestLevel << " in a session\nsoak: " << r.answers
              << " answers in the history at the sessions' ends; another program held it up to " << r.historyLocks
              << " times in a session\nsoak: screens:";
    for (const std::string& s : r.screens) std::cout << " " << s;
    std::cout << "\n";
    if (!r.failure.empty()) {
        std::cout << "soak: FAILED: " << r.failure << "\n(the scripts are kept in " << o.workDir << ")\n";
        return 1;
    }
    if (ownDir) std::filesystem::remove_all(o.workDir);
    for (const std::string& screen : required)
        if (!r.screens.count(screen)) {
            std::cout << "soak: FAILED: the play never reached " << screen << " (seed " << o.seed << ")\n";
            return 1;
        }
    std::cout << "soak: every invariant held\n";
    return 0;
}
