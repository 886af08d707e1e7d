#include "menus/ChapterListLayer.h"

#include <algorithm>

#include <string>

#include "base/Log.h"
#include "common/CreateInitialised.h"
#include "common/Navigation.h"
#include "common/ScreenCommon.h"
#include "common/Sound.h"
#include "common/StringDictionary.h"
#include "common/WordLabel.h"
#include "data/UserData.h"
#include "menus/GradeSelectLayer.h"
#include "base/Clock.h"
#include "data/AnswerHistory.h"
#include "data/Profiles.h"
#include "quiz/Curriculum.h"
#include "quiz/PracticeRound.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "speech/Speaker.h"

using namespace eng;

namespace {
constexpr float kRowWidth = 1080;
constexpr float kRowHeight = 123;
constexpr int kRowBackgroundTag = 12;

const GradeProgress* stageOf(int grade) {
    if (grade < 1 || grade > static_cast<int>(g_userData.stages.size())) return nullptr;
    return &g_userData.stages[grade - 1];
}

void addLeftLabel(Node* cell, const std::string& text, float size, Vec2 at, bool open) {
    auto label = Label::create(text, "Arial", size, Size(), TextAlign::Left);
    label->setAnchorPoint({0, 0});
    label->setPosition(at);
    if (!open) label->setColor(colors::black);
    cell->addChild(label);
}
}  // namespace

void ChapterListLayer::addPracticeButton(Menu* menu) {
    std::vector<std::string> kinds =
        g_practiceKinds(g_answerHistory(), g_currentProfile().id, grade, currentTimeSeconds());
    if (kinds.empty()) return;
    const int round = grade;
    auto practise = ImageMenuItem::create("goodmark_ok.png", "goodmark_ok.png", [round, kinds](MenuItem*) {
        g_playSound("btn_click.mp3");
        g_startChapter(PlayChoice{round, 0, kinds});
    });
    g_addButtonWord(practise.get(), "word_practise", 34, wordrim::green, 18);
    g_sayPhraseWhenHeld(practise.get(), "word_practise");
    practise->setScale(0.7f);
    practise->setPosition(625, 1170);
    menu->addItem(practise, 0, kPracticeButtonTag);
}

Ptr<ChapterListLayer> ChapterListLayer::create(int grade) {
    return g_createInitialised<ChapterListLayer>(grade);
}

bool ChapterListLayer::init() {
    Size win = Director::instance().designSize();
    auto background = Sprite::createWithFile("abg.jpg");
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background, 0);

    // Both pictures hang from the top edge of the screen, centred.
    for (const std::string& name : {std::string("page1.png"), "page_title" + std::to_string(grade + 1) + ".png"}) {
        auto picture = Sprite::createWithFile(name);
        picture->setPosition(360, win.height - picture->contentSize().height / 2);
        addChild(picture);
        if (name != "page1.png") g_addHeaderWord(picture.get(), "word_grade" + std::to_string(grade));
    }

    table_ = TableView::create(this, Size(kRowWidth, 1066));
    table_->setDirection(ScrollDirection::Vertical);
    table_->setFillOrder(FillOrder::TopDown);
    table_->setTableDelegate(this);
    table_->setPosition(10, 70);
    addChild(table_);
    table_->reloadData();

    auto back = ImageMenuItem::create("up1.png", "up2.png", [this](MenuItem* s) { returnUpLevel(s); });
    back->setPosition(60, 1209);
    g_sayPhraseWhenHeld(back.get(), kSaidBack);
    auto menu = Menu::create();
    menu->setPosition(0, 0);
    menu->addItem(back);
    addChild(menu);
    addPracticeButton(menu.get());

    KeyListener keys;
    keys.released = [this](KeyCode key) { keyBackClickedProcess(key); };
    setKeyListener(std::move(keys));

    g_playBgMusic("bg.mp3");
    g_sayPhrase("say_choose_chapter");
    return true;
}

int ChapterListLayer::openChapters() const {
    const GradeProgress* stage = stageOf(grade);
    return stage ? stage->openChapters : 0;
}

int ChapterListLayer::numberOfCellsInTableView(TableView*) { return g_chaptersInGrade(grade); }

