// The questions of a printed worksheet: the ones the game would ask for a chapter and a
// seed (the generator seeded with it, then the chapter built and each question made in
// play order, exactly as a chapter start and its play draw them), each taken off the play
// screen as paper content: its plate drawn as a picture without its words, the words and
// numbers on it with their places, and the answer buttons' texts with the right one.
#pragma once
#include <string>
#include <vector>

#include "backend/RenderDevice.h"
#include "base/Color.h"
#include "base/Geometry.h"
#include "scene/NodePicture.h"
#include "scene/Layer.h"

class QuizScreen;

// What a sheet is made of: a chapter (grade 1, 2 or the skills grade; chapter from 1) or
// the question kinds a child missed (a practice round of the grade), and the seed.
struct SheetRequest {
    int grade = 1;
    int chapter = 1;
    std::vector<std::string> missedKinds;  // not empty: a sheet of these kinds, no chapter
    long long seed = 0;
    int pages = 1;  // 1: ten questions, 2: twenty (the round made twice, the draws going on)
};

// A text on the plate, in the picture's design units (origin bottom left).
struct SheetText {
    std::string text;
    eng::Rect box;        // where the label's lines stand
    float fontSize = 0;   // design units
    eng::Color3 color;
    eng::TextAlign align = eng::TextAlign::Center;
};

struct SheetQuestion {
    std::string kind;               // the question class
    std::string prompt;             // the question asked across the top of the plate
    std::vector<SheetText> texts;   // the others on it: top to bottom, then left to right
    eng::Size pictureSize;          // design units
    eng::PixelPicture picture;      // what stands on the plate, without the plate and its texts
    // The buttons in their places' order (the game's optionIndex): a text, or where a
    // button shows a picture, its picture (the text then empty).
    std::vector<std::string> options;
    std::vector<eng::PixelPicture> optionPictures;  // one a button; empty for a text
    std::vector<eng::Size> optionPictureSizes;      // design units
    int rightIndex = 0;
    // Every option is a whole number the question asks to work out (a count, a sum): the
    // child writes the number in a box instead.
    bool writesNumber = false;
    const std::string& answer() const {  // "" when the right one is not known
        static const std::string none;
        return rightIndex >= 0 && rightIndex < static_cast<int>(options.size()) ? options[rightIndex] : none;
    }
};

struct SheetContent {
    SheetRequest request;
    std::string title;  // the chapter's title, or the practice round's name
    std::vector<SheetQuestion> questions;
};

// Where pictures go on paper (points): the most room a question's picture has, and the
// largest it is drawn there (points a design unit), so a lone coin stays coin-sized; the
// room of a picture button, and of an answer's picture in the key.
constexpr eng::Size kSheetPictureRoom{240, 105};
constexpr float kSheetLargestPictureScale = 0.45f;
constexpr eng::Size kSheetOptionPictureRoom{48, 48};
// Pictures are drawn with enough pixels for this many dots an inch at the largest size
// they can print at; never fewer than the screen's (one a design unit), nor more than
// kSheetPictureScale.
constexpr float kSheetPrintDpi = 300;
constexpr float kSheetPictureScale = 2.0f;
// Pixels a design unit for a picture of `size` design units printed in `room`.
float g_sheetPictureScale(eng::Size size, eng::Size room, float mostPixelsAUnit = kSheetPictureScale);

// A chapter's title in the language loaded ("" for one that does not exist).
std::string g_sheetChapterTitle(int grade, int chapter);
// True when the grade and chapter name a playable chapter.
bool g_sheetChapterExists(int grade, int chapter);

// Makes a sheet's questions one at a time on an offscreen play screen, for a caller that
// lets pictures decode between questions (the browser decodes them asynchronously):
//   while (maker.prepareNext()) { wait while pictures are pending; maker.takePrepared(); }
// The same draws as g_makeSheetContent, whatever else draws numbers in between.
class SheetMaker {
public:
    explicit SheetMaker(const SheetRequest& request, float mostPixelsAUnit = kSheetPictureScale);
    ~SheetMaker();
    SheetMaker(const SheetMaker&) = delete;
    SheetMaker& operator=(const SheetMaker&) = delete;

    // Puts the next question on the screen; false when every question is made.
    bool prepareNext();
    // Takes the question put on the screen as paper content (its pictures decoded).
    void takePrepared();
    int madeCount() const { return static_cast<int>(sheet_.questions.size()); }
    int expectedCount() const;  // a round's questions times the rounds
    // The sheet, and the screen let go of (the one shown before stays on show).
    SheetContent finish();

private:
    void close();
    void saveDraws();
    template <typename Work>
    void withSheetDraws(Work work);

    SheetContent sheet_;
    float scale_;
    bool missed_ = false;
    eng::Ptr<QuizScreen> screen_;
    eng::Ptr<eng::Scene> host_, ownScene_;
    int round_ = 0;
    size_t index_ = 0;
    bool prepared_ = false;
    unsigned short draws_[3] = {0, 0, 0};
};

// Makes the questions on the director's device (a running engine is needed; the screen
// is left empty), pictures drawn with at most `mostPixelsAUnit` pixels a design unit.
// Fewer questions than asked for when some class is missing (logged).
SheetContent g_makeSheetContent(const SheetRequest& request, float mostPixelsAUnit = kSheetPictureScale);
