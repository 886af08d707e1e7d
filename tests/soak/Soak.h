// The soak: plays the real game headless for a long time with random but plausible input
// (taps aimed mostly at the buttons a dump of the scene shows, drags, the back key, the
// app leaving and coming back, waits), over fresh sessions of both modes, and checks all
// along that nothing a child earned goes away:
//   - best scores, stars, open chapters and the open crossword level never go down;
//   - the settings file, whenever it changes, reads back whole and never lower;
//   - after a session the game starts again from the file with exactly that progress
//     (a few sessions in a row continue on one data folder, so progress builds up);
//   - the answer history never holds fewer answers, is never set aside, and after a
//     restart holds exactly the answers it held, also when another program held its lock
//     for stretches of the session (the soak itself, through a second connection).
// A crash or a broken invariant prints the seed and the script that replays the session
// through the program itself (tamu --headless --seed S --data-dir D --script FILE).
#pragma once
#include <cstdint>
#include <set>
#include <string>

namespace soak {

struct Options {
    uint64_t seed = 1;
    int sessions = 4;          // at least this many sessions...
    int actionsPerSession = 400;
    int sessionsPerFolder = 3;  // sessions in a row that continue on one data folder
    double virtualHours = 0;   // ...and, when > 0, until this much virtual time has passed
    std::string workDir;       // data folders and replay scripts; kept when something fails
    bool keepFiles = false;    // keep every session's data folder and script
    std::string assets;        // the game's assets
    std::string program;       // the built game, named in the replay hint
    bool verbose = false;
};

struct Report {
    int sessions = 0;
    long actions = 0;
    double virtualSeconds = 0;
    std::set<std::string> screens;  // class names of the screens the sessions showed
    int mostStars = 0;              // the most stars one session earned (both grades)
    int highestLevel = 1;           // the highest crossword level one session opened
    long answers = 0;               // answers in the history at the sessions' ends, summed
    int historyLocks = 0;           // the most stretches one session's history was held by another
    std::string failure;            // empty: every invariant held
};

Report run(const Options& options);

}  // namespace soak
