// Every text the game draws fits its room in every language, measured by the desktop's
// own text layout (SDL_ttf through the labels' wrapping, the game's shrink rules): the
// screens are walked one by one - title, grade selection, every chapter list row, every
// chapter's intro, every question kind over a few seeds, both result dialogs, the level
// map, a crossword board and its result, the rating prompt, the agreement, the parental
// gate and the parents' screens - and each is checked by the engine's fit check (what the
// driver's dump reports as "overflow"; the browser tests walk the web build the same way).
// On the same walk, every button a key or a switch can press is also named for a screen
// reader (only a locked chapter or level is left out).
// A button's word in another language is also held to the size its English word is drawn
// at in the same button: a word shrunk to fit is drawn at 85 % of the English size or more.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/Languages.h"
#include "scene/Focus.h"
#include "ui/AccessibleScreen.h"
#include "common/ScreenCommon.h"
#include "common/StringDictionary.h"
#include "crossword/LevelView.h"
#include "crossword/CrosswordResultDialog.h"
#include "crossword/CrosswordScreen.h"
#include "base/Clock.h"
#include "data/AnswerHistory.h"
#include "data/LanguageChoice.h"
#include "data/Profiles.h"
#include "data/UserData.h"
#include "menus/ChapterListLayer.h"
#include "menus/ProfilePickerLayer.h"
#include "menus/GradeSelectLayer.h"
#include "menus/RatingPromptDialog.h"
#include "menus/StartLayer.h"
#include "menus/AgreementDialog.h"
#include "parents/ParentalGateLayer.h"
#include "parents/ParentsCornerLayer.h"
#include "parents/ProfileEditLayer.h"
#include "parents/ReportLayer.h"
#include "parents/SkillsPageLayer.h"
#include "worksheet/WorksheetLayer.h"
#include "quiz/Curriculum.h"
#include "quiz/PracticeRound.h"
#include "quiz/QuizResultDialog.h"
#include "quiz/QuizScreen.h"
#include "resources/SpriteFrameCache.h"
#include "speech/Speaker.h"
#include "ui/TextFit.h"
#include "speech/Speaker.h"
#include "support/GameFixture.h"
#include "support/ScriptedDeviceVoice.h"
#include "ui/Menu.h"
#include "ui/TableView.h"

