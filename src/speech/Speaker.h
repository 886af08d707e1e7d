// Where the game speaks: questions, the chapter intro and countdown, and a word of
// encouragement after an answer and at the end. The voice switch on the title screen
// turns it off; it is kept in the settings store (key "Voice_On", on by default) and is
// independent of the sound switch, so a child who cannot read still hears the question
// with the music off.
#pragma once
#include <string>
#include <vector>

#include "speech/Utterance.h"

namespace eng {
class MenuItem;
}

bool g_voiceOn();
void g_setVoiceOn(bool on);  // stores and flushes the setting
// Where the switch is kept: each child's profile has its own key for it.
void g_setVoiceSwitchKey(const std::string& key);
// The slower voice a parent may choose for a child (key "Voice_Slow", off by default):
// longer silences between the words and at every pause.
bool g_slowVoice();
void g_setSlowVoiceKey(const std::string& key);

// Whose voice speaks: the game's own clips (the default) or the device's own voice,
// chosen for the whole device in the parents' corner (key "device_voice": "game" or
// "device"). The device's voice is handed the text of the very clips the game would play,
// and the clips stay the fallback wherever it has no voice for the language or fails.
bool g_deviceVoiceChosen();
void g_chooseDeviceVoice(bool chosen);  // stores and flushes the choice
// Whether the device may have a voice for the language the game speaks now (the corner
// offers the choice only then): it has one, or its voices are still being listed.
bool g_deviceVoiceOffered();
// The language tag the device's voice is asked for ("fr-FR"; Brazilian Portuguese "pt-BR").
std::string g_deviceVoiceLanguage(const std::string& code);

// While held, nothing is said: questions built offscreen (a printed worksheet) stay silent.
void g_holdSpeech(bool held);

// Says the utterance when the voice is on, replacing anything still being said.
void g_say(const Utterance& utterance);
void g_sayPhrase(const std::string& name);
// Says it once what is being said now has ended (the countdown after the chapter title).
void g_sayAfter(const Utterance& utterance);

// A button that says `said` when it is pressed and held (eng::Menu): a child who cannot
// read its label hears what it is; a tap still does what it did.
void g_sayWhenHeld(eng::MenuItem* item, const Utterance& said);
void g_sayPhraseWhenHeld(eng::MenuItem* item, const std::string& phrase);
// What a held back button says ("Back").
constexpr const char* kSaidBack = "say_back";
// The buttons of a result (the quiz's and the crossword's, in the same places), held.
struct ResultButtons {
    eng::MenuItem* again;
    eng::MenuItem* next;
    eng::MenuItem* home;
    eng::MenuItem* rate;
    eng::MenuItem* share;
};
void g_sayResultButtonsWhenHeld(const ResultButtons& buttons);

// A short cheer after a right answer, and a gentle word after a wrong one; they take
// turns through a few phrases (no random draws, so question generation is unchanged).
void g_sayRightAnswer();
void g_sayMistake();
// Back to the first phrase of each and the shared voice switch, as at launch.
void g_resetSpeechTurns();
// A crossword line just filled, said back: each line as the board shows it ("3 + 4 = 7"
// is "three plus four equals seven"), then a cheer when they all hold or a gentle word
// when one does not, from the same turns as the answers' ones.
void g_sayFilledLines(const std::vector<std::string>& shownLines, bool allHold);
// The result: "Great job! Three stars!" and the like (stars 0-3), after the cheer for the
// last answer; game over cuts off whatever is being said.
void g_sayResult(int stars);
void g_sayGameOver();
