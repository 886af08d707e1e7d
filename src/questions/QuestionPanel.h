// The plate most question types draw on: a sprite of frame "pan.png" at (360, 820) on the
// play screen, tag 121, with every text and picture of the question as its children (in
// the plate's own coordinates: origin at its lower-left corner).
#pragma once
#include <string>
#include <vector>

#include "scene/Label.h"
#include "scene/Sprite.h"

class Question;

constexpr float kPanelX = 360;
constexpr float kPanelY = 820;

// Makes the plate (frame "pan.png" unless another is named) and puts it on the question's
// play screen as the picture container (replacing an older one).
eng::Ptr<eng::Sprite> addQuestionPanel(Question* question, const std::string& frameName = "pan.png");

// `count` distinct cells of the counting grid, drawn at random as one g_distinctRandomNumbers
// draw over 0..99, as centres on the plate: drawn cell c is c + 1 split into a column (its
// last digit) and a row (its tens), 60 apart from (60, 60), so cell 9 is column 0 of row 1.
std::vector<eng::Vec2> randomGridSpots(int count);

// A text centred at (x, y) on the plate: "Arial", no box, centred, top aligned.
eng::Label* addPanelLabel(eng::Node* panel, const std::string& text, float size, float x, float y);

// A number that names a place on the board rather than asking anything (an axis's ticks,
// "(1)" under a picture) is not read out: such labels carry this name, so that what the
// question says can be checked against every other number the board shows.
constexpr const char* kPlaceLabelName = "place_label";
void markPlaceLabel(eng::Node* label);
// An entry of a table the question picks from (the sweet shop's prices): only the entries
// it uses are read out.
constexpr const char* kTableLabelName = "table_label";
void markTableLabel(eng::Node* label);

// The same with the text stored under `key` in the string dictionary.
eng::Label* addPrompt(eng::Node* panel, const std::string& key, float size, float x, float y);

// The question asked across the top of the plate, at height y: centred, large enough for a
// child to read at arm's length (kTopPromptSize), shrunk only to fit the plate's width.
constexpr float kTopPromptSize = 52;
eng::Label* addTopPrompt(eng::Node* panel, const std::string& key, float y);

// A sprite of a sheet frame at (x, y) on the plate.
eng::Sprite* addPanelPicture(eng::Node* panel, const std::string& frameName, float x, float y);

// A fruit picture ("f0.png" ... "f9.png", drawn large) shown `size` units wide at (x, y):
// as large as the grid it stands on allows.
eng::Sprite* addFruitPicture(eng::Node* parent, const std::string& frameName, float x, float y, float size);
constexpr float kFruitOnCountingGrid = 58;  // cells 60 apart
constexpr float kFruitInRow = 74;           // the fruit sums, 80 apart
constexpr float kFruitInSequence = 64;      // 80 apart, the last at x 640 inside the rim at 673
constexpr float kFruitOnDish = 60;          // on a balance's dish

// printf-style text, for the prompts and labels made of numbers.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
