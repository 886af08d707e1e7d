#include "quiz/Standards.h"

#include <map>
#include <sstream>

#include "data/UserData.h"
#include "quiz/Curriculum.h"

namespace {

const std::vector<KindStandards> kKinds = {
    // Grade 1
    {"CountQuestion", -1, "~K.CC.5 ~K.CC.4", "Y1 Number and place value",
     "Counts 3 to 17 fruit scattered on the grid and picks the number; a child never counts out a given number of things, so K.CC.5 is partly."},
    {"AddSubQuestion", -1, "2.NBT.5 ~1.OA.6 ~2.OA.2", "Y1 Addition and subtraction",
     "Plain sums and differences of two numbers 2 to 51, within 100 as 2.NBT.5 asks; no strategy within 20 is shown, so 1.OA.6 and 2.OA.2 are partly."},
    {"SelectQuestion", -1, "~K.MD.3", "",
     "Finds the odd picture of four: sorting by one attribute, without counting the groups."},
    {"BigSmallNumQuestion", -1, "~K.CC.7 ~1.NBT.3", "Y1 Number and place value",
     "The largest or smallest of six numbers 0 to 99: comparing without the signs."},
    {"SequenceQuestion", -1, "~K.CC.2 ~1.NBT.1 ~2.NBT.2", "Y1 Number and place value",
     "Rising and falling steps of 3 to 9 with one term hidden: counting on, not by ones, fives or tens."},
    {"FruitSequenceQuestion", -1, "", "",
     "Repeating patterns of two fruits: no standard of K-2 asks for them."},
    {"GraphAddSubeQuestion", -1, "1.OA.8", "Y1 Addition and subtraction",
     "A diagram of A + B or A - B with any one of the three numbers hidden: the unknown in every place of an equation of three numbers."},
    {"CompareQuestion", -1, "~1.NBT.3 ~1.OA.7", "Y1 Number and place value",
     "\"<\" or \">\" between two small sums or differences: sides never equal, so \"=\" is never used."},
    {"PatternChartQuestion", -1, "", "",
     "Picture charts that follow a rule: no K-2 standard."},
    {"EstimateQuestion", -1, "", "Y2 Number and place value",
     "Rounds a sum or difference to the nearest ten: a grade 3 skill."},
    {"PatternFruitQuestion", -1, "", "",
     "Rows of fruit turned by one place: no K-2 standard."},
    {"EquationQuestion", -1, "1.OA.7", "Y1 Addition and subtraction",
     "Is an equation of two sums or two differences true? The meaning of the equal sign, as 1.OA.7 asks."},
    {"CountCubeQuestion", -1, "~K.CC.5 ~1.G.2", "Y1 Geometry: properties of shapes",
     "Counts the cubes of twelve fixed stacks: some hidden behind others, never built by the child."},
    {"LawQuestion", -1, "~1.OA.5", "Y1 Number and place value",
     "Pairs made by one rule (add or take away a constant, or multiply): counting on by the rule's step."},
    {"BlockAddSubQuestion", -1, "K.OA.1 ~1.OA.1", "Y1 Addition and subtraction",
     "Adds and takes away patterns of blocks on a grid: addition and subtraction shown with objects, as K.OA.1 asks."},
    {"SmallBigQuestion", -1, "~1.NBT.3 ~K.CC.2", "Y1 Number and place value",
     "The one number of six between two bounds: ordering without the signs."},
    {"NumberBallQuestion", -1, "~1.OA.2 ~2.NBT.6", "Y2 Addition and subtraction",
     "Adds five one-digit numbers: more addends than 1.OA.2, all below ten."},
    {"TwoEquationQuestion", -1, "1.OA.8", "Y1 Addition and subtraction",
     "Two crossed sums sharing a hidden term, one other number asked: unknowns in every place of sums of three numbers."},
    {"FruitAlgebraQuestion", -1, "~1.OA.8", "Y2 Addition and subtraction",
     "Two fruits stand for numbers and one is worked out from two sums."},
    {"FruitEquQuestion", -1, "~1.OA.7", "",
     "Which fruit is worth more from one equation: relations, not the equal sign itself."},
    {"TimeQuestion", -1, "~2.MD.7", "Y2 Measurement",
     "How long between two times on the hour or ten minutes past: reading time, without a.m. and p.m."},
    {"LongAddSubQuestion", -1, "~2.NBT.5 ~2.NBT.6 ~2.NBT.7", "Y2 Addition and subtraction",
     "Twenty fixed long sums and differences: few, and always the same."},
    // Grade 2
    {"NumberofSweetQuestion", -1, "~2.OA.4", "Y2 Multiplication and division",
     "Counts sweets in fixed 10 x 10 pictures: rows, but larger than 5 by 5."},
    {"MuldivQuestion", -1, "~2.OA.4", "Y2 Multiplication and division",
     "Products and quotients of a two-digit by a one-digit number: beyond grade 2, arrays not drawn."},
    {"CompareMultDivQuestion", -1, "", "Y2 Multiplication and division",
     "\"<\" or \">\" between products or quotients: grade 3 work."},
    {"LongLineQuestion", -1, "K.MD.2 ~1.MD.1", "Y1 Measurement",
     "Which of two lines on a grid is longer: two objects compared directly by length, as K.MD.2 asks; not by how much (2.MD.4)."},
    {"WhoWeightQuestion", -1, "~K.MD.2", "Y1 Measurement",
     "The heaviest of four fruits from three balances: comparing weight through a third object."},
    {"SequenceMultDivQuestion", -1, "~2.NBT.2", "Y2 Multiplication and division",
     "Sequences that multiply or divide by 3 to 9: skip counting, not by the steps 2.NBT.2 names."},
    {"PeriQuestion", -1, "", "",
     "Perimeters with pi: beyond K-2."},
    {"ModQuestion", -1, "", "",
     "Remainders of a division: beyond K-2."},
    {"WhatDayQuestion", -1, "", "Y1 Measurement",
     "The weekday some days on: no Common Core K-2 standard (England's Y1 names the days)."},
    {"SeqWhichBigQuestion", -1, "", "",
     "The largest of four products: beyond K-2."},
    {"GraphMultDivQuestion", -1, "", "Y2 Multiplication and division",
     "Diagrams of products and quotients with one number hidden: grade 3."},
    {"WhichIsMultQuestion", -1, "", "",
     "Which number is in a times table: grade 3."},
    {"AreaQuestion", -1, "~2.G.2", "",
     "Areas of rectangles and other shapes from their measures: rows of squares are not drawn."},
    {"BuySugerQuestion", -1, "~2.MD.8", "Y2 Measurement",
     "What two purchases cost from a price list: money word problems, without coins."},
    {"EquationYesNoQuestion", -1, "~1.OA.7", "Y2 Multiplication and division",
     "Is a product equal to a quotient: the equal sign between operations of grade 3."},
    {"TwoEquationMulDivQuestion", -1, "", "Y2 Multiplication and division",
     "Crossed multiplications with a hidden factor: grade 3."},
    {"SugerDaiQuestion", -1, "", "",
     "The price of one sweet from two bags: beyond K-2."},
    {"WhatYearQuestion", -1, "", "",
     "Signs of the twelve-year animal cycle: no K-2 standard."},
    {"ThreeViewQuestion", -1, "~1.G.2", "",
     "Front, side and top views of solids of cubes: shapes of cubes looked at, not composed."},
    {"AddSubMulDivQuestion", -1, "~2.NBT.5", "Y2 Addition and subtraction",
     "Five numbers and four operators in their order: sums within 100 among grade 3 work."},
    {"BigSeqQuestion", -1, "~2.NBT.2", "Y2 Number and place value",
     "Six terms of a fixed rule, the sixth asked: counting by a step."},
    {"NumberTriangleQuestion", -1, "~2.G.1", "Y2 Geometry: properties of shapes",
     "How many triangles a line figure holds: triangles recognised, not drawn."},
    // Skills
    {"SkillMakeTenQuestion", 0, "K.OA.2 K.OA.3 ~K.OA.5 ~1.OA.6 ~K.OA.1", "Y1 Addition and subtraction",
     "Form 0 adds and takes away within 10 on a ten-frame and asks the partners \"a + ? = n\" of every n from 3 to 9: K.OA.2 with drawings and K.OA.3's pairs."},
    {"SkillMakeTenQuestion", 2, "K.OA.5 ~K.OA.3 ~K.OA.2", "Y1 Addition and subtraction",
     "Form 2 adds, takes away and finds partners within 5 on a five-frame, K.OA.5's range."},
    {"SkillMakeTenQuestion", 1, "K.OA.4 ~K.OA.3 ~1.OA.6", "Y1 Addition and subtraction",
     "Form 1 asks the partner of every number 1 to 9 that makes ten, \"a + ? = 10\" and \"? + a = 10\", with the frame's empty cells to count: K.OA.4."},
    {"SkillPlaceValueQuestion", 0, "1.NBT.2 ~K.NBT.1 ~K.CC.3", "Y1 Number and place value",
     "Form 0 reads 11 to 99 from rods of ten and ones: tens and ones as 1.NBT.2 asks, numbers under 20 among them."},
    {"SkillPlaceValueQuestion", 1, "2.NBT.1 ~2.NBT.3 ~1.NBT.1", "Y2 Number and place value",
     "Form 1 reads 100 to 999 from hundreds, tens and ones or from expanded form: 2.NBT.1 in full, 2.NBT.3 without number names."},
    {"SkillPlaceValueQuestion", 2, "1.NBT.5 2.NBT.8 ~1.NBT.6 ~1.NBT.4", "Y2 Number and place value",
     "Form 2 asks ten more, ten less, a hundred more and a hundred less of numbers to 999: 1.NBT.5 and 2.NBT.8 mentally."},
    {"SkillPlaceValueQuestion", 3, "1.NBT.4 1.NBT.6 ~2.NBT.5", "Y1 Addition and subtraction",
     "Form 3 adds a one-digit number or whole tens to a two-digit number and takes tens from tens, with blocks: 1.NBT.4's cases and 1.NBT.6."},
    {"SkillPlaceValueQuestion", 4, "1.NBT.5", "Y1 Number and place value",
     "Form 4 asks ten more and ten less of every two-digit number, shown as blocks: 1.NBT.5."},
    {"SkillOddEvenQuestion", 0, "~2.OA.3", "Y2 Multiplication and division",
     "Form 0 pairs 2 to 20 fruit on cards (odd or even) and asks which number is odd or even; no sum of two equal addends is written, so 2.OA.3 is partly."},
    {"SkillOddEvenQuestion", 1, "2.OA.4 ~2.G.2", "Y2 Multiplication and division",
     "Form 1 counts arrays of 2 to 5 rows and columns with their sum of equal addends: 2.OA.4."},
    {"SkillClockQuestion", 0, "1.MD.3", "Y1 Measurement",
     "Form 0 reads hours and half hours on a clock with both hands: 1.MD.3."},
    {"SkillClockQuestion", 1, "~2.MD.7", "Y2 Measurement",
     "Form 1 reads any five minutes on a clock with both hands; a.m. and p.m. are never asked, so 2.MD.7 is partly."},
    {"SkillMoneyQuestion", 0, "~2.MD.8 ~2.NBT.2", "Y1 Measurement",
     "Form 0 adds two to five coins known by their look, to at most a dollar and a quarter: counting coins, not a word problem."},
    {"SkillMoneyQuestion", 1, "2.MD.8 ~2.NBT.5", "Y2 Measurement",
     "Form 1 pays with a dollar (or the region's piece) for a priced thing and asks the change, written with the money's signs: 2.MD.8."},
    {"SkillShapeQuestion", 0, "~1.G.1 ~2.G.1 ~K.G.2 ~K.G.4 ~K.G.1", "Y1 Geometry: properties of shapes",
     "Form 0 counts the sides or corners of seven polygons and finds the shape with n sides; shapes are never named nor drawn, so 1.G.1 and 2.G.1 are partly."},
    {"SkillShapeQuestion", 1, "1.G.3 ~2.G.3", "Y1 Fractions",
     "Form 1 finds the circle, square or rectangle cut into halves, thirds or quarters among unequal cuts: 1.G.3; 2.G.3's equal shares of other shapes are not asked."},
    {"SkillStoryQuestion", 0, "K.OA.2 ~1.OA.1", "Y1 Addition and subtraction",
     "Form 0 tells a story of fruit put in or eaten and asks the result, with the fruit drawn: K.OA.2."},
    {"SkillStoryQuestion", 1, "~1.OA.1 ~2.OA.1 ~1.OA.4 ~1.OA.5", "Y2 Addition and subtraction",
     "Form 1 asks the change, the start or how many more within 20; put-together and take-apart stories are not told, so 1.OA.1 is partly."},
    {"SkillLengthQuestion", 0, "2.MD.1 ~1.MD.2", "Y2 Measurement",
     "Form 0 reads a pencil of 1 to 10 cm on a ruler, half the time not from 0: 2.MD.1; units are never laid end to end, so 1.MD.2 is partly."},
    {"SkillLengthQuestion", 1, "~2.MD.6 ~2.MD.5", "Y2 Measurement",
     "Form 1 reads a jump on a number line of 0 to 10 only, so 2.MD.6's sums and differences within 100 are partly."},
    {"SkillGraphQuestion", 0, "~1.MD.4 ~2.MD.10 ~K.MD.3", "Y2 Statistics",
     "Form 0 reads picture graphs of three kinds (how many, how many more, in all); the child never sorts or draws the data, so 1.MD.4 is partly."},
    {"SkillGraphQuestion", 1, "~2.MD.10", "Y2 Statistics",
     "Form 1 reads bar graphs of four kinds with one unit a block; no graph is drawn, so 2.MD.10 is partly."},
    {"SkillCountQuestion", 0, "K.CC.1 K.CC.2 ~1.NBT.1", "Y1 Number and place value",
     "Form 0 counts on by ones from any number and by tens, to 100: K.CC.1 and K.CC.2."},
    {"SkillCountQuestion", 1, "1.NBT.1 2.NBT.2", "Y2 Number and place value",
     "Form 1 counts on by ones past a hundred to 120 and by fives, tens and hundreds within 1000: 1.NBT.1 (with form 0) and 2.NBT.2."},
    {"SkillCompareQuestion", 0, "K.CC.6 K.CC.7", "Y1 Number and place value",
     "Form 0 compares two groups of up to 10 (more, fewer, the same; a spread row for the longer-is-more mistake) and two numbers 1 to 10: K.CC.6 and K.CC.7."},
    {"SkillCompareQuestion", 1, "1.NBT.3 2.NBT.4", "Y2 Number and place value",
     "Form 1 puts <, = or > between two-digit and three-digit numbers, equal ones included: 1.NBT.3 and 2.NBT.4."},
    {"SkillFlatSolidQuestion", -1, "K.G.3 ~K.G.4 ~1.G.1", "Y1 Geometry: properties of shapes",
     "Which of four shapes is flat, which solid, with a solid's own faces among the wrong ones: K.G.3."},
    {"SkillSumsToTwentyQuestion", -1, "1.OA.3 1.OA.4 1.OA.6 K.NBT.1 ~1.OA.2 ~2.OA.2", "Y1 Addition and subtraction",
     "Turn-around sums, the ten in three numbers, making ten, teen numbers as ten and ones, taking away through ten and as the missing addend, within 20 with ten-frames."},
};

const char* levelName(Practice p) { return p == Practice::Fully ? "fully" : p == Practice::Partly ? "partly" : "-"; }

// Raises `best[code]` to `level` if that is higher.
void raise(std::map<std::string, Practice>& best, const std::string& code, Practice level) {
    Practice& current = best[code];
    if (level > current) current = level;
}

}  // namespace

