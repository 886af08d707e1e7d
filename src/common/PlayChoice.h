// The choice made on a list or map, carried through a loading scene to a play screen.
#pragma once
#include <string>
#include <vector>

struct PlayChoice {
    int grade = 1;    // quiz: grade 1 or 2; crossword: always 1
    int chapterOrLevel = 1;  // quiz: chapter 1 to 27 (0 in a practice round); crossword: level, from 1
    // A practice round: the question classes it draws from (empty for a chapter).
    std::vector<std::string> practiceKinds;
};
