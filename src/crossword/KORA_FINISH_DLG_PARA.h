// What the crossword result dialog is told about the level just solved, and how it
// turns that into points (accuracy points plus speed points) and stars.
#pragma once

struct KORA_FINISH_DLG_PARA {
    int level = 1;          // the level just solved
    int fillCount = 0;      // option placements made on the board (taps and tips)
    int tianKongCount = 0;  // blanks on the board
    int passSeconds = 0;    // seconds taken, never negative
};

struct KoraFinishScore {
    float accuracy = 0;  // percent of placements that were needed: 100 when none was undone
    int score = 0;       // points for the level, 0-5
    int starNum = 0;     // 0-3
};

KoraFinishScore g_koraFinishScore(const KORA_FINISH_DLG_PARA& para);
