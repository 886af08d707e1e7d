// What every chapter holds: one table of rows (question class, how many, which argument)
// for both grades, and a registry through which each question class makes itself known
// by name. A class registers once, in its own source file, under its own name:
//
//   REGISTER_QUESTION_CLASS(CountQuestion);              // made as CountQuestion(chapter)
//   REGISTER_QUESTION_CLASS(PairRuleQuestion, 0, 1, 2, 3);    // (chapter, argument); the gallery
//                                                         // shows arguments 0 to 3
//
// A chapter whose classes are not all registered yet cannot be played; the chapter list
// asks g_chapterIsPlayable first.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "quiz/Question.h"

class Chapter;

using QuestionFactory = std::function<std::unique_ptr<Question>(Chapter* chapter, int argument)>;

void registerQuestionClass(const std::string& className, QuestionFactory factory);
bool isQuestionClassRegistered(const std::string& className);
// The factory registered under a name (empty when none); tests swap and restore them.
QuestionFactory findQuestionFactory(const std::string& className);
void unregisterQuestionClass(const std::string& className);
std::vector<std::string> registeredQuestionClasses();  // sorted by name

// The arguments the gallery (tamu --gallery) shows a class with. Without a list of its
// own a class is shown with every argument the curriculum can give it.
void registerGalleryArguments(const std::string& className, std::vector<int> arguments);
std::vector<int> galleryArguments(const std::string& className);

struct QuestionRegistrar {
    QuestionRegistrar(const char* className, QuestionFactory factory, std::vector<int> galleryArgs = {}) {
        registerQuestionClass(className, std::move(factory));
        if (!galleryArgs.empty()) registerGalleryArguments(className, std::move(galleryArgs));
    }
};

// A question of class T for a chapter row: built with the row's argument when T takes one.
template <class T>
std::unique_ptr<Question> makeQuestion(Chapter* chapter, int argument) {
    if constexpr (std::is_constructible_v<T, Chapter*, int>) return std::make_unique<T>(chapter, argument);
    else return std::make_unique<T>(chapter);
}

// Registers class `Class` under its own name; any further arguments are its gallery list.
#define REGISTER_QUESTION_CLASS(Class, ...) \
    const QuestionRegistrar kRegistered##Class(#Class, &makeQuestion<Class>, {__VA_ARGS__})
// The same for a class the curriculum and the answer history know under another name
// (the name it had when answers were first kept): REGISTER_QUESTION_CLASS_AS("Old", New).
#define REGISTER_QUESTION_CLASS_AS(name, Class, ...) \
    const QuestionRegistrar kRegistered##Class(name, &makeQuestion<Class>, {__VA_ARGS__})

constexpr int kQuestionsPerChapter = 10;

// How a row's constructor argument is drawn.
enum class ArgumentKind {
    None,          // the class takes no argument (0 is passed)
    Constant,      // `value`
    Random,        // lrand48() % value, for each question
    RandomBool,    // 1 when lrand48() is even
    Distinct,      // g_distinctRandomNumbers(value, count, ...) drawn before the row, + offset
    LoopPosition,  // 0 for the row's first question, 1 for the second ...
};

struct CurriculumRow {
    int grade;
    int chapter;
    const char* className;
    int count;
    ArgumentKind kind;
    int value = 0;
    int offset = 0;
};

// The grade whose chapters first use a class (its pictures are in that grade's sheet); 0
// for a class the curriculum does not name.
int g_firstGradeOf(const std::string& className);

// The rows of one chapter in play order (empty for a grade or chapter that does not exist).
std::vector<CurriculumRow> g_curriculumRows(int grade, int chapter);

// Makes the chapter's questions, drawing the arguments in row order. A class that is not
// registered is logged and its row left out.
std::vector<std::unique_ptr<Question>> g_buildChapterQuestions(Chapter* chapter, int grade, int chapterNumber);

// A practice round of `grade`: kQuestionsPerChapter questions of the classes `kinds` in
// turn, each made as the grade's last chapter row naming its class makes it (its argument
// drawn the same way). Kinds the grade never asks, or that are not registered, are left out.
std::vector<std::unique_ptr<Question>> g_buildPracticeQuestions(Chapter* chapter, int grade,
                                                                const std::vector<std::string>& kinds);

// True when every class the chapter names is registered.
bool g_chapterIsPlayable(int grade, int chapter);
// The classes a chapter names that are not registered (for the log line).
std::vector<std::string> g_missingQuestionClasses(int grade, int chapter);