Size ChapterListLayer::tableCellSizeForIndex(TableView*, int) { return Size(kRowWidth, kRowHeight); }

TableViewCell* ChapterListLayer::tableCellAtIndex(TableView* table, int r) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        // Held here until the table takes its own reference.
        newCell_ = TableViewCell::create();
        cell = newCell_.get();
    }
    cell->removeAllChildren();

    bool open = r < openChapters();
    const GradeProgress* stage = stageOf(grade);
    ChapterProgress chapter;
    if (stage && r >= 0 && r < static_cast<int>(stage->chapters.size())) chapter = stage->chapters[r];

    auto background = Sprite::createWithFile(open ? "item_bg" + std::to_string(grade) + ".png" : "item_bg_dis.png");
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    cell->addChild(background, 0, kRowBackgroundTag);

    addLeftLabel(cell, chapter.title, 33, {120, 60}, open);
    if (!open) cell->children().back()->setVisible(false);
    addLeftLabel(cell, std::to_string(r + 1) + ". ", 33, {45, 40}, open);

    // Where calm mode (no clock) won more stars than the timed runs, those stars show,
    // with a word under them that says where they came from.
    int stars = std::clamp(chapter.starNum, 0, kMaxChapterStars);
    int calmStars = std::clamp(chapter.calmStars, 0, kMaxChapterStars);
    bool calmShown = calmStars > stars;
    auto starRow = Sprite::createWithFile("star" + std::to_string(calmShown ? calmStars : stars) + ".png");
    starRow->setPosition(600, 60);
    cell->addChild(starRow);
    if (calmShown) g_addWord(cell, "word_calm_stars", Vec2(600, 16), WordStyle{24, colors::white, 170});

    addLeftLabel(cell, g_getString("word_best_score") + " " + std::to_string(chapter.bestScore), 28, {120, 18}, open);
    if (!open) cell->children().back()->setVisible(false);

    return cell;
}

void ChapterListLayer::tableCellTouched(TableView*, TableViewCell* cell) {
    int r = cell->index();
    if (r < 0) return;
    if (r >= openChapters()) {
        sayLocked();  // "First, finish chapter 3", the last one open
        return;
    }
    int chapter = r + 1;
    if (!g_chapterIsPlayable(grade, chapter)) {
        std::string missing;
        for (auto& name : g_missingQuestionClasses(grade, chapter)) missing += " " + name;
        logWarning("grade " + std::to_string(grade) + " chapter " + std::to_string(chapter) +
                   ": its questions are not there yet (" + (missing.empty() ? missing : missing.substr(1)) + ")");
        return;
    }
    g_playSound("btn_click.mp3");
    PlayChoice para{grade, chapter, {}};
    g_startChapter(para);
}

// A row held says its chapter's title, or for a locked one which chapter to finish first.
void ChapterListLayer::tableCellHeld(TableView*, TableViewCell* cell) {
    int r = cell->index();
    if (r < 0) return;
    if (r >= openChapters()) {
        sayLocked();
        return;
    }
    g_say(Utterance().phrase("question_title_" + std::to_string(grade) + "_" + std::to_string(r + 1)));
}

void ChapterListLayer::sayLocked() const {
    g_say(Utterance().phrase("say_finish_chapter_first").number(std::max(1, openChapters())));
}

void ChapterListLayer::scrollViewDidScroll(ScrollView* view) {
    Node* content = view->container();
    float y = content->position().y;
    if (y > 0) {
        view->setContentOffset(Vec2(0, 0));
        return;
    }
    float excess = content->contentSize().height - view->viewSize().height;
    if (excess < -y) view->setContentOffset(Vec2(0, view->viewSize().height - content->contentSize().height));
}

void ChapterListLayer::onBackKey() {
    g_playSound("btn_click.mp3");
    g_replaceScreen([=] { return GradeSelectLayer::create(); }, TransitionKind::Fade);
}

void ChapterListLayer::returnUpLevel(MenuItem*) { onBackKey(); }

void ChapterListLayer::keyBackClickedProcess(KeyCode key) {
    if (key == KeyCode::Back) onBackKey();
}
