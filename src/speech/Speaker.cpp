#include "speech/Speaker.h"

#include <algorithm>
#include <map>

#include "audio/Audio.h"
#include "base/Log.h"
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

namespace {
constexpr const char* kDeviceVoiceKey = "device_voice";
}

bool g_deviceVoiceChosen() {
    const std::string choice = eng::Settings::instance().getString(kDeviceVoiceKey, "game");
    if (choice != "game" && choice != "device") {
        static bool logged = false;
        if (!logged) eng::logError("settings: " + std::string(kDeviceVoiceKey) + " is \"" + choice + "\"; the game's voice speaks");
        logged = true;
    }
    return choice == "device";
}

void g_chooseDeviceVoice(bool chosen) {
    eng::Settings::instance().setString(kDeviceVoiceKey, chosen ? "device" : "game");
    eng::Settings::instance().flush();
    eng::Audio::instance().stopSpeech();
}

std::string g_deviceVoiceLanguage(const std::string& code) {
    // The regions whose words the texts are written in; a code that names its own region
    // ("en_GB") keeps it.
    static const std::map<std::string, std::string> kTags = {{"en", "en-US"}, {"es", "es-ES"}, {"fr", "fr-FR"},
                                                             {"de", "de-DE"}, {"pt", "pt-BR"}, {"zh", "zh-CN"}};
    if (auto it = kTags.find(code); it != kTags.end()) return it->second;
    std::string tag = code;
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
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
}  // namespace

bool g_deviceVoiceOffered() {
    return eng::Audio::instance().deviceVoiceFor(g_deviceVoiceLanguage(rulesWithVoice().code())) !=
           eng::DeviceVoiceAnswer::None;
}

namespace {

void speak(const Utterance& utterance, bool afterCurrent) {
    if (g_speechHeld || utterance.empty()) return;
    const SpeechRules& rules = rulesWithVoice();
    // The captions and a screen reader show what is said even while the voice is off (a
    // screen reader's own voice would talk over the game's).
    const std::string said = g_spokenText(rules, utterance);
    const double seconds = g_spokenSeconds(rules, utterance);
    eng::announce(said, seconds);
    if (!g_voiceOn()) return;
    eng::Audio::instance().setSpeechTiming(g_slowVoice() ? eng::kSpeechTimingSlow : eng::kSpeechTimingNormal);
    if (g_deviceVoiceChosen()) {
        // A device voice's usual pace is a grown-up's: a little slower for a child.
        const eng::DeviceWords words{said, g_deviceVoiceLanguage(rules.code()), g_slowVoice() ? 0.7 : 0.9, seconds};
        eng::Audio::instance().speak(rules.clips(utterance), textOf(rules.words(utterance)), afterCurrent, &words);
        return;
    }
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
