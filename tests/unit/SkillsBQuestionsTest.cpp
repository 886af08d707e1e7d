// The skills section's making-ten, odd-and-even, graph and shape questions, built on a
// real play screen of the section for many seeds: the answer is worked out here again
// from what the picture shows, exactly one button is right, and no button shows a
// negative number or the same value as another. The pictures themselves are read back
// from the sheet: counters sit in the ten-frame's cells, bars end on the grid line of
// their value, shapes have their sides and cut shapes their parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/StringDictionary.h"
#include "questions/QuestionPanel.h"
#include "questions/SkillFlatSolidQuestion.h"
#include "questions/SkillGraphQuestion.h"
#include "questions/SkillMakeTenQuestion.h"
#include "questions/SkillOddEvenQuestion.h"
#include "questions/SkillShapeQuestion.h"
#include "questions/SkillPieces.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "support/ArtData.h"
#include "support/FramePixels.h"
#include "support/QuestionBench.h"

namespace {

constexpr int kSkillsGrade = 3;
constexpr int kSeeds = 300;

struct Picture {
    std::string frame;
    eng::Vec2 at;
};

std::vector<Picture> picturesOn(const eng::Node* node) {
    std::vector<Picture> out;
    for (auto& child : node->children())
        if (auto* sprite = dynamic_cast<const eng::Sprite*>(child.get())) out.push_back({sprite->frameName(), sprite->position()});
    return out;
}

const eng::Node* childWithFrame(const eng::Node* node, const std::string& frame) {
    for (auto& child : node->children())
        if (auto* sprite = dynamic_cast<const eng::Sprite*>(child.get()); sprite && sprite->frameName() == frame)
            return sprite;
    return nullptr;
}

class SkillsBQuestions : public test::QuestionBench {
protected:
    // Four buttons of distinct, non-negative numbers, one of them right; returns its number.
    int checkedRightNumber(const std::string& where) {
        std::vector<int> shown = optionNumbers();
        EXPECT_EQ(shown.size(), 4u) << where;
        EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), shown.size()) << where << ": a value twice";
        for (int v : shown) EXPECT_GE(v, 0) << where;
        return rightNumber();
    }
};

TEST(SkillPieces, OptionsFromMistakesSkipNegativesRepeatsAndTheAnswer) {
    struct Case {
        int answer;
        std::vector<int> mistakes, options;
    };
    for (const Case& c : {Case{5, {4, 6, 1}, {5, 4, 6, 1}}, Case{0, {-1, 1, 0, 1}, {0, 1, 2, 3}},
                          Case{5, {5, 4, 4, 6, 9, 8}, {5, 4, 6, 9}}, Case{1, {}, {1, 2, 3, 4}}})
        EXPECT_EQ(g_optionsFromMistakes(c.answer, c.mistakes), c.options) << c.answer;
}

// ---------------------------------------------------------------------------------------
// Making ten
// ---------------------------------------------------------------------------------------

// The ten cells found in the frame's picture are where the question lays its counters.
TEST_F(SkillsBQuestions, TenFrameHasTenCellsWhereTheCountersGo) {
    show<SkillMakeTenQuestion>(kSkillsGrade, 1, 1);
    test::FramePixels frame = test::readFramePixels("tenframe.png");
    std::vector<test::PixelArea> cells = test::colourAreas(frame, 0xFFF8E8, 500);
    ASSERT_EQ(cells.size(), 10u);
    std::set<int> matched;
    for (const auto& cell : cells)
        for (int i = 0; i < 10; ++i)
            if (std::abs(cell.centreX - SkillMakeTenQuestion::cellX(i)) < 2 &&
                std::abs(frame.h - cell.centreY - SkillMakeTenQuestion::cellY(i)) < 2)
                matched.insert(i);
    EXPECT_EQ(matched.size(), 10u) << "every cell the question uses is a cell of the picture";
}

