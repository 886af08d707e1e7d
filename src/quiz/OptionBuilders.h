// The pieces every question type builds its answer buttons from, so that the rules for
// slots, rightAnswerIndex and the option container (tag 122) live in one place:
//
//   void MyQuestion::createOptions() {
//       clearOptions(this);
//       for (...) addTextOption(this, slot, 4, text);   // in the order of generation
//       if (...) rightAnswerIndex = slot;
//       makeOptionContainer(this);
//   }
//
// buildStandardOptions is the common case: four consecutive numbers (or numbers `step`
// apart) around the answer, in shuffled slots of the four-button layout.
#pragma once
#include <string>
#include <vector>

#include "quiz/AnswerButton.h"
#include "scene/Label.h"
#include "scene/Sprite.h"

class Question;

constexpr int kOptionLabelZOrder = 1000;
// Answers are read at arm's length on a phone by children who are only learning to read:
// large and bold, shrunk only when a long text would not fit its button.
constexpr float kOptionLabelFontSize = 64;
constexpr float kOptionLabelMargin = 24;  // kept clear on each side of a button's text

// Releases the question's buttons and empties its list.
void clearOptions(Question* question);

// A new button in `slot` of the layout, appended to the question's options.
AnswerButton* addOption(Question* question, int slot, int optionCount);

// The same with a text ("%d" of a number, a sign, a letter) centred on it at z 1000.
AnswerButton* addTextOption(Question* question, int slot, int optionCount, const std::string& text,
                            float fontSize = kOptionLabelFontSize);

// Centres a label on a button (half its width, half its height), z 1000, scaled down when
// it is wider than the button less its margins.
eng::Label* addLabelToOption(AnswerButton* item, const std::string& text, float fontSize = kOptionLabelFontSize);
// Centres any node (a picture) on a button, z 1000.
void addNodeToOption(AnswerButton* item, eng::Node* node);

// The option container: an empty sprite at (0, 0), tag 122, on the play screen, holding
// every button of the question's options in list order. Replaces an older container.
eng::Sprite* makeOptionContainer(Question* question);

// The numbers of the standard builder for a draw k (0, 1, 2): the run of four values
// `step` apart that holds `answer` as its second, third or first value.
std::vector<int> standardOptionValues(int answer, int k, int step = 1);

// Four numbers in the order given, to slots [0..3] shuffled with g_shuffle, as "%d"
// labels (followed by `suffix`, such as a constant's sign) on buttons of layout 4; the
// button showing `answer` is right. Ends by making the container.
void buildShuffledNumberOptions(Question* question, const std::vector<int>& values, int answer,
                                const std::string& suffix = "");

// The standard option builder: k = lrand48() % 3 picks the run, the slots [0..3] are
// shuffled with g_shuffle, buttons of layout 4 get "%d" labels, and the container is made.
void buildStandardOptions(Question* question, int answer, int step = 1);

// Buttons of one layout for given texts: text i goes to slots[i]; the button of
// texts[rightIndex] is the right one. Ends by making the container.
void buildTextOptions(Question* question, const std::vector<std::string>& texts, const std::vector<int>& slots,
                      int rightIndex, int optionCount, float fontSize = kOptionLabelFontSize);

// A number pad in place of the buttons: the question is answered by writing `answer`
// (see NumberPad.h), the box showing the number at `displayCentre` on the screen.
constexpr float kPadDisplayY = 520;  // between the panel's lower edge and its pictures
void buildNumberPad(Question* question, int answer, eng::Vec2 displayCentre = eng::Vec2(360, kPadDisplayY));

// Whether a kind that mixes picking with another way of answering (the pad, a drag) uses
// the other way for this question: every other one of a chapter (the second, the fourth
// ...), so half the chapter is picked. A question shown on its own (no place) is picked.
bool g_answersTheOtherWay(const Question* question);
