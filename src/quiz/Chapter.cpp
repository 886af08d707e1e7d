#include "quiz/Chapter.h"

#include <algorithm>
#include <string>

#include "actions/Action.h"
#include "audio/Audio.h"
#include "base/Color.h"
#include "common/Motion.h"
#include "common/Sound.h"
#include "common/StringDictionary.h"
#include "common/WordLabel.h"
#include "data/UserData.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizScreen.h"
#include "speech/Speaker.h"
#include "scene/Label.h"
#include "scene/Sprite.h"

using namespace eng;

namespace {
constexpr int kIntroFrames = 5;
constexpr float kIntroFrameSeconds = 0.4f;
constexpr float kCountdownFirstDelay = 0.15f;
constexpr int kCountdownCalls = 4;  // three pictures, then play
constexpr float kIntroLeaveSeconds = 0.2f;
constexpr float kTitleY = 935;
constexpr float kTitleWidth = 660;

std::string chapterTitle(int grade, int chapterIndex) {
    if (grade < 1 || grade > static_cast<int>(g_userData.stages.size())) return {};
    const auto& chapters = g_userData.stages[grade - 1].chapters;
    if (chapterIndex < 1 || chapterIndex > static_cast<int>(chapters.size())) return {};
    return chapters[chapterIndex - 1].title;
}
}  // namespace

Chapter::Chapter(QuizScreen* gameLayer) : gameLayer(gameLayer) {}

Chapter::~Chapter() = default;

void Chapter::numberPlaces() {
    for (size_t i = 0; i < questions.size(); ++i) questions[i]->placeInChapter = static_cast<int>(i);
    currentIndex = 0;
}

void Chapter::fillFromCurriculum(int grade, int chapterNumber) {
    for (auto& q : g_buildChapterQuestions(this, grade, chapterNumber)) questions.push_back(std::move(q));
    numberPlaces();
}

void Chapter::createPractice(int grade, const std::vector<std::string>& kinds) {
    for (auto& q : g_buildPracticeQuestions(this, grade, kinds)) questions.push_back(std::move(q));
    numberPlaces();
}

Question* Chapter::currentQuestion() const {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(questions.size())) return nullptr;
    return questions[currentIndex].get();
}

void Chapter::run() {
    Audio::instance().pauseBackgroundMusic();
    if (gameLayer->backButton) gameLayer->backButton->setVisible(false);
    if (eng::Node* clockIcon = gameLayer->getChildByTag(kBarClockTag)) clockIcon->setVisible(false);  // no time yet

    auto intro = Sprite::createWithFrame("szd_1.png");
    intro->setPosition(360, 450);
    std::vector<std::string> frames;
    for (int i = 1; i <= kIntroFrames; ++i) frames.push_back("szd_" + std::to_string(i) + ".png");
    intro->runAction(repeatForever(animateFrames(frames, kIntroFrameSeconds)));
    gameLayer->addChild(intro, 0, kIntroPictureTag);

    auto badge = Sprite::createWithFrame("str1.png");
    badge->setPosition(360, 1050);
    // A practice round has no chapter number: its badge stays empty.
    const QuizSession& run = gameLayer->session;
    auto number = Label::create(run.practice() ? "" : std::to_string(run.chapter()), "Arial", 90);
    number->setColor(colors::yellow);
    number->setPosition(badge->contentSize().width / 2, 46);
    badge->addChild(number);
    g_addWord(badge.get(), "word_chapter", Vec2(badge->contentSize().width / 2, 116),
              WordStyle{24, Color3{69, 39, 127}, 170});
    gameLayer->addChild(badge, 0, kChapterBadgeTag);

    const std::string titleText =
        run.practice() ? g_getString("word_practice") : chapterTitle(run.grade(), run.chapter());
    // The title alone, bold with a dark rim and clear of the badge above it; a long
    // translation shrinks to fit the screen.
    auto title = g_makeWordText(titleText, WordStyle{60, colors::yellow, kTitleWidth, 3, wordrim::purple});
    title->setPosition(360, kTitleY);
    gameLayer->addChild(title, 0, kChapterTitleTag);
    if (!run.practice())
        g_sayPhrase("question_title_" + std::to_string(run.grade()) + "_" + std::to_string(run.chapter()));

    QuizScreen* screen = gameLayer;
    gameLayer->schedule("updateStartTimeNum", [screen](float dt) { screen->countDown(dt); }, 1.0f,
                        kCountdownCalls, kCountdownFirstDelay);
}

void Chapter::start() {
    for (int tag : {kIntroPictureTag, kChapterBadgeTag, kChapterTitleTag})
        if (Node* n = gameLayer->getChildByTag(tag))
            n->runAction(sequence({g_moveBy(kIntroLeaveSeconds, Vec2(0, 750)), removeSelf()}));
    g_playBgMusic("bg_in.mp3");
    if (Question* q = currentQuestion()) q->showQuestion();
    if (gameLayer->backButton) gameLayer->backButton->setVisible(true);
    if (eng::Node* clockIcon = gameLayer->getChildByTag(kBarClockTag)) clockIcon->setVisible(!gameLayer->session.calm());
    gameLayer->startClock();
    gameLayer->runTenths();
}

bool Chapter::claimDraw(const Question* question, const std::string& key) {
    if (key.empty() || key.back() == ' ') return true;
    // Only the chapter's own questions take part (a question shown on its own never does).
    if (std::none_of(questions.begin(), questions.end(), [question](const auto& q) { return q.get() == question; }))
        return true;
    auto [held, isNew] = drawnBy_.emplace(key, question);
    return isNew || held->second == question;
}

void Chapter::nextQuestion() {
    if (currentIndex + 1 >= static_cast<int>(questions.size())) {
        showResult();
        return;
    }
    ++currentIndex;
    questions[currentIndex]->showQuestion();
}

void Chapter::updateScore() {
    gameLayer->removeChildByTag(kCounterLabelTag);
    std::string text = std::to_string(currentIndex + 1) + "/" + std::to_string(questions.size());
    auto counter = AtlasLabel::create(text, kDigitAtlas, kDigitCellWidth, kDigitCellHeight, kDigitFirstChar);
    counter->setScale(kBarDigitScale);
    counter->setPosition(kBarCounterX - kBarDigitScale * counter->contentSize().width / 2, kBarBaseline);
    gameLayer->addChild(counter, 0, kCounterLabelTag);
}

void Chapter::showResult() { gameLayer->showResult(); }