// Variant 0 within 10, 1 partners of ten, 2 within 5 (the bottom row closed by lids).
TEST_F(SkillsBQuestions, MakeTenAnswerFollowsFromTheCountersInTheFrame) {
    std::map<std::string, int> mistakesOffered, forms;
    for (int variant : {0, 1, 2})
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = show<SkillMakeTenQuestion>(kSkillsGrade, seed, variant);
            std::string where = "variant " + std::to_string(variant) + " seed " + std::to_string(seed);
            const eng::Node* frame = childWithFrame(panel(), "tenframe.png");
            ASSERT_NE(frame, nullptr) << where;
            std::map<std::string, int> counters;
            std::vector<Picture> laid = picturesOn(frame);
            std::set<int> closedCells;
            for (const Picture& p : laid)
                for (int i = 0; i < 10; ++i)
                    if (p.at == eng::Vec2(SkillMakeTenQuestion::cellX(i), SkillMakeTenQuestion::cellY(i))) {
                        if (p.frame == "cell_closed.png") closedCells.insert(i);
                        else EXPECT_FALSE(closedCells.count(i)) << where << ": a counter under a lid";
                    }
            int open = 10 - int(closedCells.size());
            for (int i = open; i < 10; ++i) EXPECT_TRUE(closedCells.count(i)) << where << ": the last cells are closed";
            int counted = 0;
            for (const Picture& p : laid) {
                if (p.frame == "cell_closed.png") continue;
                ++counters[p.frame];
                EXPECT_EQ(p.at, eng::Vec2(SkillMakeTenQuestion::cellX(counted), SkillMakeTenQuestion::cellY(counted)))
                    << where << ": counters fill the cells in order";
                ++counted;
            }
            int red = counters["counter_red.png"], yellow = counters["counter_yellow.png"],
                gone = counters["counter_gone.png"];
            ASSERT_LE(red + yellow + gone, open) << where;
            int a = 0, b = 0, whole = 0;
            char sign = 0;
            std::vector<std::string> texts = panelTexts();
            std::string expression = texts.back();
            int answer;
            const bool unknownFirst = std::sscanf(expression.c_str(), "? + %d = %d", &a, &whole) == 2;
            if (unknownFirst) EXPECT_EQ(variant, 1) << where << ": only partners of ten turn round";
            if (unknownFirst || std::sscanf(expression.c_str(), "%d + ? = %d", &a, &whole) == 2) {
                EXPECT_EQ(whole, open) << where << ": the open cells are the number whose partners are asked";
                EXPECT_EQ(whole == 10, variant == 1) << where;
                EXPECT_EQ(red, a) << where;
                EXPECT_EQ(yellow + gone, 0) << where;
                answer = open - red;  // the open empty cells
                std::vector<int> shown = optionNumbers();
                mistakesOffered["counted the counters"] += std::count(shown.begin(), shown.end(), red);
                if (whole < 10) mistakesOffered["made ten"] += std::count(shown.begin(), shown.end(), 10 - red);
                ++forms[variant == 1 ? "partners of ten" : "partners"];
            } else {
                ASSERT_NE(variant, 1) << where << ": " << expression;
                EXPECT_EQ(open, variant == 2 ? 5 : 10) << where;
                ASSERT_EQ(std::sscanf(expression.c_str(), "%d %c %d = ?", &a, &sign, &b), 3) << where;
                if (sign == '+') {
                    EXPECT_EQ(red, a) << where;
                    EXPECT_EQ(yellow, b) << where;
                    EXPECT_EQ(gone, 0) << where;
                    answer = red + yellow;
                } else {
                    ASSERT_EQ(sign, '-') << where;
                    EXPECT_EQ(red + gone, a) << where;
                    EXPECT_EQ(gone, b) << where;
                    answer = red;  // the counters left
                    std::vector<int> shown = optionNumbers();
                    mistakesOffered["added instead"] += std::count(shown.begin(), shown.end(), a + b);
                }
                ++forms[std::string(variant == 2 ? "within 5 " : "within 10 ") + sign];
            }
            EXPECT_EQ(checkedRightNumber(where), answer) << where;
            EXPECT_EQ(q->answer, answer) << where;
            for (int v : optionNumbers()) EXPECT_LE(v, 20) << where;
        }
    EXPECT_GT(mistakesOffered["counted the counters"], kSeeds / 2);
    EXPECT_GT(mistakesOffered["made ten"], kSeeds / 6);
    EXPECT_GT(mistakesOffered["added instead"], kSeeds / 4);
    for (const char* form : {"partners", "partners of ten", "within 5 +", "within 5 -", "within 10 +", "within 10 -"})
        EXPECT_GT(forms[form], kSeeds / 5) << form;
}