namespace {

constexpr int kSeedsPerKind = 6;  // numbers of different widths, the forms a kind draws

class TextFit : public test::GameFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        launch();
        g_setVoiceOn(false);  // what is said is the speech tests' matter
        g_loadLanguage(GetParam());
        advance(0.1);
        // Each text of the language beside its English text, for the buttons' sizes; a
        // text two keys share with different English words is left out.
        std::optional<eng::StringDictionary> english = eng::loadStringDictionary("strData.xml");
        ASSERT_TRUE(english);
        std::set<std::string> ambiguous;
        for (const auto& [key, text] : g_stringDictionary) {
            auto it = english->find(key);
            if (it == english->end() || it->second == text) continue;
            auto [at, added] = englishOf_.emplace(text, it->second);
            if (!added && at->second != it->second) ambiguous.insert(text);
        }
        for (const std::string& text : ambiguous) englishOf_.erase(text);
    }

    // The running scene's texts that do not fit, named with the screen. With TAMU_FIT_SHOTS
    // set to a folder, each screen checked is also written there to look at.
    void check(const std::string& where) {
        if (const char* folder = std::getenv("TAMU_FIT_SHOTS"))
            shot(std::string(folder) + "/" + GetParam() + "_" + std::to_string(++shots_) + "_" + fileName(where) +
                 ".png");
        for (const eng::TextOverflow& o : eng::findTextOverflows(scene()))
            ADD_FAILURE() << GetParam() << ", " << where << ": '" << o.label->string() << "' " << o.why;
        std::set<std::string> named;
        checkButtonWords(scene(), where, named);
        expectEveryButtonNamed(where);
    }
    void expectEveryButtonNamed(const std::string& where) {
        std::set<const eng::Node*> named;
        for (const eng::AccessibleButton& b : eng::describeScreen(scene()).buttons) named.insert(b.node);
        for (eng::Node* node : eng::Focus::focusables(scene())) {
            if (named.count(node) || isLocked(*node)) continue;
            ADD_FAILURE() << GetParam() << ", " << where << ": a " << node->className() << " showing '"
                          << node->dumpFrame() << eng::firstTextIn(*node) << "' has no name for a screen reader";
        }
    }
    static bool isLocked(const eng::Node& node) {
        for (const auto& child : node.children())
            if (child->dumpFrame() == "item_bg_dis.png" || child->dumpFrame() == "level/lock_level.png") return true;
        return false;
    }

    // A word on a button that was shrunk to fit: the English word, in the same room, would
    // be drawn at `english` of its size; the word here at `drawn` (both fractions of the
    // size the button gives its word).
    void checkButtonWords(eng::Node* node, const std::string& where, std::set<std::string>& named) {
        if (!node->isVisible()) return;
        if (auto* label = dynamic_cast<eng::Label*>(node)) {
            const std::optional<std::string> english = englishOf(label->string());
            if (!english || label->box().width > 0 || named.count(label->string())) return;
            float drawn = 1;
            const eng::Node* up = label;
            for (; up && !dynamic_cast<const eng::MenuItem*>(up); up = up->parent()) drawn *= up->scale();
            if (!up || drawn >= 0.999f) return;  // not on a button, or drawn at the full size
            const float room = label->contentSize().width * drawn;
            const float englishWidth =
                eng::Label::create(*english, label->fontName(), label->fontSize())->contentSize().width;
            const float englishDrawn = std::min(1.0f, room / std::max(1.0f, englishWidth));
            if (drawn < 0.85f * englishDrawn) {
                named.insert(label->string());
                ADD_FAILURE() << GetParam() << ", " << where << ": the button's '" << label->string() << "' is drawn at "
                              << int(100 * drawn / englishDrawn) << " % of the size of its English '" << *english
                              << "'";
            }
            return;
        }
        for (const auto& child : node->children()) checkButtonWords(child.get(), where, named);
    }
    // The English of a text: a text of the dictionary, or a setting and its value joined
    // by ": " ("Son: oui"); none for a text made otherwise.
    std::optional<std::string> englishOf(const std::string& text) const {
        if (auto it = englishOf_.find(text); it != englishOf_.end()) return it->second;
        const size_t colon = text.find(": ");
        if (colon == std::string::npos) return std::nullopt;
        auto setting = englishOf_.find(text.substr(0, colon)), value = englishOf_.find(text.substr(colon + 2));
        if (setting == englishOf_.end() || value == englishOf_.end()) return std::nullopt;
        return setting->second + ": " + value->second;
    }
    std::map<std::string, std::string> englishOf_;
    static std::string fileName(std::string where) {
        for (char& c : where)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return where;
    }
    int shots_ = 0;

    // A screen made after the last one has gone: a play screen drops its sheets as it goes.
    template <class Make>
    auto show(Make make, double settle = 0.6) {
        clearScreen();
        auto screen = make();
        runScene(screen.get());
        advance(settle);
        return screen;
    }
};

// Answers of a child who misses sums: the chapter list offers a practice round, the
// report lists kinds and the ones missed most.
void recordMissedSums() {
    for (int i = 0; i < kPracticeMinimumAnswers + 4; ++i) {
        AnswerRecord a;
        a.profile = g_currentProfile().id;
        a.at = eng::currentTimeSeconds() - 3600 * i;
        a.grade = 1;
        a.chapter = 2;
        a.kind = i % 3 ? "AddSubQuestion" : "CountQuestion";
        a.given = "5";
        a.correct = i % 2 == 0;
        a.firstTry = a.correct;
        a.seconds = 4;
        g_answerHistory().record(a);
    }
}

