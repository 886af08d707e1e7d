// The counting pictures are drawn from data files that these tests read too: the line
// figures must hold exactly as many triangles as NumberTriangleQuestion says, the cube
// stacks exactly the cubes CountCubeQuestion says (every cube inferable from the view),
// and in every odd-one-out set picture 1 must differ from the other three in one way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "questions/CountCubeQuestion.h"
#include "questions/NumberTriangleQuestion.h"
#include "support/ArtData.h"

namespace {

using test::readArtData;

// ---------------------------------------------------------------------------------------
// Triangles in a figure of line segments
// ---------------------------------------------------------------------------------------
struct Point {
    double x, y;
};
struct Segment {
    Point a, b;
};

constexpr double kEps = 1e-7;

double cross(Point o, Point p, Point q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); }

bool onSegment(const Segment& s, Point p) {
    double length = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
    if (std::fabs(cross(s.a, s.b, p)) > kEps * length) return false;
    return p.x >= std::min(s.a.x, s.b.x) - kEps && p.x <= std::max(s.a.x, s.b.x) + kEps &&
           p.y >= std::min(s.a.y, s.b.y) - kEps && p.y <= std::max(s.a.y, s.b.y) + kEps;
}

bool intersection(const Segment& s, const Segment& t, Point& out) {
    double d = (s.b.x - s.a.x) * (t.b.y - t.a.y) - (s.b.y - s.a.y) * (t.b.x - t.a.x);
    if (std::fabs(d) < kEps) return false;
    double u = ((t.a.x - s.a.x) * (t.b.y - t.a.y) - (t.a.y - s.a.y) * (t.b.x - t.a.x)) / d;
    out = {s.a.x + u * (s.b.x - s.a.x), s.a.y + u * (s.b.y - s.a.y)};
    return onSegment(s, out) && onSegment(t, out);
}

// Triples of corners (segment ends and crossings) that are not on one line and whose three
// sides each lie along one drawn segment.
int countTriangles(const std::vector<Segment>& segments) {
    std::vector<Point> corners;
    auto addCorner = [&](Point p) {
        for (const Point& q : corners)
            if (std::fabs(p.x - q.x) < 1e-6 && std::fabs(p.y - q.y) < 1e-6) return;
        corners.push_back(p);
    };
    for (size_t i = 0; i < segments.size(); ++i) {
        addCorner(segments[i].a);
        addCorner(segments[i].b);
        for (size_t j = i + 1; j < segments.size(); ++j) {
            Point p;
            if (intersection(segments[i], segments[j], p)) addCorner(p);
        }
    }
    auto joined = [&](Point p, Point q) {
        return std::any_of(segments.begin(), segments.end(),
                           [&](const Segment& s) { return onSegment(s, p) && onSegment(s, q); });
    };
    int count = 0;
    for (size_t i = 0; i < corners.size(); ++i)
        for (size_t j = i + 1; j < corners.size(); ++j)
            for (size_t k = j + 1; k < corners.size(); ++k) {
                if (std::fabs(cross(corners[i], corners[j], corners[k])) < 1e-6) continue;
                if (joined(corners[i], corners[j]) && joined(corners[j], corners[k]) && joined(corners[i], corners[k]))
                    ++count;
            }
    return count;
}

// Two segments along one line that overlap or touch would draw one longer line, whose
// pieces the counter would not join: the figures keep every line as one segment.
bool hasSplitLine(const std::vector<Segment>& segments) {
    for (size_t i = 0; i < segments.size(); ++i)
        for (size_t j = i + 1; j < segments.size(); ++j) {
            const Segment &s = segments[i], &t = segments[j];
            bool sameLine = std::fabs(cross(s.a, s.b, t.a)) < 1e-6 && std::fabs(cross(s.a, s.b, t.b)) < 1e-6;
            if (sameLine && (onSegment(s, t.a) || onSegment(s, t.b) || onSegment(t, s.a) || onSegment(t, s.b)))
                return true;
        }
    return false;
}

std::vector<Segment> segmentsOf(const test::JsonValue& figure) {
    std::vector<Segment> out;
    for (const auto& s : figure.array)
        out.push_back({{s[0].number, s[1].number}, {s[2].number, s[3].number}});
    return out;
}

TEST(TriangleCounter, CountsKnownFigures) {
    Segment ab{{0, 0}, {4, 0}}, bc{{4, 0}, {2, 4}}, ca{{2, 4}, {0, 0}};
    EXPECT_EQ(countTriangles({ab, bc, ca}), 1);
    EXPECT_EQ(countTriangles({ab, bc}), 0);  // an open corner is no triangle
    // a square with both diagonals: four small and four half-square triangles
    Segment s1{{0, 0}, {4, 0}}, s2{{4, 0}, {4, 4}}, s3{{4, 4}, {0, 4}}, s4{{0, 4}, {0, 0}};
    Segment d1{{0, 0}, {4, 4}}, d2{{4, 0}, {0, 4}};
    EXPECT_EQ(countTriangles({s1, s2, s3, s4, d1, d2}), 8);
    // a line from a corner that stops short of the opposite side closes nothing
    EXPECT_EQ(countTriangles({ab, bc, ca, {{2, 4}, {2, 1}}}), 1);
    EXPECT_TRUE(hasSplitLine({{{0, 0}, {2, 0}}, {{2, 0}, {4, 0}}}));
    EXPECT_FALSE(hasSplitLine({ab, bc, ca}));
}

