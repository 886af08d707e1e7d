#include "quiz/Standards.h"

#include <map>
#include <sstream>

#include "data/UserData.h"
#include "quiz/Curriculum.h"

namespace {

const std::vector<KindStandards> kKinds = {
    // Grade 1
    {"CountQuestion", -1, "K.CC.5 ~K.CC.4", "Y1 Number and place value"},
    {"AddSubQuestion", -1, "2.NBT.5 ~1.OA.6 ~2.OA.2", "Y1 Addition and subtraction"},
    {"SelectQuestion", -1, "~K.MD.3", ""},
    {"BigSmallNumQuestion", -1, "~K.CC.7 ~1.NBT.3", "Y1 Number and place value"},
    {"SequenceQuestion", -1, "~K.CC.2 ~1.NBT.1 ~2.NBT.2", "Y1 Number and place value"},
    {"FruitSequenceQuestion", -1, "", ""},
    {"GraphAddSubeQuestion", -1, "1.OA.8", "Y1 Addition and subtraction"},
    {"CompareQuestion", -1, "~1.NBT.3 ~1.OA.7", "Y1 Number and place value"},
    {"PatternChartQuestion", -1, "", ""},
    {"EstimateQuestion", -1, "", "Y2 Number and place value"},
    {"PatternFruitQuestion", -1, "", ""},
    {"EquationQuestion", -1, "1.OA.7", "Y1 Addition and subtraction"},
    {"CountCubeQuestion", -1, "~K.CC.5 ~1.G.2", "Y1 Geometry: properties of shapes"},
    {"LawQuestion", -1, "~1.OA.5", "Y1 Number and place value"},
    {"BlockAddSubQuestion", -1, "K.OA.1 ~1.OA.1", "Y1 Addition and subtraction"},
    {"SmallBigQuestion", -1, "~1.NBT.3 ~K.CC.2", "Y1 Number and place value"},
    {"NumberBallQuestion", -1, "~1.OA.2 ~2.NBT.6", "Y2 Addition and subtraction"},
    {"TwoEquationQuestion", -1, "1.OA.8", "Y1 Addition and subtraction"},
    {"FruitAlgebraQuestion", -1, "~1.OA.8", "Y2 Addition and subtraction"},
    {"FruitEquQuestion", -1, "~1.OA.7", ""},
    {"TimeQuestion", -1, "~2.MD.7", "Y2 Measurement"},
    {"LongAddSubQuestion", -1, "~2.NBT.5 ~2.NBT.6 ~2.NBT.7", "Y2 Addition and subtraction"},
    // Grade 2
    {"NumberofSweetQuestion", -1, "~2.OA.4", "Y2 Multiplication and division"},
    {"MuldivQuestion", -1, "~2.OA.4", "Y2 Multiplication and division"},
    {"CompareMultDivQuestion", -1, "", "Y2 Multiplication and division"},
    {"LongLineQuestion", -1, "K.MD.2 ~1.MD.1 ~2.MD.4", "Y1 Measurement"},
    {"WhoWeightQuestion", -1, "~K.MD.2", "Y1 Measurement"},
    {"SequenceMultDivQuestion", -1, "~2.NBT.2", "Y2 Multiplication and division"},
    {"PeriQuestion", -1, "", ""},
    {"ModQuestion", -1, "", ""},
    {"WhatDayQuestion", -1, "", "Y1 Measurement"},
    {"SeqWhichBigQuestion", -1, "", ""},
    {"GraphMultDivQuestion", -1, "", "Y2 Multiplication and division"},
    {"WhichIsMultQuestion", -1, "", ""},
    {"AreaQuestion", -1, "~2.G.2", ""},
    {"BuySugerQuestion", -1, "~2.MD.8", "Y2 Measurement"},
    {"EquationYesNoQuestion", -1, "~1.OA.7", "Y2 Multiplication and division"},
    {"TwoEquationMulDivQuestion", -1, "", "Y2 Multiplication and division"},
    {"SugerDaiQuestion", -1, "", ""},
    {"WhatYearQuestion", -1, "", ""},
    {"ThreeViewQuestion", -1, "~1.G.2", ""},
    {"AddSubMulDivQuestion", -1, "~2.NBT.5", "Y2 Addition and subtraction"},
    {"BigSeqQuestion", -1, "~2.NBT.2", "Y2 Number and place value"},
    {"NumberTriangleQuestion", -1, "~2.G.1", "Y2 Geometry: properties of shapes"},
    // Skills
    {"SkillMakeTenQuestion", 0, "K.OA.2 K.OA.3 ~K.OA.5 ~1.OA.6 ~K.OA.1", "Y1 Addition and subtraction"},
    {"SkillMakeTenQuestion", 2, "K.OA.5 ~K.OA.3 ~K.OA.2", "Y1 Addition and subtraction"},
    {"SkillMakeTenQuestion", 1, "K.OA.4 ~K.OA.3 ~1.OA.6", "Y1 Addition and subtraction"},
    {"SkillPlaceValueQuestion", 0, "1.NBT.2 ~K.NBT.1 ~K.CC.3", "Y1 Number and place value"},
    {"SkillPlaceValueQuestion", 1, "2.NBT.1 2.NBT.3 ~1.NBT.1", "Y2 Number and place value"},
    {"SkillPlaceValueQuestion", 2, "1.NBT.5 2.NBT.8 ~1.NBT.6 ~1.NBT.4", "Y2 Number and place value"},
    {"SkillPlaceValueQuestion", 3, "1.NBT.4 1.NBT.6 ~2.NBT.5", "Y1 Addition and subtraction"},
    {"SkillPlaceValueQuestion", 4, "1.NBT.5", "Y1 Number and place value"},
    {"SkillOddEvenQuestion", 0, "2.OA.3", "Y2 Multiplication and division"},
    {"SkillOddEvenQuestion", 1, "2.OA.4 ~2.G.2", "Y2 Multiplication and division"},
    {"SkillClockQuestion", 0, "1.MD.3", "Y1 Measurement"},
    {"SkillClockQuestion", 1, "2.MD.7", "Y2 Measurement"},
    {"SkillMoneyQuestion", 0, "~2.MD.8 ~2.NBT.2", "Y1 Measurement"},
    {"SkillMoneyQuestion", 1, "2.MD.8 ~2.NBT.5", "Y2 Measurement"},
    {"SkillShapeQuestion", 0, "1.G.1 2.G.1 ~K.G.2 ~K.G.4 ~K.G.1", "Y1 Geometry: properties of shapes"},
    {"SkillShapeQuestion", 1, "1.G.3 2.G.3", "Y1 Fractions"},
    {"SkillStoryQuestion", 0, "K.OA.2 ~1.OA.1", "Y1 Addition and subtraction"},
    {"SkillStoryQuestion", 1, "1.OA.1 ~2.OA.1 ~1.OA.4 ~1.OA.5", "Y2 Addition and subtraction"},
    {"SkillLengthQuestion", 0, "2.MD.1 1.MD.2 ~2.MD.3", "Y2 Measurement"},
    {"SkillLengthQuestion", 1, "2.MD.6 ~2.MD.5 ~2.MD.4", "Y2 Measurement"},
    {"SkillGraphQuestion", 0, "1.MD.4 ~2.MD.10 ~K.MD.3", "Y2 Statistics"},
    {"SkillGraphQuestion", 1, "2.MD.10 ~2.MD.9", "Y2 Statistics"},
    {"SkillCountQuestion", 0, "K.CC.1 K.CC.2 ~1.NBT.1", "Y1 Number and place value"},
    {"SkillCountQuestion", 1, "1.NBT.1 2.NBT.2", "Y2 Number and place value"},
    {"SkillCompareQuestion", 0, "K.CC.6 K.CC.7", "Y1 Number and place value"},
    {"SkillCompareQuestion", 1, "1.NBT.3 2.NBT.4", "Y2 Number and place value"},
    {"SkillFlatSolidQuestion", -1, "K.G.3 ~K.G.4 ~1.G.1", "Y1 Geometry: properties of shapes"},
    {"SkillSumsToTwentyQuestion", -1, "1.OA.3 1.OA.4 1.OA.6 K.NBT.1 ~1.OA.2 ~2.OA.2", "Y1 Addition and subtraction"},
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
