#include "quiz/Curriculum.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "base/Log.h"
#include "common/Random.h"

namespace {

using K = ArgumentKind;

// The whole curriculum, in play order within each chapter. Chapters 6, 12, 18 and 24 of
// every section review the chapters before them, two questions of each.
constexpr CurriculumRow kCurriculum[] = {
    // Grade 1
    {1, 1, "CountQuestion", 10, K::None},
    {1, 2, "AddSubQuestion", 10, K::Random, 2},
    {1, 3, "SelectQuestion", 10, K::Distinct, 10, 1},
    {1, 4, "BigSmallNumQuestion", 10, K::RandomBool},
    {1, 5, "SequenceQuestion", 10, K::Random, 2},
    {1, 6, "CountQuestion", 2, K::None},
    {1, 6, "AddSubQuestion", 2, K::Random, 2},
    {1, 6, "SelectQuestion", 2, K::Distinct, 10, 1},
    {1, 6, "BigSmallNumQuestion", 1, K::Constant, 1},
    {1, 6, "BigSmallNumQuestion", 1, K::Constant, 0},
    {1, 6, "SequenceQuestion", 2, K::Random, 2},
    {1, 7, "FruitSequenceQuestion", 10, K::Distinct, 10},
    {1, 8, "GraphAddSubeQuestion", 10, K::Random, 3},
    {1, 9, "CompareQuestion", 10, K::Random, 2},
    {1, 10, "PatternChartQuestion", 10, K::Distinct, 10},
    {1, 11, "EstimateQuestion", 10, K::Random, 2},
    {1, 12, "FruitSequenceQuestion", 2, K::Distinct, 10},
    {1, 12, "GraphAddSubeQuestion", 2, K::Random, 3},
    {1, 12, "CompareQuestion", 2, K::LoopPosition},
    {1, 12, "PatternChartQuestion", 2, K::Distinct, 10},
    {1, 12, "EstimateQuestion", 2, K::LoopPosition},
    {1, 13, "PatternFruitQuestion", 10, K::Distinct, 10},
    {1, 14, "EquationQuestion", 10, K::Random, 2},
    {1, 15, "CountCubeQuestion", 10, K::Distinct, 12, 1},
    {1, 16, "LawQuestion", 10, K::Random, 2},
    {1, 17, "BlockAddSubQuestion", 10, K::Constant, 0},
    {1, 18, "PatternFruitQuestion", 2, K::Distinct, 10},
    {1, 18, "EquationQuestion", 2, K::LoopPosition},
    {1, 18, "CountCubeQuestion", 2, K::Distinct, 12, 1},
    {1, 18, "LawQuestion", 2, K::LoopPosition},
    {1, 18, "BlockAddSubQuestion", 2, K::Constant, 0},
    {1, 19, "SmallBigQuestion", 10, K::Random, 2},
    {1, 20, "NumberBallQuestion", 10, K::None},
    {1, 21, "BlockAddSubQuestion", 10, K::Constant, 1},
    {1, 22, "TwoEquationQuestion", 10, K::None},
    {1, 23, "FruitAlgebraQuestion", 10, K::None},
    {1, 24, "SmallBigQuestion", 2, K::LoopPosition},
    {1, 24, "NumberBallQuestion", 2, K::None},
    {1, 24, "BlockAddSubQuestion", 2, K::Constant, 1},
    {1, 24, "TwoEquationQuestion", 2, K::None},
    {1, 24, "FruitAlgebraQuestion", 2, K::None},
    {1, 25, "FruitEquQuestion", 10, K::None},
    {1, 26, "TimeQuestion", 10, K::None},
    {1, 27, "LongAddSubQuestion", 10, K::Distinct, 20},
    // Grade 2
    {2, 1, "NumberofSweetQuestion", 10, K::Distinct, 20},
    {2, 2, "MuldivQuestion", 10, K::Constant, 0},
    {2, 3, "CompareMultDivQuestion", 10, K::Random, 2},
    {2, 4, "LongLineQuestion", 10, K::Distinct, 20},
    {2, 5, "MuldivQuestion", 10, K::Constant, 1},
    {2, 6, "NumberofSweetQuestion", 2, K::Distinct, 10},
    {2, 6, "MuldivQuestion", 2, K::Constant, 0},
    {2, 6, "CompareMultDivQuestion", 2, K::Random, 2},
    {2, 6, "LongLineQuestion", 2, K::Distinct, 20},
    {2, 6, "MuldivQuestion", 2, K::Constant, 1},
    {2, 7, "WhoWeightQuestion", 10, K::Distinct, 12},
    {2, 8, "SequenceMultDivQuestion", 10, K::Random, 2},
    {2, 9, "PeriQuestion", 10, K::Random, 4},
    {2, 10, "ModQuestion", 10, K::None},
    {2, 11, "WhatDayQuestion", 10, K::Distinct, 50, 5},
    {2, 12, "WhoWeightQuestion", 2, K::Distinct, 10},
    {2, 12, "SequenceMultDivQuestion", 2, K::LoopPosition},
    {2, 12, "PeriQuestion", 2, K::Random, 4},
    {2, 12, "ModQuestion", 2, K::None},
    {2, 12, "WhatDayQuestion", 2, K::Distinct, 50, 5},
    {2, 13, "SeqWhichBigQuestion", 10, K::None},
    {2, 14, "GraphMultDivQuestion", 10, K::Random, 2},
    {2, 15, "WhichIsMultQuestion", 10, K::None},
    {2, 16, "AreaQuestion", 10, K::Random, 4},
    {2, 17, "BuySugerQuestion", 10, K::None},
    {2, 18, "SeqWhichBigQuestion", 2, K::None},
    {2, 18, "GraphMultDivQuestion", 2, K::LoopPosition},
    {2, 18, "WhichIsMultQuestion", 2, K::None},
    {2, 18, "AreaQuestion", 2, K::Random, 4},
    {2, 18, "BuySugerQuestion", 2, K::None},
    {2, 19, "EquationYesNoQuestion", 10, K::None},
    {2, 20, "TwoEquationMulDivQuestion", 10, K::None},
    {2, 21, "SugerDaiQuestion", 10, K::None},
    {2, 22, "WhatYearQuestion", 10, K::Distinct, 10, 12},
    {2, 23, "ThreeViewQuestion", 10, K::Distinct, 12},
    {2, 24, "EquationYesNoQuestion", 2, K::None},
    {2, 24, "TwoEquationMulDivQuestion", 2, K::None},
    {2, 24, "SugerDaiQuestion", 2, K::None},
    {2, 24, "WhatYearQuestion", 2, K::Distinct, 10, 12},
    {2, 24, "ThreeViewQuestion", 2, K::Distinct, 12},
    {2, 25, "AddSubMulDivQuestion", 10, K::None},
    {2, 26, "BigSeqQuestion", 10, K::Distinct, 13},
    {2, 27, "NumberTriangleQuestion", 10, K::Distinct, 12},
    // Skills (grade 3): one skill a chapter, in the order a child meets them at school
    // (kindergarten, then grade 1, then grade 2), each after the skills it needs, easier
    // form first, reviews as in the grades. Each class's argument picks its form (a
    // constant row argument):
    //   SkillMakeTenQuestion     0 adding, taking away and partners within 10, 1 partners
    //                            that make ten, 2 the same within 5
    //   SkillPlaceValueQuestion  0 tens and ones, 1 hundreds and expanded form,
    //                            2 ten or a hundred more and less, 3 adding and taking
    //                            away tens and ones with blocks, 4 ten more and less to 100
    //   SkillOddEvenQuestion     0 odd or even, 1 arrays (rows of equal columns)
    //   SkillClockQuestion       0 o'clock and half past, 1 five-minute steps
    //   SkillMoneyQuestion       0 counting coins to a price, 1 making change
    //   SkillShapeQuestion       0 shapes by their sides and corners, 1 halves, thirds, quarters
    //   SkillStoryQuestion       0 the result unknown, 1 the change, the start or a comparison unknown
    //   SkillLengthQuestion      0 measuring with a ruler, 1 lengths on the number line
    //   SkillGraphQuestion       0 picture graphs, 1 bar graphs
    //   SkillCompareQuestion     0 more, fewer or the same (up to 10), 1 <, = and > (to 999)
    //   SkillFlatSolidQuestion   (no argument) flat or solid shapes
    //   SkillCountQuestion       0 counting on by ones and by tens to 100, 1 within 1000 by
    //                            ones, fives, tens and hundreds
    //   SkillSumsToTwentyQuestion  -1 strategies for sums and differences within 20, the form
    //                              drawn (0 ... 5 name one, for the gallery)
    // The section had another order once; SkillsChapterOrder.h maps stored progress.
    // Kindergarten
    {3, 1, "SkillCountQuestion", 10, K::Constant, 0},
    {3, 2, "SkillCompareQuestion", 10, K::Constant, 0},
    {3, 3, "SkillMakeTenQuestion", 4, K::Constant, 2},
    {3, 3, "SkillMakeTenQuestion", 6, K::Constant, 0},
    {3, 4, "SkillMakeTenQuestion", 10, K::Constant, 1},
    {3, 5, "SkillStoryQuestion", 10, K::Constant, 0},
    {3, 6, "SkillCountQuestion", 2, K::Constant, 0},
    {3, 6, "SkillCompareQuestion", 2, K::Constant, 0},
    {3, 6, "SkillMakeTenQuestion", 2, K::Constant, 0},
    {3, 6, "SkillMakeTenQuestion", 2, K::Constant, 1},
    {3, 6, "SkillStoryQuestion", 2, K::Constant, 0},
    // Grade 1
    {3, 7, "SkillPlaceValueQuestion", 10, K::Constant, 0},
    {3, 8, "SkillSumsToTwentyQuestion", 10, K::Constant, -1},
    {3, 9, "SkillShapeQuestion", 7, K::Constant, 0},
    {3, 9, "SkillFlatSolidQuestion", 3, K::None},
    {3, 10, "SkillClockQuestion", 10, K::Constant, 0},
    {3, 11, "SkillLengthQuestion", 10, K::Constant, 0},
    {3, 12, "SkillPlaceValueQuestion", 2, K::Constant, 0},
    {3, 12, "SkillSumsToTwentyQuestion", 2, K::Constant, -1},
    {3, 12, "SkillShapeQuestion", 2, K::Constant, 0},
    {3, 12, "SkillClockQuestion", 2, K::Constant, 0},
    {3, 12, "SkillLengthQuestion", 2, K::Constant, 0},
    {3, 13, "SkillGraphQuestion", 10, K::Constant, 0},
    {3, 14, "SkillStoryQuestion", 10, K::Constant, 1},
    {3, 15, "SkillShapeQuestion", 10, K::Constant, 1},
    {3, 16, "SkillPlaceValueQuestion", 5, K::Constant, 4},
    {3, 16, "SkillPlaceValueQuestion", 5, K::Constant, 3},
    // Grade 2
    {3, 17, "SkillPlaceValueQuestion", 4, K::Constant, 1},
    {3, 17, "SkillPlaceValueQuestion", 2, K::Constant, 2},
    {3, 17, "SkillCountQuestion", 4, K::Constant, 1},
    {3, 18, "SkillGraphQuestion", 2, K::Constant, 0},
    {3, 18, "SkillStoryQuestion", 2, K::Constant, 1},
    {3, 18, "SkillShapeQuestion", 2, K::Constant, 1},
    {3, 18, "SkillPlaceValueQuestion", 2, K::Constant, 4},
    {3, 18, "SkillPlaceValueQuestion", 2, K::Constant, 1},
    {3, 19, "SkillCompareQuestion", 10, K::Constant, 1},
    {3, 20, "SkillOddEvenQuestion", 10, K::Constant, 0},
    {3, 21, "SkillOddEvenQuestion", 10, K::Constant, 1},
    {3, 22, "SkillClockQuestion", 10, K::Constant, 1},
    {3, 23, "SkillMoneyQuestion", 10, K::Constant, 0},
    {3, 24, "SkillCompareQuestion", 2, K::Constant, 1},
    {3, 24, "SkillOddEvenQuestion", 2, K::Constant, 0},
    {3, 24, "SkillOddEvenQuestion", 2, K::Constant, 1},
    {3, 24, "SkillClockQuestion", 2, K::Constant, 1},
    {3, 24, "SkillMoneyQuestion", 2, K::Constant, 0},
    {3, 25, "SkillMoneyQuestion", 10, K::Constant, 1},
    {3, 26, "SkillLengthQuestion", 10, K::Constant, 1},
    {3, 27, "SkillGraphQuestion", 10, K::Constant, 1},
};

// Function-local so that registrars in other files may run before anything here.
std::map<std::string, QuestionFactory>& registry() {
    // Created on the first call and shared by every later one, so a registrar that runs during
    // static initialisation finds a finished map.
    static std::map<std::string, QuestionFactory> factories;
    return factories;
}

std::map<std::string, std::vector<int>>& galleryLists() {
    // Function-local for the same reason as the registry: a registrar may store its list during
    // static initialisation. The map is separate from the factories, so taking a class out of the
    // registry leaves its gallery list in place.
    static std::map<std::string, std::vector<int>> lists;
    return lists;
}

// The arguments of one row, drawn in the order the row's questions are made.
std::vector<int> drawArguments(const CurriculumRow& row) {
    std::vector<int> args(row.count, 0);
    switch (row.kind) {
        case K::None: break;
        case K::Constant: std::fill(args.begin(), args.end(), row.value); break;
        case K::Random:
            for (int& a : args) a = static_cast<int>(lrand48() % row.value);
            break;
        case K::RandomBool:
            for (int& a : args) a = lrand48() % 2 == 0 ? 1 : 0;
            break;
        case K::Distinct:
            g_distinctRandomNumbers(row.value, row.count, args.data());
            for (int& a : args) a += row.offset;
            break;
        case K::LoopPosition:
            for (int i = 0; i < row.count; ++i) args[i] = i;
            break;
    }
    return args;
}

}  // namespace

