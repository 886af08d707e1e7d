// The balances, the line grid and the solids of the measurement and space questions are
// drawn from data files that these tests read too: the solids' view pictures must be the
// views their height maps give (and tell apart in any reading of left and right), every
// cube must show, the balances must lean to the heavier side and hold each fruit on a
// dish, and the line table must be the one the question plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "questions/LongLineQuestion.h"
#include "questions/ThreeViewQuestion.h"
#include "questions/WhoWeightQuestion.h"
#include "scene/Sprite.h"
#include "support/ArtData.h"
#include "support/QuestionBench.h"

namespace {

using test::readArtData;

// ---------------------------------------------------------------------------------------
// Solids of cubes
// ---------------------------------------------------------------------------------------
using HeightMap = std::vector<std::vector<int>>;  // rows from the back to the front
using View = std::vector<std::string>;            // rows from top to bottom, '#' a square

HeightMap heightsOf(const test::JsonValue& value) {
    HeightMap out;
    for (const auto& row : value.array) {
        out.emplace_back();
        for (const auto& h : row.array) out.back().push_back(h.asInt());
    }
    return out;
}

View viewOf(const test::JsonValue& value) {
    View out;
    for (const auto& row : value.array) out.push_back(row.string);
    return out;
}

// Bars of the given heights, bottom aligned.
View bars(const std::vector<int>& heights, int tallest) {
    View out;
    for (int z = tallest; z >= 1; --z) {
        std::string row;
        for (int h : heights) row += h >= z ? '#' : '.';
        out.push_back(row);
    }
    return out;
}

struct Views {
    View front, side, top;
};

// Front: the tallest column of each column of the map; from the left: the tallest of each
// row, the back on the viewer's left; from above: the cells that hold cubes, front at the bottom.
Views viewsOf(const HeightMap& heights) {
    std::vector<int> front(heights[0].size(), 0), side;
    Views v;
    for (const auto& row : heights) {
        int tallest = 0;
        std::string cells;
        for (size_t c = 0; c < row.size(); ++c) {
            front[c] = std::max(front[c], row[c]);
            tallest = std::max(tallest, row[c]);
            cells += row[c] > 0 ? '#' : '.';
        }
        side.push_back(tallest);
        v.top.push_back(cells);
    }
    int tallest = *std::max_element(front.begin(), front.end());
    v.front = bars(front, tallest);
    v.side = bars(side, tallest);
    return v;
}

View mirrored(View v) {
    for (auto& row : v) std::reverse(row.begin(), row.end());
    return v;
}
View flipped(View v) {
    std::reverse(v.begin(), v.end());
    return v;
}
// A view as a child may read it: either way round, either way up.
std::set<View> readings(const View& v) { return {v, mirrored(v), flipped(v), mirrored(flipped(v))}; }

// Whether the middle of a column's top face shows: walking from it towards the viewer (who
// sees the front, the left side and the top: each unit of depth towards the front moves a
// point right by -ax and down by ay on the page), no cube is met.
bool topFaceShows(const HeightMap& heights, int row, int column, double ax, double ay) {
    int rows = static_cast<int>(heights.size()), columns = static_cast<int>(heights[0].size());
    double x = column + 0.5, depth = (rows - 1 - row) + 0.5, z = heights[row][column] + 1e-6;
    for (double t = 0.01; t < rows + columns + 4; t += 0.01) {
        double px = x + ax * t, pd = depth - t, pz = z + ay * t;
        int c = static_cast<int>(std::floor(px)), d = static_cast<int>(std::floor(pd)),
            level = static_cast<int>(std::floor(pz));
        if (pd < 0 || px < 0) return true;
        if (c < columns && d < rows && level < heights[rows - 1 - d][c]) return false;
    }
    return true;
}

TEST(SolidPictures, ViewPicturesAreTheViewsOfTheirSolidAndEveryCubeShows) {
    test::JsonValue data = readArtData("solids.json");
    const auto& solids = data["solids"];
    ASSERT_EQ(solids.size(), static_cast<size_t>(kSolidCount));
    double ax = data["depth_step"][0].number, ay = data["depth_step"][1].number;
    ASSERT_LT(ax, 0);  // depth goes left: the left side is the one that shows
    std::set<int> numbers;
    for (const auto& solid : solids.array) {
        int n = solid["solid"].asInt();
        numbers.insert(n);
        HeightMap heights = heightsOf(solid["heights"]);
        ASSERT_FALSE(heights.empty());
        Views derived = viewsOf(heights);
        // sst%d_1, _2 and _3 are drawn from these three lists
        EXPECT_EQ(viewOf(solid["views"]["front"]), derived.front) << "sst" << n << "_1.png";
        EXPECT_EQ(viewOf(solid["views"]["side"]), derived.side) << "sst" << n << "_2.png";
        EXPECT_EQ(viewOf(solid["views"]["top"]), derived.top) << "sst" << n << "_3.png";
        // no empty column or row: a view shows the solid's full width and depth
        for (const std::string& row : {derived.front.back(), derived.side.back()})
            EXPECT_EQ(row.find('.'), std::string::npos) << "sst" << n << ".png has a gap";
        for (size_t r = 0; r < heights.size(); ++r)
            for (size_t c = 0; c < heights[r].size(); ++c)
                if (heights[r][c] > 0)
                    EXPECT_TRUE(topFaceShows(heights, r, c, ax, ay)) << "sst" << n << ".png hides row " << r
                                                                      << " column " << c;
        // a wrong order must look wrong, however the child turns the views
        const View* views[3] = {&derived.front, &derived.side, &derived.top};
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j) EXPECT_FALSE(readings(*views[i]).count(*views[j])) << "sst" << n << " views " << i + 1 << " and " << j + 1;
    }
    EXPECT_EQ(numbers.size(), static_cast<size_t>(kSolidCount));
    EXPECT_EQ(*numbers.begin(), 0);
    EXPECT_EQ(*numbers.rbegin(), kSolidCount - 1);
}