const std::vector<std::string>& g_commonCoreK2() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> out;
        const struct {
            const char* domain;
            int count;
        } domains[] = {{"K.CC", 7}, {"K.OA", 5}, {"K.NBT", 1}, {"K.MD", 3}, {"K.G", 6},  {"1.OA", 8},
                       {"1.NBT", 6}, {"1.MD", 4}, {"1.G", 3},  {"2.OA", 4}, {"2.NBT", 9}, {"2.MD", 10},
                       {"2.G", 3}};
        for (auto& d : domains)
            for (int i = 1; i <= d.count; ++i) out.push_back(std::string(d.domain) + "." + std::to_string(i));
        return out;
    }();
    return codes;
}

const std::vector<KindStandards>& g_kindStandards() { return kKinds; }

const KindStandards* g_findKindStandards(const std::string& className, int form) {
    for (const KindStandards& kind : kKinds)
        if (className == kind.className && (kind.form == -1 || kind.form == form)) return &kind;
    return nullptr;
}

std::vector<StandardLink> g_standardsOf(const KindStandards& kind) {
    std::vector<StandardLink> links;
    std::istringstream words(kind.codes);
    for (std::string word; words >> word;) {
        if (word[0] == '~') links.push_back({word.substr(1), Practice::Partly});
        else links.push_back({word, Practice::Fully});
    }
    return links;
}