TEST_P(TextFit, MenusListsAndDialogs) {
    recordMissedSums();
    show([&] { return StartLayer::create(); }, 1.0);
    check("title");
    show([&] { return GradeSelectLayer::create(); });
    check("grade selection");
    g_userData.stages[0].openChapters = 27;  // open rows show the best score line
    for (int grade = 1; grade <= 3; ++grade) {
        auto list = show([&] { return ChapterListLayer::create(grade); });
        eng::TableView* table = list->tableView();
        // From the first row down to the last, a few rows at a time.
        for (float y = table->contentOffset().y; y < 123; y += 369) {
            table->setContentOffset({0, y});
            advance(1.0 / 60);
            check("chapter list " + std::to_string(grade) + " at " + std::to_string(int(y)));
        }
    }
    auto agreement = show([] { return eng::Layer::create(); });
    agreement->addChild(AgreementDialog::create(g_getString("agreement")), kDialogZOrder);
    advance(0.6);
    check("agreement");
    auto rating = show([] { return eng::Layer::create(); });
    rating->addChild(RatingPromptDialog::create(), kDialogZOrder);
    advance(0.6);
    check("rating prompt");
}

TEST_P(TextFit, EveryChapterIntroAndBothResultDialogs) {
    for (int grade = 1; grade <= 3; ++grade)
        for (int chapter = 1; !g_curriculumRows(grade, chapter).empty(); ++chapter) {
            show([&] { return QuizScreen::create(PlayChoice{grade, chapter}); }, 0.5);
            check("intro of chapter " + std::to_string(grade) + "_" + std::to_string(chapter));
        }
    show([] { return QuizScreen::create(PlayChoice{1, 0, {"AddSubQuestion", "CountQuestion"}}); }, 0.5);
    check("intro of a practice round");
    // Each headline (by stars), the game over, and a calm round's first-try count.
    const ChapterRun results[] = {
        {2, 27, 0, 95}, {2, 27, 1, 47}, {2, 27, 2, 25}, {2, 27, 2, 0},
        {2, 27, 3, 47, true}, {2, 27, 1, 0, false, true, 7},
    };
    for (const ChapterRun& r : results) {
        auto screen = show([] { return eng::Layer::create(); });
        eng::SpriteFrameCache::instance().addSheet("res.plist");
        eng::SpriteFrameCache::instance().addSheet("resFinishDlg.plist");
        screen->addChild(QuizResultDialog::create(QuizSession::finishRun(r)), kDialogZOrder, kDialogTag);
        advance(3.0);
        check("result dialog, " + std::to_string(r.mistakeCount) + " mistakes, " + std::to_string(r.timeLeft) +
              " s left" + (r.isGameOver ? ", game over" : "") + (r.calm ? ", calm" : ""));
    }
}

TEST_P(TextFit, EveryQuestionKind) {
    // One play screen per grade: each question gives way to the next on it.
    std::map<int, std::vector<std::string>> classesOfGrade;
    for (const std::string& className : registeredQuestionClasses())
        classesOfGrade[std::max(1, g_firstGradeOf(className))].push_back(className);
    for (const auto& [grade, classes] : classesOfGrade) {
        auto screen = show([&, grade = grade] { return QuizScreen::createForPreview(grade); }, 1.0 / 60);
        for (const std::string& className : classes)
        for (int argument : galleryArguments(className))
            for (long seed = 1; seed <= kSeedsPerKind; ++seed) {
                srand48(seed * 7919 + argument);
                ASSERT_TRUE(screen->previewQuestion(className, argument)) << className;
                advance(0.5);
                check(className + "(" + std::to_string(argument) + ") seed " + std::to_string(seed));
            }
    }
}

