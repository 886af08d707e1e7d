// Option sets that several question types share, built from the pieces of OptionBuilders.h:
// the true/false pair, the "<" / ">" pair, the shifted run of four numbers, and buttons that
// carry a picture instead of a text.
#pragma once
#include <string>

class AnswerButton;
class Question;

// Two buttons of the two-button layout showing "true.png" and "false.png" (made in that
// order, in shuffled slots); the one that matches `isTrue` is right.
void buildTrueFalseOptions(Question* question, bool isTrue);

// Two buttons showing "<" (value 0) and ">" (value 1), size 45, made in that order in
// shuffled slots of the two-button layout; the one whose value equals `answer` is right.
void buildLessGreaterOptions(Question* question, int answer);

// Four numbers [A + d0, A, A + d2, A + d3] in that order, to shuffled slots of the
// four-button layout as "%d" labels; the button showing A is right.
void buildShiftedRunOptions(Question* question, int answer, int d0, int d2, int d3);

// A new button in `slot` showing a sheet frame centred on it (z 1000) at `scale`.
AnswerButton* addPictureOption(Question* question, int slot, int optionCount, const std::string& frameName,
                               float scale = 1.0f);