// ---------------------------------------------------------------------------------------
// Odd and even, arrays
// ---------------------------------------------------------------------------------------

TEST_F(SkillsBQuestions, OddOrEvenCountsThePairsOnTheCards) {
    int forms[2] = {0, 0};
    for (long seed = 1; seed <= kSeeds; ++seed) {
        auto* q = show<SkillOddEvenQuestion>(kSkillsGrade, seed, 0);
        std::string where = "seed " + std::to_string(seed);
        ++forms[q->form];
        if (q->form == 1) {
            bool odd = panelTexts().front() == g_getString("skill_which_odd");
            EXPECT_TRUE(odd || panelTexts().front() == g_getString("skill_which_even")) << where;
            int right = checkedRightNumber(where);
            EXPECT_EQ(right % 2, odd ? 1 : 0) << where;
            for (int v : optionNumbers()) {
                EXPECT_GT(v, 0) << where;
                if (v != right) EXPECT_NE(v % 2, right % 2) << where << ": only one number of the asked kind";
            }
            continue;
        }
        int fruit = 0, lonely = 0;
        for (auto& child : panel()->children()) {
            auto* card = dynamic_cast<const eng::Sprite*>(child.get());
            if (!card || card->frameName() != "pair_card.png") continue;
            size_t on = picturesOn(card).size();
            EXPECT_TRUE(on == 1 || on == 2) << where;
            fruit += int(on);
            lonely += on == 1;
        }
        EXPECT_EQ(fruit, q->count) << where;
        EXPECT_EQ(lonely, fruit % 2) << where << ": only an odd count leaves one fruit alone";
        AnswerButton* right = theRightButton(2);
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(test::labelOf(right), g_getString(fruit % 2 ? "skill_word_odd" : "skill_word_even")) << where;
        EXPECT_EQ(question_->options.size(), 2u);
    }
    EXPECT_GT(forms[0], kSeeds / 3);
    EXPECT_GT(forms[1], kSeeds / 3);
}

TEST_F(SkillsBQuestions, ArrayIsRowsOfEqualColumnsAndItsSum) {
    for (long seed = 1; seed <= kSeeds; ++seed) {
        show<SkillOddEvenQuestion>(kSkillsGrade, seed, 1);
        std::string where = "seed " + std::to_string(seed);
        std::set<float> xs, ys;
        int fruit = 0;
        for (const Picture& p : picturesOn(panel())) {
            xs.insert(p.at.x);
            ys.insert(p.at.y);
            ++fruit;
        }
        int rows = int(ys.size()), columns = int(xs.size());
        EXPECT_EQ(fruit, rows * columns) << where << ": a full grid";
        EXPECT_TRUE(rows >= 2 && rows <= 5 && columns >= 2 && columns <= 5) << where;
        // "c + c + ... = ?": one addend per row, each the columns
        std::string sum = panelTexts().back();
        int addends = 0;
        for (size_t at = 0; at < sum.size();) {
            if (!std::isdigit(static_cast<unsigned char>(sum[at]))) {
                ++at;
                continue;
            }
            EXPECT_EQ(std::atoi(sum.c_str() + at), columns) << where << ": " << sum;
            ++addends;
            while (at < sum.size() && std::isdigit(static_cast<unsigned char>(sum[at]))) ++at;
        }
        EXPECT_EQ(addends, rows) << where << ": " << sum;
        EXPECT_EQ(checkedRightNumber(where), fruit) << where;
        std::vector<int> shown = optionNumbers();
        if (rows + columns != fruit) EXPECT_NE(std::find(shown.begin(), shown.end(), rows + columns), shown.end()) << where;
    }
}