TEST(TrianglePictures, EachFigureHoldsTheTrianglesOfItsQuestion) {
    test::JsonValue data = readArtData("triangles.json");
    const test::JsonValue& figures = data["figures"];
    ASSERT_EQ(figures.size(), static_cast<size_t>(kTriangleFigureCount));
    for (int i = 0; i < kTriangleFigureCount; ++i) {
        std::vector<Segment> segments = segmentsOf(figures[i]);
        EXPECT_FALSE(hasSplitLine(segments)) << "triangle" << i << ".png";
        EXPECT_EQ(countTriangles(segments), kTrianglesInFigure[i]) << "triangle" << i << ".png";
        for (const Segment& s : segments)
            for (Point p : {s.a, s.b}) {
                EXPECT_GE(std::min(p.x, p.y), 0) << "triangle" << i << ".png";
                EXPECT_LE(p.x, data["width"].number) << "triangle" << i << ".png";
                EXPECT_LE(p.y, data["height"].number) << "triangle" << i << ".png";
            }
    }
}

// ---------------------------------------------------------------------------------------
// Cube stacks
// ---------------------------------------------------------------------------------------
// Seen from the front corner, a stack whose heights never grow towards the viewer (along
// a row or down a column) shows every column's top face whole and the full side of each
// step, and every hidden cube holds up a visible one: the count can be read off the view.
TEST(CubePictures, EachStackHoldsTheCubesOfItsQuestionAndHidesNone) {
    test::JsonValue data = readArtData("cubes.json");
    const test::JsonValue& stacks = data["stacks"];
    ASSERT_EQ(stacks.size(), static_cast<size_t>(kCubeStackCount));
    std::set<int> pictures;
    for (const auto& stack : stacks.array) {
        int picture = stack["picture"].asInt();
        ASSERT_TRUE(picture >= 1 && picture <= kCubeStackCount) << picture;
        pictures.insert(picture);
        const auto& rows = stack["heights"].array;
        int cubes = 0;
        for (size_t r = 0; r < rows.size(); ++r) {
            const auto& row = rows[r].array;
            if (r > 0) EXPECT_LE(row.size(), rows[r - 1].size()) << "cube" << picture << ".png row " << r;
            for (size_t c = 0; c < row.size(); ++c) {
                int h = row[c].asInt();
                EXPECT_GE(h, 1) << "cube" << picture << ".png";
                if (c > 0) EXPECT_LE(h, row[c - 1].asInt()) << "cube" << picture << ".png at " << r << "," << c;
                if (r > 0) EXPECT_LE(h, rows[r - 1][c].asInt()) << "cube" << picture << ".png at " << r << "," << c;
                cubes += h;
            }
        }
        EXPECT_EQ(cubes, kCubesInStack[picture - 1]) << "cube" << picture << ".png";
    }
    EXPECT_EQ(pictures.size(), static_cast<size_t>(kCubeStackCount));
}

// ---------------------------------------------------------------------------------------
// Odd one out
// ---------------------------------------------------------------------------------------
TEST(OddOneOutPictures, PictureOneDiffersFromTheOthersInExactlyOneProperty) {
    test::JsonValue data = readArtData("odd_one_out.json");
    std::vector<std::string> properties;
    for (const auto& p : data["properties"].array) properties.push_back(p.string);
    ASSERT_FALSE(properties.empty());
    std::set<int> sets;
    for (const auto& entry : data["sets"].array) {
        int set = entry["set"].asInt();
        sets.insert(set);
        const auto& pictures = entry["pictures"].array;
        ASSERT_EQ(pictures.size(), 4u) << "set " << set;
        for (const auto& picture : pictures) {
            EXPECT_EQ(picture.size(), properties.size()) << "set " << set << " has a property not listed";
            for (const std::string& p : properties)
                EXPECT_NE(picture[p].kind, test::JsonValue::Kind::Null) << "set " << set << " lacks " << p;
        }
        auto text = [](const test::JsonValue& v) {
            return v.kind == test::JsonValue::Kind::Number ? std::to_string(v.number) : v.string;
        };
        std::vector<std::string> differing;
        for (const std::string& p : properties) {
            std::string common = text(pictures[0][p]);
            EXPECT_EQ(text(pictures[2][p]), common) << "set " << set << ": pictures 0 and 2 differ in " << p;
            EXPECT_EQ(text(pictures[3][p]), common) << "set " << set << ": pictures 0 and 3 differ in " << p;
            if (text(pictures[1][p]) != common) differing.push_back(p);
        }
        EXPECT_EQ(differing.size(), 1u) << "set " << set << " odd picture differs in " << differing.size()
                                        << " properties";
    }
    EXPECT_EQ(sets, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace
