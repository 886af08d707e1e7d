// A worksheet asks what the game asks: the sheet made for a chapter and a seed holds the
// questions a chapter started with the generator seeded so plays, one for one (kind,
// question, buttons, the right answer), for chapters of every section; twenty questions
// go on with the same draws; a sheet of missed kinds asks only those kinds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "quiz/Chapter.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizScreen.h"
#include "scene/Label.h"
#include "support/GameFixture.h"
#include "support/QuizTestSupport.h"
#include "worksheet/SheetQuestions.h"
#include "worksheet/WorksheetFile.h"
#include "worksheet/SheetPdf.h"
#include "base/Clock.h"
#include "data/AnswerHistory.h"
#include "support/TempDir.h"

namespace {

constexpr double kIntroSeconds = 3.15;
constexpr long long kSeed = 4242;

std::vector<std::string> labelTexts(eng::Node* root) {
    std::vector<std::string> texts;
    if (!root) return texts;
    if (auto* label = dynamic_cast<eng::Label*>(root); label && !label->string().empty())
        texts.push_back(label->string());
    for (auto& child : root->children())
        for (const std::string& t : labelTexts(child.get())) texts.push_back(t);
    return texts;
}

std::string buttonText(AnswerButton* item) {
    std::vector<std::string> texts = labelTexts(item);
    return texts.empty() ? std::string() : texts.front();
}

class WorksheetQuestions : public test::GameFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Counting, sums, money, clocks, shapes with picture buttons, views with yes/no buttons.
const std::pair<int, int> kChapters[] = {{1, 1}, {1, 3}, {1, 26}, {2, 5}, {2, 18}, {3, 10}, {3, 20}};

TEST_P(WorksheetQuestions, AreTheQuestionsTheGameAsksForTheSeed) {
    auto [grade, chapter] = GetParam();
    launch();
    SheetRequest request;
    request.grade = grade;
    request.chapter = chapter;
    request.seed = kSeed;
    SheetContent sheet = g_makeSheetContent(request, 1.0f);
    ASSERT_EQ(sheet.questions.size(), static_cast<size_t>(kQuestionsPerChapter));
    EXPECT_FALSE(sheet.title.empty());

    // The game: the same seed, then the chapter as the chapter list starts it.
    srand48(static_cast<long>(kSeed));
    auto screen = QuizScreen::create(PlayChoice{grade, chapter});
    runScene(screen.get());
    advance(kIntroSeconds + 0.3);
    for (int i = 0; i < kQuestionsPerChapter; ++i) {
        SCOPED_TRACE("question " + std::to_string(i + 1));
        ASSERT_EQ(screen->chapter->currentIndex, i);
        Question* played = screen->chapter->currentQuestion();
        const SheetQuestion& printed = sheet.questions[i];
        EXPECT_EQ(printed.kind, played->kind);

        std::vector<AnswerButton*> buttons = test::currentButtons(screen.get());
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->optionIndex < b->optionIndex; });
        std::vector<std::string> shown;
        for (AnswerButton* b : buttons) shown.push_back(buttonText(b));
        EXPECT_EQ(printed.options, shown);
        AnswerButton* right = test::rightButton(screen.get());
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(printed.rightIndex, right->optionIndex);
        EXPECT_EQ(printed.answer(), buttonText(right));
        if (printed.answer().empty()) {  // a picture button: its picture is on the sheet
            ASSERT_LT(printed.rightIndex, static_cast<int>(printed.optionPictures.size()));
            EXPECT_FALSE(printed.optionPictures[printed.rightIndex].empty());
        }

        // Every text on the plate is on paper: the question, or a text in the picture.
        std::vector<std::string> plate = labelTexts(screen->getChildByTag(kPictureContainerTag));
        std::vector<std::string> paper;
        if (!printed.prompt.empty()) paper.push_back(printed.prompt);
        for (const SheetText& t : printed.texts) paper.push_back(t.text);
        std::sort(plate.begin(), plate.end());
        std::sort(paper.begin(), paper.end());
        EXPECT_EQ(paper, plate);

        tap(right->position().x, right->position().y);
        advance(test::kNextQuestionSeconds);
    }
}

INSTANTIATE_TEST_SUITE_P(Chapters, WorksheetQuestions, ::testing::ValuesIn(kChapters), [](const auto& info) {
    return "Section" + std::to_string(info.param.first) + "Chapter" + std::to_string(info.param.second);
});

class Worksheet : public test::GameFixture {};

TEST_F(Worksheet, TwentyQuestionsAreTheChapterTwiceWithTheDrawsGoingOn) {
    launch();
    SheetRequest request;
    request.grade = 1;
    request.chapter = 1;  // counting: the counts differ from draw to draw
    request.seed = kSeed;
    SheetContent ten = g_makeSheetContent(request, 1.0f);
    request.pages = 2;
    SheetContent twenty = g_makeSheetContent(request, 1.0f);
    ASSERT_EQ(ten.questions.size(), 10u);
    ASSERT_EQ(twenty.questions.size(), 20u);
    bool secondDiffers = false;
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(twenty.questions[i].options, ten.questions[i].options);
        EXPECT_EQ(twenty.questions[i].kind, ten.questions[i].kind);
        EXPECT_EQ(twenty.questions[i + 10].kind, ten.questions[i].kind) << "the same chapter again";
        if (twenty.questions[i + 10].options != ten.questions[i].options) secondDiffers = true;
    }
    EXPECT_TRUE(secondDiffers) << "the second page asks new questions";
}

TEST_F(Worksheet, OfMissedKindsAsksOnlyThoseKinds) {
    launch();
    SheetRequest request;
    request.grade = 1;
    request.missedKinds = {"CountQuestion", "AddSubQuestion"};
    request.seed = 9;
    SheetContent sheet = g_makeSheetContent(request, 1.0f);
    ASSERT_EQ(sheet.questions.size(), static_cast<size_t>(kQuestionsPerChapter));
    for (const SheetQuestion& q : sheet.questions)
        EXPECT_TRUE(q.kind == "CountQuestion" || q.kind == "AddSubQuestion") << q.kind;
    EXPECT_FALSE(sheet.title.empty());
}

// A child who missed sums in grade 2 and counting in grade 1: the sheet of what it missed
// takes the first section with misses, unless one is asked for; a child with too few
// answers gets no sheet and a reason.
TEST_F(Worksheet, OfWhatAChildMissedFollowsThePracticeRule) {
    constexpr long kNow = 1798000000;
    launch(kNow);
    auto answers = [](const char* kind, int grade, int count, int misses) {
        for (int i = 0; i < count; ++i) {
            AnswerRecord a;
            a.profile = 1;
            a.at = eng::currentTimeSeconds() - 86400;
            a.grade = grade;
            a.kind = kind;
            a.correct = i >= misses;
            ASSERT_TRUE(g_answerHistory().record(a));
        }
    };
    test::TempDir files;
    WorksheetOrder order;
    order.missedProfile = 1;
    order.grade = 0;
    order.seed = 3;
    EXPECT_NE(g_writeWorksheetFile(order, files.file("few.pdf"), kNow), "") << "no answers yet";
    EXPECT_FALSE(std::filesystem::exists(files.file("few.pdf")));

    answers("MuldivQuestion", 2, 12, 6);
    answers("CountQuestion", 1, 10, 3);
    int grade = 0;
    EXPECT_EQ(g_missedKindsFor(1, grade, kNow), std::vector<std::string>{"CountQuestion"});
    EXPECT_EQ(grade, 1);
    grade = 2;
    EXPECT_EQ(g_missedKindsFor(1, grade, kNow), std::vector<std::string>{"MuldivQuestion"});

    order.grade = 2;
    ASSERT_EQ(g_writeWorksheetFile(order, files.file("missed.pdf"), kNow), "");
    EXPECT_EQ(files.read("missed.pdf").rfind("%PDF-", 0), 0u);
    order.missedProfile = 5;
    EXPECT_NE(g_writeWorksheetFile(order, files.file("nobody.pdf"), kNow), "") << "no such child";
}

// Every chapter of every section makes a sheet: ten questions, each showing something and
// with its right answer among its buttons, and a PDF.
TEST_F(Worksheet, EveryChapterOfEverySectionMakesASheet) {
    launch();
    for (int grade = 1; grade <= 3; ++grade)
        for (int chapter = 1; chapter <= 27; ++chapter) {
            SCOPED_TRACE("chapter " + std::to_string(grade) + ":" + std::to_string(chapter));
            SheetRequest request;
            request.grade = grade;
            request.chapter = chapter;
            request.seed = grade * 100 + chapter;
            SheetContent sheet = g_makeSheetContent(request, 0.5f);
            ASSERT_EQ(sheet.questions.size(), static_cast<size_t>(kQuestionsPerChapter));
            EXPECT_FALSE(sheet.title.empty());
            for (const SheetQuestion& q : sheet.questions) {
                EXPECT_TRUE(!q.prompt.empty() || !q.texts.empty() || !q.picture.empty()) << q.kind;
                ASSERT_GE(q.rightIndex, 0) << q.kind;
                ASSERT_LT(q.rightIndex, static_cast<int>(q.options.size())) << q.kind;
                EXPECT_TRUE(!q.answer().empty() || !q.optionPictures[q.rightIndex].empty()) << q.kind;
            }
            SheetLayout layout;
            std::optional<std::string> pdf = g_writeSheetPdf(sheet, layout);
            ASSERT_TRUE(pdf.has_value());
            EXPECT_EQ(pdf->rfind("%PDF-", 0), 0u);
        }
}

TEST_F(Worksheet, PicturesAreDrawnAtPrintScale) {
    launch();
    SheetRequest request;
    request.grade = 1;
    request.chapter = 1;  // counting fruit: every question has a picture
    request.seed = kSeed;
    SheetContent sheet = g_makeSheetContent(request, kSheetPictureScale);
    for (const SheetQuestion& q : sheet.questions) {
        ASSERT_FALSE(q.picture.empty());
        const float scale = g_sheetPictureScale(q.pictureSize, kSheetPictureRoom);
        EXPECT_GE(scale, 1.0f) << "never fewer pixels than on screen";
        EXPECT_EQ(q.picture.width, static_cast<int>(std::lround(q.pictureSize.width * scale)));
        EXPECT_EQ(q.picture.rgb.size(), static_cast<size_t>(q.picture.width) * q.picture.height * 3);
        // Fruit on white paper: some pixels are coloured, the plate's board is not drawn.
        size_t white = 0, coloured = 0;
        for (size_t p = 0; p + 2 < q.picture.rgb.size(); p += 3) {
            const uint8_t* px = &q.picture.rgb[p];
            if (px[0] == 255 && px[1] == 255 && px[2] == 255) ++white;
            else ++coloured;
        }
        EXPECT_GT(coloured, 0u);
        EXPECT_GT(white, coloured) << "the dark board is not on paper";
    }
}

}  // namespace