// ---------------------------------------------------------------------------------------
// Graphs
// ---------------------------------------------------------------------------------------

// The grid's lines, found in its picture, are the lines the bars end on.
TEST_F(SkillsBQuestions, BarGridHasTheLineOfEveryValueWhereTheQuestionPutsIt) {
    show<SkillGraphQuestion>(kSkillsGrade, 1, 1);
    test::FramePixels grid = test::readFramePixels("bargrid.png");
    ASSERT_GT(grid.w, 0);
    std::vector<int> lines;  // from the bottom edge, the middle of each run of line pixels
    for (int y = grid.h - 1, run = 0; y >= 0; --y) {
        bool on = grid.is(560, y, 0x8FA3B8, 40) || grid.is(560, y, 0x3A2A1A, 40);
        if (on) ++run;
        if ((!on || y == 0) && run > 0) {
            lines.push_back(grid.h - 1 - y - (run + 1) / 2 + (on ? 1 : 0));
            run = 0;
        }
    }
    ASSERT_EQ(lines.size(), 11u);
    for (int v = 0; v <= 10; ++v) EXPECT_NEAR(lines[size_t(v)], SkillGraphQuestion::lineY(v), 2) << "value " << v;
}

TEST_F(SkillsBQuestions, GraphAnswerFollowsFromTheColumnsItShows) {
    std::map<std::string, int> plurals;  // the prompt's word -> fruit picture
    for (int fruit : {0, 1, 4, 5, 6})
        plurals[g_getString(formatText("question_title_fruits%d", fruit))] = fruit;
    for (int variant : {0, 1})
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = show<SkillGraphQuestion>(kSkillsGrade, seed, variant);
            std::string where = "variant " + std::to_string(variant) + " seed " + std::to_string(seed);
            const eng::Node* board = childWithFrame(panel(), variant == 1 ? "bargrid.png" : "picgraph.png");
            ASSERT_NE(board, nullptr) << where;
            // fruit picture -> how many the column shows, read from the pictures alone
            std::map<float, std::vector<Picture>> columns;
            for (const Picture& p : picturesOn(board)) columns[p.at.x].push_back(p);
            std::map<int, int> shown;
            for (auto& [x, pictures] : columns) {
                int fruit = -1, count = 0;
                float top = 0;
                for (const Picture& p : pictures) {
                    int index;
                    if (std::sscanf(p.frame.c_str(), variant == 0 ? "sk_fruit%d.png" : "sk_graph%d.png", &index) == 1) {
                        EXPECT_TRUE(fruit < 0 || fruit == index) << where << ": one fruit a column";
                        fruit = index;
                        if (variant == 0) ++count, top = std::max(top, p.at.y);
                    } else {
                        ++count;
                        top = std::max(top, p.at.y + SkillGraphQuestion::kUnit / 2);
                    }
                }
                ASSERT_GE(fruit, 0) << where;
                shown[fruit] = count;
                if (variant == 1) EXPECT_FLOAT_EQ(top, SkillGraphQuestion::lineY(count)) << where << ": the bar ends on its line";
            }
            EXPECT_EQ(shown.size(), variant == 1 ? 4u : 3u) << where;
            // the fruits the prompt names, in the order it names them
            std::string prompt = test::textsUnder(panel()).front();
            std::vector<std::pair<size_t, int>> named;
            for (auto& [word, fruit] : plurals)
                if (size_t at = prompt.find(word); at != std::string::npos) named.push_back({at, fruit});
            std::sort(named.begin(), named.end());
            int answer;
            if (prompt.find("more") != std::string::npos) {
                ASSERT_EQ(named.size(), 2u) << where << ": " << prompt;
                answer = shown[named[0].second] - shown[named[1].second];
                EXPECT_GT(answer, 0) << where << ": the first named is the longer";
                std::vector<int> options = optionNumbers();
                EXPECT_NE(std::find(options.begin(), options.end(), shown[named[0].second] + shown[named[1].second]),
                          options.end()) << where << ": the sum stands beside the difference";
            } else if (prompt.find("in all") != std::string::npos) {
                ASSERT_EQ(named.size(), 2u) << where << ": " << prompt;
                answer = shown[named[0].second] + shown[named[1].second];
            } else {
                ASSERT_EQ(named.size(), 1u) << where << ": " << prompt;
                answer = shown[named[0].second];
            }
            EXPECT_EQ(checkedRightNumber(where), answer) << where << ": " << prompt;
            EXPECT_EQ(q->answer, answer);
        }
}

