#include "app/GameState.h"

#include "app/AppDelegate.h"
#include "data/AnswerHistory.h"
#include "data/LanguageChoice.h"
#include "data/Profiles.h"
#include "data/UserData.h"
#include "parents/ParentalGateLayer.h"
#include "quiz/QuizScreen.h"
#include "speech/Speaker.h"

GameState& GameState::instance() {
    static GameState state;
    return state;
}

void GameState::reset() {
    g_closeAnswerHistory();
    g_userData = UserData{};
    g_forgetProfiles();
    g_forgetLanguage();
    g_resetSpeechTurns();
    ParentalGateLayer::endRest();
    QuizScreen::resetAdPacing();
    g_startScene = nullptr;
}

void resetGameState() { GameState::instance().reset(); }
