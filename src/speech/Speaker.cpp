#include "speech/Speaker.h"

#include <algorithm>

#include "audio/Audio.h"
#include "resources/Assets.h"
#include "speech/SpeechRules.h"
#include "speech/SpokenText.h"
#include "ui/AccessibleScreen.h"
#include "storage/Settings.h"
#include "ui/Menu.h"

namespace {
// The key of the voice switch: the playing child's own (see g_setVoiceSwitchKey).
std::string& voiceKey() {
    static std::string key = "Voice_On";
    return key;
}
std::string& slowKey() {
    static std::string key = "Voice_Slow";
    return key;
}
constexpr int kRightPhrases = 4;
constexpr int kMistakePhrases = 2;
int g_rightTurn = 0;
int g_mistakeTurn = 0;

std::string textOf(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += (text.empty() || w == kSpeechPause ? "" : " ") + w;
    return text;
}
}  // namespace

bool g_voiceOn() { return eng::Settings::instance().getBool(voiceKey(), true); }

void g_setVoiceSwitchKey(const std::string& key) { voiceKey() = key; }

void g_resetSpeechTurns() {
    g_rightTurn = 0;
    g_mistakeTurn = 0;
    voiceKey() = "Voice_On";
    slowKey() = "Voice_Slow";
}

bool g_slowVoice() { return eng::Settings::instance().getBool(slowKey(), false); }

void g_setSlowVoiceKey(const std::string& key) { slowKey() = key; }

void g_setVoiceOn(bool on) {
    eng::Settings::instance().setBool(voiceKey(), on);
    eng::Settings::instance().flush();
    if (!on) eng::Audio::instance().stopSpeech();
}

namespace {
// The rules of the language chosen, or English's while that language's voice is not there
// (in the browser, before its voice has been downloaded).
const SpeechRules& rulesWithVoice() {
    const SpeechRules& chosen = g_speechRules();
    if (chosen.code() == "en" || eng::Assets::exists(chosen.clipFile("say_right_1"))) return chosen;
    return g_speechRulesFor("en");
}

bool g_speechHeld = false;

void speak(const Utterance& utterance, bool afterCurrent) {
    if (g_speechHeld || utterance.empty()) return;
    const SpeechRules& rules = rulesWithVoice();
    // The captions and a screen reader show what is said even while the voice is off (a
    // screen reader's own voice would talk over the game's).
    eng::announce(g_spokenText(rules, utterance), g_spokenSeconds(rules, utterance));
    if (!g_voiceOn()) return;
    eng::Audio::instance().setSpeechTiming(g_slowVoice() ? eng::kSpeechTimingSlow : eng::kSpeechTimingNormal);
    eng::Audio::instance().speak(rules.clips(utterance), textOf(rules.words(utterance)), afterCurrent);
}
}  // namespace

void g_holdSpeech(bool held) { g_speechHeld = held; }

void g_say(const Utterance& utterance) { speak(utterance, false); }

void g_sayAfter(const Utterance& utterance) { speak(utterance, true); }

void g_sayPhrase(const std::string& name) { g_say(Utterance().phrase(name)); }

void g_sayWhenHeld(eng::MenuItem* item, const Utterance& said) {
    item->setHoldCallback([said](eng::MenuItem*) { g_say(said); });
}

void g_sayPhraseWhenHeld(eng::MenuItem* item, const std::string& phrase) {
    g_sayWhenHeld(item, Utterance().phrase(phrase));
}

void g_sayResultButtonsWhenHeld(const ResultButtons& buttons) {
    g_sayPhraseWhenHeld(buttons.again, "word_again");
    g_sayPhraseWhenHeld(buttons.next, "word_next");
    g_sayPhraseWhenHeld(buttons.home, kSaidBack);
    g_sayPhraseWhenHeld(buttons.rate, "word_rate");
    g_sayPhraseWhenHeld(buttons.share, "say_share");
}

namespace {
std::string nextCheer() {
    std::string name = "say_right_" + std::to_string(1 + g_rightTurn);
    g_rightTurn = (g_rightTurn + 1) % kRightPhrases;
    return name;
}

std::string nextGentleWord() {
    std::string name = "say_wrong_" + std::to_string(1 + g_mistakeTurn);
    g_mistakeTurn = (g_mistakeTurn + 1) % kMistakePhrases;
    return name;
}
}  // namespace

void g_sayRightAnswer() { g_sayPhrase(nextCheer()); }

void g_sayMistake() { g_sayPhrase(nextGentleWord()); }

void g_sayFilledLines(const std::vector<std::string>& shownLines, bool allHold) {
    if (shownLines.empty()) return;
    Utterance said;
    for (const std::string& line : shownLines) said.expression(line).pause();
    said.phrase(allHold ? nextCheer() : nextGentleWord());
    g_say(said);
}

void g_sayResult(int stars) { g_sayAfter(Utterance().phrase("say_result_" + std::to_string(std::clamp(stars, 0, 3)))); }

void g_sayGameOver() { g_sayPhrase("say_game_over"); }