// ---------------------------------------------------------------------------------------
// Shapes
// ---------------------------------------------------------------------------------------

// The area a shape's outline of `outline` units covers when the shape is drawn at
// `scale`: the shape grown by half the outline (round joins), as the pictures stroke it.
double paintedArea(const test::JsonValue& shape, double scale, double outline) {
    double half = outline / 2;
    if (shape["sides"].asInt() == 0) return M_PI * std::pow(shape["circle"][2].number * scale + half, 2);
    const test::JsonValue& points = shape["points"];
    double twice = 0, perimeter = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& a = points[i];
        const auto& b = points[(i + 1) % points.size()];
        twice += a[0].number * b[1].number - b[0].number * a[1].number;
        perimeter += std::hypot(b[0].number - a[0].number, b[1].number - a[1].number);
    }
    return std::abs(twice) / 2 * scale * scale + perimeter * scale * half + M_PI * half * half;
}

// The number of sides the question counts is the file's, and each picture paints that
// shape: its painted area is the shape's, as an eight-sided blob or a wrong shape's is not.
TEST_F(SkillsBQuestions, ShapesHaveTheSidesTheQuestionCountsAndArePaintedSo) {
    show<SkillShapeQuestion>(kSkillsGrade, 1, 0);
    test::JsonValue data = test::readArtData("skill_shapes.json");
    ASSERT_EQ(data["shapes"].size(), size_t(SkillShapeQuestion::kShapes));
    for (int i = 0; i < SkillShapeQuestion::kShapes; ++i) {
        const auto& shape = data["shapes"][size_t(i)];
        EXPECT_EQ(shape["sides"].asInt(), SkillShapeQuestion::sidesOf(i)) << shape["name"].string;
        if (SkillShapeQuestion::sidesOf(i) > 0)
            EXPECT_EQ(shape["points"].size(), size_t(SkillShapeQuestion::sidesOf(i))) << shape["name"].string;
        struct Size {
            std::string frame;
            double scale, outline;
        };
        // Each shape carries a light rim of 3 units outside its outline, as counted things do
        // (tools/art/palette.py): it paints as an outline 6 units wider.
        const double rim = 2 * 3;
        for (const Size& size : {Size{formatText("shape%d.png", i), 3.0, 6 + rim},
                                 Size{formatText("shape%d_s.png", i), 1.2, 4 + rim}}) {
            test::FramePixels picture = test::readFramePixels(size.frame);
            double painted = 0;
            for (int y = 0; y < picture.h; ++y)
                for (int x = 0; x < picture.w; ++x) painted += picture.at(x, y)[3] / 255.0;
            EXPECT_NEAR(painted / paintedArea(shape, size.scale, size.outline), 1.0, 0.03)
                << size.frame << " paints its " << shape["name"].string;
        }
    }
}

