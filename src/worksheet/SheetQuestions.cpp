#include "worksheet/SheetQuestions.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "base/Log.h"
#include "common/StringDictionary.h"
#include "data/UserData.h"
#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizScreen.h"
#include "quiz/AnswerButton.h"
#include "quiz/SpeakerButton.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "speech/Speaker.h"

using namespace eng;

namespace {
constexpr float kStepSeconds = 1.0f / 60;
constexpr int kSettleSteps = 30;  // the question slides in over 0.2 s

// Sorts a handful of things (a plate's texts, its buttons) keeping equal ones in their
// order: an insertion sort, as std::stable_sort does for so few, in a fraction of the code
// its instantiations take (the browser downloads the program).
template <typename T, typename Before>
void sortStably(std::vector<T>& v, Before before) {
    for (size_t i = 1; i < v.size(); ++i)
        for (size_t j = i; j > 0 && before(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
}

void settle() {
    for (int i = 0; i < kSettleSteps; ++i) Director::instance().step(kStepSeconds);
}

Rect worldRect(const Node& node, const Rect& local) { return node.nodeToWorldTransform().applyToRect(local); }

Rect unite(const Rect& a, const Rect& b) {
    if (a.size.width <= 0 || a.size.height <= 0) return b;
    float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    float x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void forEachVisible(Node& node, const std::function<void(Node&)>& visit) {
    if (!node.isVisible()) return;
    visit(node);
    for (auto& child : node.children()) forEachVisible(*child, visit);
}

// Where what the question shows stands on screen (the plate's own picture and `left out`
// not counted), inside the screen.
Rect shownArea(Node& container, const Node* leftOut) {
    Rect area;
    forEachVisible(container, [&](Node& n) {
        Size s = n.contentSize();
        if (&n == &container || &n == leftOut || s.width <= 0 || s.height <= 0) return;
        area = unite(area, worldRect(n, Rect(0, 0, s.width, s.height)));
    });
    Size screen = Director::instance().designSize();
    float x0 = std::max(0.0f, area.minX()), y0 = std::max(0.0f, area.minY());
    float x1 = std::min(screen.width, area.maxX()), y1 = std::min(screen.height, area.maxY());
    return x1 > x0 && y1 > y0 ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

// The plate's texts, taken off it (hidden until the picture is drawn, then shown again).
std::vector<Label*> visibleLabels(Node& container) {
    std::vector<Label*> labels;
    forEachVisible(container, [&](Node& n) {
        if (auto* label = dynamic_cast<Label*>(&n); label && !label->string().empty()) labels.push_back(label);
    });
    return labels;
}

// The question asked on the plate: its highest large text, with no picture above it.
Label* topPrompt(Node& container, const std::vector<Label*>& labels) {
    constexpr float kLargeText = 30;
    float highestPicture = -1e9f;
    forEachVisible(container, [&](Node& n) {
        Size s = n.contentSize();
        if (&n == &container || dynamic_cast<Label*>(&n) || s.width <= 0 || s.height <= 0) return;
        highestPicture = std::max(highestPicture, worldRect(n, Rect(0, 0, s.width, s.height)).maxY());
    });
    Label* best = nullptr;
    float bestTop = 0;
    for (Label* label : labels) {
        Rect r = worldRect(*label, label->textRect());
        if (label->fontSize() < kLargeText || r.maxY() < highestPicture) continue;
        if (!best || r.maxY() > bestTop) best = label, bestTop = r.maxY();
    }
    return best;
}

SheetText sheetText(const Label& label, const Rect& area) {
    SheetText t;
    t.text = label.string();
    Rect r = worldRect(label, label.textRect());
    t.box = Rect(r.minX() - area.minX(), r.minY() - area.minY(), r.size.width, r.size.height);
    // A label drawn scaled prints at its drawn size.
    float scale = label.nodeToWorldTransform().applyToRect(Rect(0, 0, 1, 0)).size.width;
    t.fontSize = label.fontSize() * (scale > 0 ? scale : 1);
    t.color = label.color();
    t.align = label.box().width > 0 ? label.alignment() : TextAlign::Center;
    return t;
}

std::string firstText(Node& node) {
    std::string found;
    forEachVisible(node, [&](Node& n) {
        if (auto* label = dynamic_cast<Label*>(&n); label && found.empty()) found = label->string();
    });
    return found;
}

// Kinds whose buttons are numbers the child picks one of (the biggest, the even one, the
// one between two others, the multiple): paper offers them to circle, not a box.
const char* const kPickANumberKinds[] = {"BigSmallNumQuestion", "SkillCompareQuestion", "SkillOddEvenQuestion",
                                         "SmallBigQuestion", "WhichIsMultQuestion"};

bool picksANumber(const std::string& kind) {
    return std::any_of(std::begin(kPickANumberKinds), std::end(kPickANumberKinds),
                       [&](const char* k) { return kind == k; });
}

bool isWholeNumber(const std::string& s) {
    if (s.empty() || s.size() > 9) return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The buttons in their places' order: each one's text, or its picture without the button.
void takeOptions(SheetQuestion& q, const Question& question, float scale) {
    std::vector<AnswerButton*> items;
    for (const auto& item : question.options) items.push_back(item.get());
    sortStably(items, [](const AnswerButton* a, const AnswerButton* b) { return a->optionIndex < b->optionIndex; });
    for (AnswerButton* item : items) {
        q.options.push_back(firstText(*item));
        Size size;
        PixelPicture picture;
        if (q.options.back().empty()) {
            // What the button shows, without the button.
            Rect area = shownArea(*item, nullptr);
            const uint8_t opacity = item->opacity();
            item->setOpacity(0);
            if (area.size.width > 0)
                picture = drawNodePicture(*item, area, g_sheetPictureScale(area.size, kSheetOptionPictureRoom, scale),
                                          colors::white);
            item->setOpacity(opacity);
            size = area.size;
        }
        q.optionPictures.push_back(std::move(picture));
        q.optionPictureSizes.push_back(size);
    }
    q.writesNumber = !q.options.empty() && !picksANumber(q.kind) &&
                     std::all_of(q.options.begin(), q.options.end(), isWholeNumber);
}

// The plate: its question, its other texts with their places, and the picture of the rest.
void takePlate(SheetQuestion& q, Node& plate, float scale) {
    Node* container = &plate;
    if (Node* speaker = container->getChildByTag(kSpeakerButtonTag)) speaker->setVisible(false);
    std::vector<Label*> labels = visibleLabels(*container);
    Label* prompt = topPrompt(*container, labels);
    if (prompt) q.prompt = prompt->string();
    Rect area = shownArea(*container, prompt);
    for (Label* label : labels)
        if (label != prompt) q.texts.push_back(sheetText(*label, area));
    sortStably(q.texts, [](const SheetText& a, const SheetText& b) {
        if (std::abs(a.box.maxY() - b.box.maxY()) > 4) return a.box.maxY() > b.box.maxY();
        return a.box.minX() < b.box.minX();
    });
    // Paper shows what stands on the chalkboard plate, not the plate (dark, and ink-heavy).
    for (Label* label : labels) label->setVisible(false);
    const uint8_t plateOpacity = container->opacity();
    container->setOpacity(0);
    q.pictureSize = area.size;
    if (area.size.width > 0)
        q.picture = drawNodePicture(*container, area, g_sheetPictureScale(area.size, kSheetPictureRoom, scale),
                                    colors::white);
    container->setOpacity(plateOpacity);
    for (Label* label : labels) label->setVisible(true);
}

SheetQuestion takeQuestion(QuizScreen& screen, const Question& question, float scale) {
    SheetQuestion q;
    q.kind = question.kind;
    q.rightIndex = question.rightAnswerIndex;
    if (question.answersOnPad()) {
        // Written on the pad in play, written in a box on paper.
        q.options = {std::to_string(question.writtenAnswer)};
        q.optionPictures.resize(1);
        q.optionPictureSizes.resize(1);
        q.rightIndex = 0;
        q.writesNumber = true;
    } else {
        takeOptions(q, question, scale);
    }
    if (Node* plate = screen.getChildByTag(kPictureContainerTag)) takePlate(q, *plate, scale);
    return q;
}

}  // namespace

float g_sheetPictureScale(Size size, Size room, float mostPixelsAUnit) {
    if (size.width <= 0 || size.height <= 0) return 1;
    const float pointsAUnit = std::min({kSheetLargestPictureScale, room.width / size.width, room.height / size.height});
    return std::clamp(pointsAUnit * kSheetPrintDpi / 72.0f, std::min(1.0f, mostPixelsAUnit), mostPixelsAUnit);
}

std::string g_sheetChapterTitle(int grade, int chapter) {
    if (grade < 1 || grade > static_cast<int>(g_userData.stages.size())) return {};
    const auto& chapters = g_userData.stages[grade - 1].chapters;
    if (chapter < 1 || chapter > static_cast<int>(chapters.size())) return {};
    return chapters[chapter - 1].title;
}

bool g_sheetChapterExists(int grade, int chapter) {
    return chapter >= 1 && chapter <= g_chaptersInGrade(grade) && g_chapterIsPlayable(grade, chapter);
}

SheetMaker::SheetMaker(const SheetRequest& request, float mostPixelsAUnit) : scale_(mostPixelsAUnit) {
    sheet_.request = request;
    missed_ = !request.missedKinds.empty();
    sheet_.title = missed_ ? g_getString("word_practice") : g_sheetChapterTitle(request.grade, request.chapter);
    // The questions are drawn from the sheet's own generator, kept apart from the game's
    // while the work is spread over frames (anything else drawing numbers in between
    // would change the sheet).
    srand48(static_cast<long>(request.seed));
    saveDraws();

    // Made offscreen and silently. Beside a running screen, hidden (that screen stays on
    // show and in charge of touches and keys); with none, on a screen of its own.
    Director& director = Director::instance();
    g_holdSpeech(true);
    screen_ = QuizScreen::createForPreview(request.grade);
    if (screen_->backButton) screen_->backButton->setVisible(false);
    screen_->removeKeyListener();
    host_ = director.runningScene();
    if (host_) {
        screen_->setVisible(false);
        host_->addChild(screen_);
    } else {
        ownScene_ = Scene::create();
        ownScene_->addChild(screen_);
        director.replaceScene(ownScene_);
    }
    director.step(kStepSeconds);
    // Only the question's own plate is drawn into its picture: the screen's background,
    // bar and snow stay off paper.
    for (auto& child : screen_->children()) child->setVisible(false);
}

SheetMaker::~SheetMaker() { close(); }

void SheetMaker::close() {
    if (!screen_) return;
    screen_->chapter.reset();
    screen_->removeFromParent();
    screen_.reset();
    // A screen of its own gives way to an empty one; beside a running screen there is
    // nothing to step (this may run as that screen leaves, inside the director's step).
    if (ownScene_) {
        Director& director = Director::instance();
        director.replaceScene(Scene::create());
        director.step(kStepSeconds);
    }
    ownScene_.reset();
    host_.reset();
    g_holdSpeech(false);
}

void SheetMaker::saveDraws() {
    unsigned short outside[3] = {0, 0, 0};
    unsigned short* mine = seed48(outside);
    std::copy(mine, mine + 3, draws_);
    seed48(draws_);
}

// Runs `work` on the sheet's draws, leaving the game's as they were.
template <typename Work>
void SheetMaker::withSheetDraws(Work work) {
    unsigned short game[3];
    unsigned short* before = seed48(draws_);
    std::copy(before, before + 3, game);
    work();
    unsigned short* after = seed48(game);
    std::copy(after, after + 3, draws_);
}

bool SheetMaker::prepareNext() {
    if (!screen_) return false;
    withSheetDraws([&] {
        const int rounds = std::max(1, sheet_.request.pages);
        while (!screen_->chapter || index_ >= screen_->chapter->questions.size()) {
            if (round_ >= rounds) return;
            ++round_;
            index_ = 0;
            screen_->removeChildByTag(kPictureContainerTag);
            screen_->removeChildByTag(kOptionContainerTag);
            screen_->chapter = std::make_unique<Chapter>(screen_.get());
            Chapter& chapter = *screen_->chapter;
            if (missed_) chapter.createPractice(sheet_.request.grade, sheet_.request.missedKinds);
            else chapter.fillFromCurriculum(sheet_.request.grade, sheet_.request.chapter);
            if (chapter.questions.empty()) {
                logWarning("a worksheet found no questions to ask");
                round_ = rounds;  // every round would find none
                return;
            }
        }
        Chapter& chapter = *screen_->chapter;
        chapter.currentIndex = static_cast<int>(index_);
        chapter.questions[index_]->showQuestion();
        settle();
        prepared_ = true;
    });
    return prepared_;
}

void SheetMaker::takePrepared() {
    if (!prepared_ || !screen_) return;
    withSheetDraws([&] {
        sheet_.questions.push_back(takeQuestion(*screen_, *screen_->chapter->questions[index_], scale_));
        screen_->removeChildByTag(kPictureContainerTag);
        screen_->removeChildByTag(kOptionContainerTag);
    });
    prepared_ = false;
    ++index_;
}

int SheetMaker::expectedCount() const {
    const size_t perRound = screen_ && screen_->chapter ? screen_->chapter->questions.size() : 10;
    return static_cast<int>(perRound) * std::max(1, sheet_.request.pages);
}

SheetContent SheetMaker::finish() {
    close();
    return std::move(sheet_);
}

SheetContent g_makeSheetContent(const SheetRequest& request, float mostPixelsAUnit) {
    SheetMaker maker(request, mostPixelsAUnit);
    while (maker.prepareNext()) maker.takePrepared();
    return maker.finish();
}