std::vector<StandardLink> g_chapterStandards(int grade, int chapter) {
    std::map<std::string, Practice> best;
    for (const CurriculumRow& row : g_curriculumRows(grade, chapter)) {
        // Rows whose argument is drawn per question practise every form of their class.
        int form = row.kind == ArgumentKind::Constant ? row.value : -1;
        for (const KindStandards& kind : kKinds) {
            if (row.className != std::string(kind.className)) continue;
            if (form != -1 && kind.form != -1 && kind.form != form) continue;
            for (const StandardLink& link : g_standardsOf(kind)) raise(best, link.code, link.practice);
        }
    }
    std::vector<StandardLink> out;
    for (auto& [code, level] : best) out.push_back({code, level});
    return out;
}

std::vector<StandardLink> g_coverage(const std::vector<int>& grades) {
    std::map<std::string, Practice> best;
    for (int grade : grades)
        for (int chapter = 1; chapter <= g_chaptersInGrade(grade); ++chapter)
            for (const StandardLink& link : g_chapterStandards(grade, chapter)) raise(best, link.code, link.practice);
    std::vector<StandardLink> out;
    for (const std::string& code : g_commonCoreK2()) out.push_back({code, best.count(code) ? best[code] : Practice::None});
    return out;
}

std::string g_coverageTable() {
    std::vector<StandardLink> before = g_coverage({1, 2});
    std::vector<StandardLink> after = g_coverage({1, 2, kSkillsGrade});
    std::ostringstream out;
    out << "standard  grades 1-2  with skills\n";
    int counts[2][3] = {};
    for (size_t i = 0; i < before.size(); ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%-8s  %-10s  %s\n", before[i].code.c_str(), levelName(before[i].practice),
                      levelName(after[i].practice));
        out << line;
        ++counts[0][int(before[i].practice)];
        ++counts[1][int(after[i].practice)];
    }
    for (int k = 0; k < 2; ++k)
        out << (k == 0 ? "grades 1-2:  " : "with skills: ") << counts[k][int(Practice::Fully)] << " fully, "
            << counts[k][int(Practice::Partly)] << " partly, " << counts[k][int(Practice::None)] << " not at all (of "
            << before.size() << ")\n";
    return out.str();
}

std::string g_standardsMap() {
    std::ostringstream out;
    for (const KindStandards& kind : kKinds) {
        out << kind.className;
        if (kind.form >= 0) out << " form " << kind.form;
        out << ": " << (*kind.codes ? kind.codes : "(none)") << " | " << (*kind.england ? kind.england : "-") << "\n    "
            << kind.evidence << "\n";
    }
    return out.str();
}
