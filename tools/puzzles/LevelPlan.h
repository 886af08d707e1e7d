// How hard each of the 200 levels is: board, number of lines, line lengths, operators,
// number range and blanks. The values grow smoothly from level 1 (two crossing sums
// under 10, two or three blanks) to level 200 (eight lines on the small board with all
// four operators and about twenty blanks).
#pragma once

struct LevelPlan {
    int level = 1;
    int boardSize = 10;
    int lineCount = 2;
    double sevenTokenChance = 0;   // a op b op c = d instead of a op b = c
    double resultFirstChance = 0;  // 15=12+3 instead of 12+3=15
    int maxNumber = 9;             // the largest number anywhere on the board
    int maxFactor = 0;             // largest factor of a product or divisor/quotient; 0: no * or /
    bool subtraction = false;
    bool multiplication = false;
    bool division = false;
    bool zeroResults = false;      // 5-5=0
    double blankFraction = 0.25;   // of the board's cells
    double operatorBlankChance = 0;
};

LevelPlan planForLevel(int level);
