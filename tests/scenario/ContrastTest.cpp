// Every text stands at 4.5:1 and every object a child must see or count at 3:1 against
// what is behind it, measured on the rendered screens (see support/ScreenContrast.h): every
// question kind as the gallery shows it, the menus, the dialogs, the crossword and the
// parents' screens. The lowest ratio of each screen is printed as a table.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/ScreenCommon.h"
#include "crossword/LevelView.h"
#include "crossword/CrosswordResultDialog.h"
#include "crossword/CrosswordScreen.h"
#include "menus/ChapterListLayer.h"
#include "menus/GradeSelectLayer.h"
#include "menus/RatingPromptDialog.h"
#include "menus/StartLayer.h"
#include "parents/ParentalGateLayer.h"
#include "parents/ParentsCornerLayer.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizResultDialog.h"
#include "quiz/QuizScreen.h"
#include "resources/SpriteFrameCache.h"
#include "speech/Speaker.h"
#include "support/GameFixture.h"
#include "support/ScreenContrast.h"

namespace {

constexpr double kTextContrast = 4.5;    // WCAG 1.4.3
constexpr double kObjectContrast = 3.0;  // WCAG 1.4.11
constexpr long kGallerySeed = 20240601;

// What is still to be mended (tests/data/contrast_to_mend.tsv): "text" or "picture" and
// the text or frame name, to the lowest ratio it may show until it is mended and the
// screen it shows that on.
struct StillToMend {
    double lowest = 0;
    std::string where;
};
std::map<std::string, StillToMend> readStillToMend() {
    std::map<std::string, StillToMend> list;
    std::ifstream in(std::string(TAMU_SOURCE_ASSETS) + "/../tests/data/contrast_to_mend.tsv");
    EXPECT_TRUE(in) << "the list of contrasts to mend is missing";
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // kind, what, the lowest ratio, where it was seen (a note for the reader)
        std::vector<std::string> fields;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
        if (fields.size() < 3) {
            ADD_FAILURE() << "a line of the list of contrasts to mend has no ratio: " << line;
            continue;
        }
        list[fields[0] + "\t" + fields[1]] = {std::atof(fields[2].c_str()), fields.size() > 3 ? fields[3] : ""};
    }
    return list;
}

class Contrast : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        launch();
        g_setVoiceOn(false);
        advance(0.1);
    }
    void TearDown() override {
        for (const auto& [what, low] : lowestBelow_)
            std::printf("below its floor: %s\t%.2f\t(%s)\n", what.c_str(), low.first, low.second.c_str());
        for (const std::string& what : passedButListed_)
            if (!failedListed_.count(what))
            std::printf("passes on the screen it was listed for (mended? then take it off the list): %s\n",
                        what.c_str());
        std::printf("%-34s %-28s %s\n", "screen", "lowest text", "lowest object");
        for (const auto& [where, low] : lowest_)
            std::printf("%-34s %-28s %s\n", where.c_str(), low.text.c_str(), low.object.c_str());
        GameFixture::TearDown();
    }

    void check(const std::string& where) {
        Lowest& low = lowest_[where];
        double lowText = 100, lowObject = 100;
        for (const test::ContrastMeasure& m : test::measureScreenContrast(scene())) {
            double floor = m.text ? kTextContrast : kObjectContrast;
            std::string key = std::string(m.text ? "text" : "picture") + "\t" + m.what;
            if (auto listed = toMend_.find(key); listed != toMend_.end()) {
                // Mended where it was lowest: the list can lose it.
                if (where == listed->second.where) (m.ratio >= floor ? passedButListed_ : failedListed_).insert(key);
                floor = std::min(floor, listed->second.lowest);  // not yet mended: no worse than it was
            }
            if (m.ratio < (m.text ? kTextContrast : kObjectContrast) &&
                (!lowestBelow_.count(key) || m.ratio < lowestBelow_[key].first))
                lowestBelow_[key] = {m.ratio, where};
            EXPECT_GE(m.ratio, floor) << where << ": " << (m.text ? "text '" : "picture ") << m.what
                                      << (m.text ? "'" : "");
            double& lowestSoFar = m.text ? lowText : lowObject;
            if (m.ratio < lowestSoFar) {
                lowestSoFar = m.ratio;
                char line[64];
                std::snprintf(line, sizeof line, "%.1f %.20s", m.ratio, m.what.c_str());
                (m.text ? low.text : low.object) = line;
            }
        }
    }

    template <class Make>
    auto show(Make make, double settle = 0.6) {
        clearScreen();
        auto screen = make();
        runScene(screen.get());
        advance(settle);
        return screen;
    }

    struct Lowest {
        std::string text = "-", object = "-";
    };
    std::map<std::string, Lowest> lowest_;
    std::map<std::string, StillToMend> toMend_ = readStillToMend();
    std::set<std::string> passedButListed_, failedListed_;
    // What is below 4.5 or 3: its lowest ratio and the screen it was seen on.
    std::map<std::string, std::pair<double, std::string>> lowestBelow_;
};

TEST_F(Contrast, EveryQuestionKind) {
    for (const std::string& className : registeredQuestionClasses()) {
        int grade = std::max(1, g_firstGradeOf(className));
        for (int argument : galleryArguments(className)) {
            auto screen = show([&] { return QuizScreen::createForPreview(grade); }, 1.0 / 60);
            srand48(kGallerySeed);
            ASSERT_TRUE(screen->previewQuestion(className, argument)) << className;
            advance(0.5);
            check(className + "_" + std::to_string(argument));
        }
    }
}

TEST_F(Contrast, MenusDialogsAndTheCrossword) {
    show([] { return StartLayer::create(); }, 1.0);
    check("title");
    show([] { return GradeSelectLayer::create(); });
    check("grade selection");
    for (int grade = 1; grade <= 3; ++grade) {
        show([&] { return ChapterListLayer::create(grade); });
        check("chapter list " + std::to_string(grade));
    }
    auto rating = show([] { return eng::Layer::create(); });
    rating->addChild(RatingPromptDialog::create(), kDialogZOrder);
    advance(0.6);
    check("rating prompt");
    show([] { return QuizScreen::create(PlayChoice{1, 1, {}}); }, 0.5);
    check("chapter intro");
    for (const ChapterRun& r : {ChapterRun{2, 27, 0, 95}, ChapterRun{2, 27, 3, 47, true}}) {
        auto screen = show([] { return eng::Layer::create(); });
        eng::SpriteFrameCache::instance().addSheet("res.plist");
        eng::SpriteFrameCache::instance().addSheet("resFinishDlg.plist");
        screen->addChild(QuizResultDialog::create(QuizSession::finishRun(r)), kDialogZOrder, kDialogTag);
        advance(3.0);
        check(r.isGameOver ? "result, game over" : "result, three stars");
    }
    show([] { return LevelView::create(1); });
    check("level map");
    PlayChoice para;
    para.chapterOrLevel = 1;
    auto board = show([&] { return CrosswordScreen::create(para); }, 2.0);
    check("crossword board");
    board->addChild(CrosswordResultDialog::create(CrosswordSession::finishRun({1, 9, 8, 75})), kDialogZOrder,
                    kDialogTag);
    advance(1.5);
    check("crossword result");
    ParentalGateLayer::endRest();
    auto title = show([] { return StartLayer::create(); }, 1.0);
    title->addChild(ParentalGateLayer::create([] {}), kDialogZOrder);
    advance(0.6);
    check("parental gate");
    show([] { return ParentsCornerLayer::create(); });
    check("parents' corner");
}

}  // namespace