TEST_P(TextFit, CrosswordMapBoardAndResult) {
    show([&] { return LevelView::create(1); });
    check("level map");
    PlayChoice para;
    para.chapterOrLevel = 1;
    auto board = show([&] { return CrosswordScreen::create(para); }, 2.0);
    check("board");
    g_userData.crosswordPoints = 1;  // a tip costs 2: the banner offers points for a rating
    tapNode(board->tipButton.get());
    advance(0.7);
    check("board, tip without points");
    board->addChild(CrosswordResultDialog::create(CrosswordSession::finishRun({1, 9, 8, 75})), kDialogZOrder,
                    kDialogTag);
    advance(1.5);
    check("crossword result");
}

TEST_P(TextFit, ParentalGateAndParentsScreens) {
    ParentalGateLayer::endRest();
    auto title = show([] { return StartLayer::create(); }, 1.0);
    // Three openings of two tasks each, answered wrong: number words of many lengths.
    for (int opening = 1; opening <= 3; ++opening) {
        auto gate = ParentalGateLayer::create([] {});
        title->addChild(gate.get(), kDialogZOrder);
        advance(0.6);
        check("parental gate");
        eng::Vec2 hold = centreOf(gate->holdButton());
        touchDown(hold.x, hold.y);
        advance(ParentalGateLayer::kHoldSeconds + 0.1);
        touchUp(hold.x, hold.y);
        advance(0.3);
        for (int task = 1; task <= ParentalGateLayer::kTriesPerOpening; ++task) {
            check("parental gate, task " + std::to_string(task) + " of opening " + std::to_string(opening));
            tapNode(gate->digitButton(gate->task().answer() == 1 ? 2 : 1));
            tapNode(gate->okButton());
            advance(0.3);
        }
    }
    title->addChild(ParentalGateLayer::create([] {}), kDialogZOrder);  // after the wrong answers: a rest
    advance(0.6);
    check("parental gate, resting");
    ParentalGateLayer::endRest();

    std::optional<int> child = g_addProfile("Maximiliane", 3);
    ASSERT_TRUE(child);
    std::optional<int> unnamed = g_addProfile("", 1);
    ASSERT_TRUE(unnamed);
    show([] { return ProfilePickerLayer::create(); });
    check("who is playing");
    {
        // With the device's own voice offered: the voice row, in both of its words.
        test::DeviceVoiceScript voices;
        voices.languages = {GetParam().substr(0, 2)};
        test::ScopedDeviceVoice voice(voices);
        for (bool device : {false, true}) {
            g_chooseDeviceVoice(device);
            show([&] { return ParentsCornerLayer::create(); });
            ASSERT_NE(findByTag(ParentsCornerLayer::kVoiceTag), nullptr);
            check(device ? "parents' corner, the device's voice" : "parents' corner, the game's voice");
        }
        g_chooseDeviceVoice(false);
    }
    g_selectProfile(*child);
    recordMissedSums();
    show([&] { return ReportLayer::create(*child); });
    check("report");
    show([&] { return ReportLayer::create(*unnamed); });
    check("report without answers");
    show([&] { return SkillsPageLayer::create(*child); });
    check("what my child can do");
    if (auto* page = dynamic_cast<SkillsPageLayer*>(findByClass("SkillsPageLayer"))) {
        page->table()->setContentOffset(page->table()->minContainerOffset());
        advance(0.1);
        check("what my child can do, its last skills");
    }
    show([&] { return WorksheetLayer::create(*child); });
    check("print a worksheet");
    show([&] { return ProfileEditLayer::create(*child); });
    check("profile");
    ProfileSwitches oneSwitch = g_profileSwitches(*child);
    oneSwitch.switchPlay = SwitchPlay::OneSwitch;
    oneSwitch.switchStepMs = 1500;
    g_setProfileSwitches(*child, oneSwitch);
    show([&] { return ProfileEditLayer::create(*child); });
    check("profile, one switch");
    tapNode(findByText(g_getString("word_parents_delete")));
    advance(0.3);
    check("profile, deleting");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::ValuesIn([] {
                             std::vector<std::string> codes;
                             for (const Language& l : g_languages()) codes.push_back(l.code);
                             return codes;
                         }()),
                         [](const auto& info) { return info.param; });

}  // namespace