TEST_F(SkillsBQuestions, CutShapesHaveTheirNumberOfPartsEqualOrNot) {
    show<SkillShapeQuestion>(kSkillsGrade, 1, 1);
    test::JsonValue data = test::readArtData("skill_shapes.json");
    EXPECT_EQ(data["cuts"].size(), 18u);
    const char* outlines[] = {"circle", "square", "rect"};
    for (int o = 0; o < 3; ++o)
        for (int n = 2; n <= 4; ++n)
            for (bool equal : {true, false}) {
                std::string frame = SkillShapeQuestion::partsFrame(o, n, equal);
                test::FramePixels picture = test::readFramePixels(frame);
                std::vector<test::PixelArea> parts = test::colourAreas(picture, 0xFFB74D, 60);
                ASSERT_EQ(parts.size(), size_t(n)) << frame;
                double ratio = double(parts.front().pixels) / parts.back().pixels;
                if (equal) EXPECT_LT(ratio, 1.08) << frame << ": equal parts";
                else EXPECT_GT(ratio, 1.25) << frame << ": plainly unequal parts";
                EXPECT_NE(frame.find(outlines[o]), std::string::npos);
            }
}

TEST_F(SkillsBQuestions, ShapeQuestionsHaveExactlyOneRightPicture) {
    for (int variant : {0, 1})
        for (long seed = 1; seed <= kSeeds; ++seed) {
            auto* q = show<SkillShapeQuestion>(kSkillsGrade, seed, variant);
            std::string where = "variant " + std::to_string(variant) + " seed " + std::to_string(seed);
            if (variant == 0 && q->form == 0) {
                int shape;
                ASSERT_EQ(std::sscanf(picturesOn(panel()).at(0).frame.c_str(), "shape%d.png", &shape), 1) << where;
                EXPECT_EQ(checkedRightNumber(where), SkillShapeQuestion::sidesOf(shape)) << where;
                EXPECT_GE(SkillShapeQuestion::sidesOf(shape), 3) << where;
                continue;
            }
            // what each button's picture shows, and which of them fit the board's words
            std::string words = test::textsUnder(panel()).back();
            int asked = 0;
            for (char c : words)
                if (std::isdigit(static_cast<unsigned char>(c))) asked = c - '0';
            ASSERT_GT(asked, 0) << where << ": " << words;
            AnswerButton* right = theRightButton(4);
            ASSERT_NE(right, nullptr);
            std::set<std::string> pictures;
            int fitting = 0;
            for (auto& item : question_->options) {
                std::vector<std::string> frames = test::framesOn(item.get());
                ASSERT_EQ(frames.size(), 1u) << where;
                pictures.insert(frames[0]);
                bool fits;
                if (variant == 0) {
                    int shape;
                    ASSERT_EQ(std::sscanf(frames[0].c_str(), "shape%d_s.png", &shape), 1) << frames[0];
                    fits = SkillShapeQuestion::sidesOf(shape) == asked;
                } else {
                    fits = frames[0].find(formatText("_%d_e.png", asked)) != std::string::npos;
                }
                fitting += fits;
                if (item.get() == right) EXPECT_TRUE(fits) << where << ": the right picture fits";
            }
            EXPECT_EQ(fitting, 1) << where;
            EXPECT_EQ(pictures.size(), 4u) << where << ": four different pictures";
        }
}

// ---------------------------------------------------------------------------------------
// Flat or solid
// ---------------------------------------------------------------------------------------

uint32_t hexColour(const std::string& hex) { return uint32_t(std::stoul(hex.substr(1), nullptr, 16)); }

