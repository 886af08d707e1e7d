// The plate most question types draw on: a sprite of frame "pan.png" at (360, 820) on the
// play screen, tag 121, with every text and picture of the question as its children (in
// the plate's own coordinates: origin at its lower-left corner).
#pragma once
#include <string>

#include "scene/Label.h"
#include "scene/Sprite.h"

class Question;

constexpr float kPanelX = 360;
constexpr float kPanelY = 820;

// Makes the plate and puts it on the question's play screen as the picture container
// (replacing an older one).
eng::Ptr<eng::Sprite> addQuestionPanel(Question* question);

// Where drawn cell number `cell` (0..99) of the counting grids lands: cell + 1 split into
// a column (its last digit) and a row (its tens), so cell 9 is column 0 of row 1.
struct GridCell {
    int column;
    int row;
};
constexpr GridCell gridCellOf(int cell) { return {(cell + 1) % 10, (cell + 1) / 10}; }

// A text centred at (x, y) on the plate: "Arial", no box, centred, top aligned.
eng::Label* addPanelLabel(eng::Node* panel, const std::string& text, float size, float x, float y);

// The same with the text stored under `key` in the string dictionary.
eng::Label* addPrompt(eng::Node* panel, const std::string& key, float size, float x, float y);

// A sprite of a sheet frame at (x, y) on the plate.
eng::Sprite* addPanelPicture(eng::Node* panel, const std::string& frameName, float x, float y);

// printf-style text, for the prompts and labels made of numbers.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
