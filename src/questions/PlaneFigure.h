// What the perimeter and area questions share: the plate with its prompt and a figure
// picture in its middle, the measures written the same way on the rectangle, the square
// and the circle, and number buttons that read as multiples of pi for a circle.
#pragma once
#include <string>
#include <vector>

#include "scene/Label.h"
#include "scene/Sprite.h"
#include "speech/Utterance.h"

class Question;

enum PlaneFigureVariant { kTriangleFigure = 0, kRectangleFigure = 1, kSquareFigure = 2, kCircleFigure = 3 };

constexpr float kMeasureFontSize = 46;

// The plate, the prompt under `promptKey` (size 50 at (360, 600)) and the figure picture
// at the plate's centre; returns the figure, whose measures are its children.
eng::Sprite* addFigureOnPanel(Question* question, const std::string& promptKey, const std::string& frameName);

// A measure centred at (x, y) on the figure.
eng::Label* addMeasure(eng::Node* figure, const std::string& text, float x, float y,
                       float size = kMeasureFontSize);

// The rectangle "cfx.png" (sideA up its left side, sideB along its foot), the square
// "zfx.png" (sideA under it) or the circle "yuan.png" ("r = radius" right of it).
void addCommonFigure(Question* question, const std::string& promptKey, int variant, int sideA, int sideB,
                     int radius);

// What the rectangle, square and circle questions say: the prompt and the measures
// with their unit.
Utterance figureSpeech(const std::string& promptKey, int variant, int sideA, int sideB, int radius);

// Four number buttons in shuffled slots; a circle's numbers are followed by the pi sign.
void buildFigureOptions(Question* question, const std::vector<int>& values, int answer, int variant,
                        const std::string& piText);