// The faces the question offers as the mistake are the file's, and every solid's picture
// shows each of its faces in its own tone, as no flat shape's single fill does.
TEST_F(SkillsBQuestions, SolidsShowEveryFaceInItsToneAndHaveTheFilesFaces) {
    show<SkillFlatSolidQuestion>(kSkillsGrade, 1);
    test::JsonValue data = test::readArtData("skill_solids.json");
    ASSERT_EQ(data["solids"].size(), size_t(SkillFlatSolidQuestion::kSolids));
    ASSERT_EQ(data["flat"].size(), size_t(SkillFlatSolidQuestion::kFlatShapes));
    for (int f = 0; f < SkillFlatSolidQuestion::kFlatShapes; ++f)
        EXPECT_EQ(data["flat"][size_t(f)].asInt(), SkillFlatSolidQuestion::flatShapeIndex(f));
    for (int s = 0; s < SkillFlatSolidQuestion::kSolids; ++s) {
        const auto& solid = data["solids"][size_t(s)];
        std::vector<int> faces;
        for (size_t i = 0; i < solid["flat_faces"].size(); ++i) {
            int shape = solid["flat_faces"][i].asInt();
            for (int f = 0; f < SkillFlatSolidQuestion::kFlatShapes; ++f)
                if (SkillFlatSolidQuestion::flatShapeIndex(f) == shape) faces.push_back(f);
        }
        EXPECT_EQ(SkillFlatSolidQuestion::facesOf(s), faces) << solid["name"].string;
        test::FramePixels picture = test::readFramePixels(SkillFlatSolidQuestion::solidFrame(s));
        ASSERT_GE(solid["faces"].size(), 2u) << solid["name"].string;
        for (size_t i = 0; i < solid["faces"].size(); ++i)
            EXPECT_FALSE(test::colourAreas(picture, hexColour(solid["faces"][i].string), 300).empty())
                << solid["name"].string << " shows its face of " << solid["faces"][i].string;
        // and no flat shape's picture holds those tones
        for (int f = 0; f < SkillFlatSolidQuestion::kFlatShapes; ++f) {
            test::FramePixels flat = test::readFramePixels(SkillFlatSolidQuestion::flatFrame(f));
            for (size_t i = 0; i < solid["faces"].size(); ++i)
                EXPECT_TRUE(test::colourAreas(flat, hexColour(solid["faces"][i].string), 300).empty())
                    << SkillFlatSolidQuestion::flatFrame(f);
        }
    }
}

TEST_F(SkillsBQuestions, FlatOrSolidHasOneShapeOfTheAskedKindAndTheFaceAsTheMistake) {
    std::set<std::string> solids, flats;
    for (int s = 0; s < SkillFlatSolidQuestion::kSolids; ++s) solids.insert(SkillFlatSolidQuestion::solidFrame(s));
    for (int f = 0; f < SkillFlatSolidQuestion::kFlatShapes; ++f) flats.insert(SkillFlatSolidQuestion::flatFrame(f));
    int asked[2] = {0, 0};
    for (long seed = 1; seed <= kSeeds; ++seed) {
        auto* q = show<SkillFlatSolidQuestion>(kSkillsGrade, seed);
        std::string where = "seed " + std::to_string(seed);
        std::string prompt = test::textsUnder(panel()).front();
        bool solid = prompt == g_getString("skill_which_solid");
        ASSERT_TRUE(solid || prompt == g_getString("skill_which_flat")) << where << ": " << prompt;
        ++asked[solid];
        AnswerButton* right = theRightButton(4);
        ASSERT_NE(right, nullptr) << where;
        std::set<std::string> pictures;
        int ofTheKind = 0;
        for (auto& item : question_->options) {
            std::vector<std::string> frames = test::framesOn(item.get());
            ASSERT_EQ(frames.size(), 1u) << where;
            ASSERT_TRUE(solids.count(frames[0]) || flats.count(frames[0])) << frames[0];
            pictures.insert(frames[0]);
            bool fits = (solid ? solids : flats).count(frames[0]) > 0;
            ofTheKind += fits;
            if (item.get() == right) EXPECT_TRUE(fits) << where;
        }
        EXPECT_EQ(ofTheKind, 1) << where;
        EXPECT_EQ(pictures.size(), 4u) << where << ": four different pictures";
        // a solid's own face stands beside it
        if (solid)
            for (int face : SkillFlatSolidQuestion::facesOf(q->right))
                EXPECT_TRUE(pictures.count(SkillFlatSolidQuestion::flatFrame(face))) << where;
    }
    EXPECT_GT(asked[0], kSeeds / 3);
    EXPECT_GT(asked[1], kSeeds / 3);
}

}  // namespace