TEST(SolidPictures, TheWalkFindsACubeHiddenBehindATallerOne) {
    // a tall cube in front hides the top of a short one behind it; the other way round shows
    EXPECT_FALSE(topFaceShows({{1}, {3}}, 0, 0, -0.42, 0.42));
    EXPECT_TRUE(topFaceShows({{3}, {1}}, 0, 0, -0.42, 0.42));
    EXPECT_TRUE(topFaceShows({{3}, {1}}, 1, 0, -0.42, 0.42));
}

// ---------------------------------------------------------------------------------------
// Balances
// ---------------------------------------------------------------------------------------
// Every assignment of weights 1..16 to a..d that the three comparisons allow; the row is
// sound when there is one and the named fruit is the heaviest in each.
TEST(BalanceTable, EachRowAllowsWeightsAndAlwaysMakesItsFruitTheHeaviest) {
    auto side = [](const std::string& letters, const int* w) {
        int sum = 0;
        for (char c : letters) sum += w[c - 'a'];
        return sum;
    };
    for (int row = 0; row < kBalanceRowCount; ++row) {
        int solutions = 0;
        int w[4];
        for (w[0] = 1; w[0] <= 16; ++w[0])
            for (w[1] = 1; w[1] <= 16; ++w[1])
                for (w[2] = 1; w[2] <= 16; ++w[2])
                    for (w[3] = 1; w[3] <= 16; ++w[3]) {
                        bool holds = true;
                        for (const char* text : kBalanceRows[row].comparisons) {
                            std::string t = text;
                            size_t sign = t.find_first_of("<>=");
                            int left = side(t.substr(0, sign), w), right = side(t.substr(sign + 1), w);
                            holds &= t[sign] == '>' ? left > right : t[sign] == '<' ? left < right : left == right;
                        }
                        if (!holds) continue;
                        ++solutions;
                        int h = kBalanceRows[row].heaviest - 'a';
                        for (int i = 0; i < 4; ++i)
                            if (i != h) EXPECT_GT(w[h], w[i]) << "row " << row;
                    }
        EXPECT_GT(solutions, 0) << "row " << row << " cannot be weighed";
    }
}

// The fruits the question puts on each balance rest on its dishes, and the low dish is on
// the heavier side; no balance or fruit reaches into the prompt above them.
class BalancePictures : public test::QuestionBench {};

bool overlaps(const eng::Rect& a, const eng::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

TEST_F(BalancePictures, FruitsRestOnTheDishesAndTheHeavierSideIsLower) {
    test::JsonValue data = readArtData("balances.json");
    double rest = data["fruit_rest"].number;
    for (const char* name : {"tp1.png", "tp2.png", "tp3.png"}) {
        double left = data["pictures"][name]["left"]["surface"].number;
        double right = data["pictures"][name]["right"]["surface"].number;
        if (std::string(name) == "tp2.png") EXPECT_LT(left, right) << "down on the left: the left side is heavier";
        if (std::string(name) == "tp3.png") EXPECT_GT(left, right);
        if (std::string(name) == "tp1.png") EXPECT_EQ(left, right);
    }
    for (int variant = 0; variant < kBalanceRowCount; ++variant) {
        show<WhoWeightQuestion>(2, 3, variant);
        const eng::Node* prompt = nullptr;
        for (auto& child : panel()->children())
            if (!child->dumpText().empty()) prompt = child.get();
        ASSERT_NE(prompt, nullptr);
        for (auto& child : panel()->children()) {
            auto* balance = dynamic_cast<const eng::Sprite*>(child.get());
            if (!balance) continue;
            EXPECT_FALSE(overlaps(balance->boundingBox(), prompt->boundingBox())) << balance->frameName();
            for (auto& fruit : balance->children())
                EXPECT_FALSE(overlaps(balance->nodeToParentTransform().applyToRect(fruit->boundingBox()),
                                      prompt->boundingBox()))
                    << fruit->dumpFrame() << " on " << balance->frameName() << " variant " << variant;
            const test::JsonValue& pans = data["pictures"][balance->frameName()];
            ASSERT_EQ(pans.kind, test::JsonValue::Kind::Object) << balance->frameName();
            EXPECT_EQ(balance->contentSize(), eng::Size(data["width"].number, data["height"].number));
            for (auto& fruit : balance->children()) {
                eng::Vec2 p = fruit->position();
                const test::JsonValue& pan = pans[p.x < balance->contentSize().width / 2 ? "left" : "right"];
                EXPECT_NEAR(p.y - rest, pan["surface"].number, 3) << balance->frameName() << " variant " << variant;
                EXPECT_LE(std::fabs(p.x - pan["x"].number), pan["half_width"].number - 18) << balance->frameName();
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Lines
// ---------------------------------------------------------------------------------------
TEST(LinePaths, TheQuestionPlaysTheTableThePictureToolChecks) {
    test::JsonValue data = readArtData("lines.json");
    const auto& table = data["table"];
    ASSERT_EQ(table.size(), static_cast<size_t>(kLinePathCount));
    for (int i = 0; i < kLinePathCount; ++i) {
        const auto& row = table[i];
        EXPECT_EQ(row["variant"].asInt(), i);
        EXPECT_EQ(row["paths"][0].string, kLinePaths[i].pathA);
        EXPECT_EQ(row["paths"][1].string, kLinePaths[i].pathB);
        int a = horizontalSteps(kLinePaths[i].pathA), b = horizontalSteps(kLinePaths[i].pathB);
        EXPECT_EQ(a, row["horizontal"][0].asInt()) << "row " << i;
        EXPECT_EQ(b, row["horizontal"][1].asInt()) << "row " << i;
        EXPECT_NE(a, b) << "row " << i << " has no longer line";
        EXPECT_EQ(row["answer"].string, a > b ? "A" : "B");
        for (std::string path : {kLinePaths[i].pathA, kLinePaths[i].pathB}) {
            EXPECT_EQ(path.find_first_not_of("dlr"), std::string::npos) << path;
            EXPECT_EQ(std::count(path.begin(), path.end(), 'd'), 9) << path;
        }
    }
}

}  // namespace