// An empty factory is refused because calling an empty std::function throws, and the builders call
// what they find without testing it. This also means that the empty result of findQuestionFactory
// cannot be put back through here; to restore a class that was absent, unregister it.
void registerQuestionClass(const std::string& className, QuestionFactory factory) {
    if (!factory) {
        eng::logWarning("question class " + className + " was registered without a factory");
        return;
    }
    // A second registration under the same name replaces the first, which is what lets a factory
    // be swapped.
    registry()[className] = std::move(factory);
}

bool isQuestionClassRegistered(const std::string& className) { return registry().count(className) > 0; }

// The caller gets a copy, which stays usable after the entry is replaced or erased.
QuestionFactory findQuestionFactory(const std::string& className) {
    auto found = registry().find(className);
    return found == registry().end() ? QuestionFactory() : found->second;
}

// Erasing a name that is not there does nothing. Chapters that name the class stop being playable
// until it is registered again.
void unregisterQuestionClass(const std::string& className) { registry().erase(className); }

std::vector<std::string> registeredQuestionClasses() {
    std::vector<std::string> names;
    // std::map iterates in key order, so the names come out sorted without a separate sort.
    for (auto& [name, factory] : registry()) names.push_back(name);
    return names;
}

void registerGalleryArguments(const std::string& className, std::vector<int> arguments) {
    galleryLists()[className] = std::move(arguments);
}

