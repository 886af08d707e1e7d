// The "say it again" button in a free corner of the question board (the lower left one
// on most boards: prompts stand at the top, and the counting grids never use their first
// cell), or on a crowded board the lowest free place beside its pictures: a tap says the
// question once more. It rides on the board, so it slides in and out with it.
#pragma once
#include "scene/Node.h"
#include "speech/Utterance.h"

constexpr int kSpeakerButtonTag = 125;

// Adds the button to the board (the picture container) when the question says
// something, where it covers none of the board's pictures and texts.
void addSpeakerButton(eng::Node* board, const Utterance& said);
