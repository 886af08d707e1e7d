// One chapter of the quiz: its ten questions in play order, the one on screen, the
// intro before play and the question counter.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "quiz/Question.h"

class QuizScreen;

class Chapter {
public:
    explicit Chapter(QuizScreen* gameLayer);
    ~Chapter();

    // Fills the chapter from the curriculum (see Curriculum.h) and sets currentIndex to 0.
    void fillFromCurriculum(int grade, int chapter);
    // Fills a practice round of the grade from the classes `kinds` (see PracticeRound.h).
    void createPractice(int grade, const std::vector<std::string>& kinds);

    void run();    // the intro and the countdown
    void start();  // play begins: the first question, the clock
    void nextQuestion();
    void updateScore();
    void showResult();

    Question* currentQuestion() const;

    // True when no other question of the chapter drew `key` (its class and draw key), and
    // then `question` holds it. A question shown again keeps its own key. A question
    // whose class gives no key (ending in " "), or one the chapter does not hold, is
    // always new.
    bool claimDraw(const Question* question, const std::string& key);

    QuizScreen* gameLayer;  // not owned
    std::vector<std::unique_ptr<Question>> questions;
    int currentIndex = 0;

private:
    // Each question learns its place (Question::placeInChapter); the first is current.
    void numberPlaces();
    std::map<std::string, const Question*> drawnBy_;
};