// A registered list is returned as it was given, in its own order. Only without one are the
// arguments collected from the table, and then they must cover whatever drawArguments can produce
// for the class.
std::vector<int> galleryArguments(const std::string& className) {
    if (auto found = galleryLists().find(className); found != galleryLists().end()) return found->second;
    // The set drops repeats and sorts: MuldivQuestion has rows with the constants 0, 1, 0 and 1,
    // which leave just 0 and 1.
    std::set<int> values;
    for (const CurriculumRow& row : kCurriculum) {
        // A std::string is compared with a C string here, so the text decides and not the pointer.
        if (className != row.className) continue;
        switch (row.kind) {
            // The same 0 that drawArguments passes for such a row.
            case K::None: values.insert(0); break;
            case K::Constant: values.insert(row.value); break;
            case K::RandomBool: values.insert({0, 1}); break;
            case K::Random:
            case K::Distinct:
                // Lists the whole range a draw could come from, not one draw: value 12 with offset
                // 1 gives 1 to 12. The Random rows in the table have offset 0, so for them the sum
                // is just v.
                for (int v = 0; v < row.value; ++v) values.insert(v + row.offset);
                break;
            case K::LoopPosition:
                // The positions depend on the row's count: two questions give 0 and 1.
                for (int v = 0; v < row.count; ++v) values.insert(v);
                break;
        }
    }
    // A class the table does not name, and that has no list of its own, ends up with an empty
    // result.
    return {values.begin(), values.end()};
}

// The first match is the lowest grade only because the table is sorted by grade, so new rows have
// to keep that order.
int g_firstGradeOf(const std::string& className) {
    for (const CurriculumRow& row : kCurriculum)
        if (className == row.className) return row.grade;
    return 0;
}

// The rows are copies, so a caller may change them without touching the table, and their className
// pointers stay valid because they point to string literals. Grade 3, chapter 3 gives two rows:
// four questions with argument 2, then six with argument 0.
std::vector<CurriculumRow> g_curriculumRows(int grade, int chapter) {
    std::vector<CurriculumRow> rows;
    for (const CurriculumRow& row : kCurriculum)
        if (row.grade == grade && row.chapter == chapter) rows.push_back(row);
    return rows;
}

std::vector<std::unique_ptr<Question>> g_buildChapterQuestions(Chapter* chapter, int grade, int chapterNumber) {
    std::vector<std::unique_ptr<Question>> questions;
    for (const CurriculumRow& row : g_curriculumRows(grade, chapterNumber)) {
        // Drawn before the class is looked up, so a row that is then left out has still used up
        // its own random numbers.
        std::vector<int> args = drawArguments(row);
        // find is used and not operator[], which would insert an empty factory for an unknown name
        // and so make isQuestionClassRegistered answer true for it.
        auto found = registry().find(row.className);
        if (found == registry().end()) {
            eng::logWarning(std::string("the questions of ") + row.className + " are not there yet (grade " +
                            std::to_string(grade) + ", chapter " + std::to_string(chapterNumber) + ")");
            // Only this row is lost; the rows after it are still built, which gives a chapter with
            // fewer questions.
            continue;
        }
        for (int arg : args)
            if (auto q = found->second(chapter, arg)) {
                // The question is labelled with its class name as the table spells it, the same
                // form of name that practice rounds take in kinds.
                q->kind = row.className;
                questions.push_back(std::move(q));
            }
    }
    return questions;
}

// Works in two steps: first one table row is chosen for each kind, then the round is dealt from
// those rows in turn. The order of kinds is therefore the order of play, and a kind listed twice
// gets two places in each turn.
std::vector<std::unique_ptr<Question>> g_buildPracticeQuestions(Chapter* chapter, int grade,
                                                                const std::vector<std::string>& kinds) {
    // The grade's last row of each kind: the hardest form the child has met.
    std::vector<CurriculumRow> rows;
    for (const std::string& kind : kinds) {
        // The scan does not stop at a match, so the last one wins. For SkillPlaceValueQuestion in
        // grade 3 that is the chapter 27 row with argument 3, not the chapter 5 row with argument
        // 0. The pointer goes into the static table and so outlives the loop.
        const CurriculumRow* last = nullptr;
        for (const CurriculumRow& row : kCurriculum)
            if (row.grade == grade && kind == row.className) last = &row;
        if (last && isQuestionClassRegistered(kind)) rows.push_back(*last);
    }
    std::vector<std::unique_ptr<Question>> questions;
    // Without this the remainder below would divide by zero when no kind is left.
    if (rows.empty()) return questions;
    for (int i = 0; i < kQuestionsPerChapter; ++i) {
        // With three rows the ten questions take rows 0, 1, 2, 0 and so on up to 0 again, so the
        // first kind gets four questions and the others three each. The row is copied so that
        // changing its count leaves the original alone.
        CurriculumRow one = rows[static_cast<size_t>(i) % rows.size()];
        // One question needs one argument, and a count of at least 1 is what makes element 0 below
        // exist. As each question draws separately, a Distinct row may repeat an argument within
        // the round.
        one.count = 1;
        // operator[] adds no entry here, because only registered kinds were let into rows. A
        // factory that returns null leaves the round one question short.
        if (auto q = registry()[one.className](chapter, drawArguments(one)[0])) {
            q->kind = one.className;
            questions.push_back(std::move(q));
        }
    }
    return questions;
}

// Each class is listed once, in the order the chapter first names it, even when several rows use
// it. The lists are so short that a linear search for repeats is enough.
std::vector<std::string> g_missingQuestionClasses(int grade, int chapter) {
    std::vector<std::string> missing;
    for (const CurriculumRow& row : g_curriculumRows(grade, chapter))
        if (!isQuestionClassRegistered(row.className) &&
            std::find(missing.begin(), missing.end(), row.className) == missing.end())
            missing.push_back(row.className);
    return missing;
}

bool g_chapterIsPlayable(int grade, int chapter) {
    // The test for rows is needed because a chapter that does not exist has no missing classes
    // either: grade 1, chapter 28 would otherwise count as playable.
    return !g_curriculumRows(grade, chapter).empty() && g_missingQuestionClasses(grade, chapter).empty();
}
