#include "speech/SpokenText.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "base/Log.h"
#include "resources/Assets.h"
#include "speech/SpeechRules.h"

namespace {
using Texts = std::map<std::string, std::string>;

std::map<std::string, Texts>& textsByLanguage() {
    static std::map<std::string, Texts> texts;
    return texts;
}

// A language's clip texts, read once; a missing or damaged file leaves the clip names to
// stand for their texts.
const Texts& textsOf(const SpeechRules& rules) {
    auto [it, isNew] = textsByLanguage().try_emplace(rules.code());
    if (!isNew) return it->second;
    std::string file = "voice/" + rules.code() + "/texts.txt";
    std::optional<std::string> content = eng::Assets::readText(file);
    if (!content) {
        eng::logError("speech: no " + file + ": captions show the clip names");
        return it->second;
    }
    std::istringstream in(*content);
    int bad = 0;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t tab = line.find('\t');
        if (tab == 0 || tab == std::string::npos || tab + 1 == line.size()) {
            bad += !line.empty();
            continue;
        }
        it->second[line.substr(0, tab)] = line.substr(tab + 1);
    }
    if (bad) eng::logError("speech: " + file + ": " + std::to_string(bad) + " lines without a clip and its text skipped");
    return it->second;
}

// A clip with no text said as its name reads ("divided_by" as "divided by"), logged once.
std::string textOfClip(const SpeechRules& rules, const std::string& clip) {
    const Texts& texts = textsOf(rules);
    if (auto it = texts.find(clip); it != texts.end()) return it->second;
    static std::set<std::string> logged;
    if (logged.insert(rules.code() + "/" + clip).second)
        eng::logError("speech: no text for the clip " + rules.code() + "/" + clip);
    std::string name = clip;
    for (char& c : name)
        if (c == '_') c = ' ';
    return name;
}

bool endsSentence(const std::string& text) {
    if (text.empty()) return false;
    static const char* const kEnds[] = {".", "?", "!", ",", ":", "\xE3\x80\x82", "\xEF\xBC\x9F", "\xEF\xBC\x81", "\xEF\xBC\x8C"};
    for (const char* end : kEnds) {
        std::string e(end);
        if (text.size() >= e.size() && text.compare(text.size() - e.size(), e.size(), e) == 0) return true;
    }
    return false;
}
}  // namespace

std::string g_spokenText(const SpeechRules& rules, const Utterance& utterance) {
    // Chinese writes no spaces between words; the other languages one between each.
    const bool spaced = rules.code() != "zh";
    std::string text;
    bool paused = false;
    for (const std::string& word : rules.words(utterance)) {
        if (word == kSpeechPause) {
            paused = true;
            continue;
        }
        // A pause reads as a comma, unless the piece before it already ends a sentence or
        // the next one joins the two sides ("between twenty-one and forty" is written
        // without one, though the voice holds a moment before "and").
        if (paused && !text.empty() && !endsSentence(text) && word != "and") text += spaced ? "," : "\xEF\xBC\x8C";
        paused = false;
        std::string piece = textOfClip(rules, word);
        if (piece.empty()) continue;
        if (spaced && !text.empty()) text += ' ';
        text += piece;
    }
    return text;
}

double g_spokenSeconds(const SpeechRules& rules, const Utterance& utterance) {
    constexpr double kBytesPerSecond = 24000 / 8.0;
    constexpr double kGapSeconds = 0.12;  // between two clips, as the backends play them
    static std::map<std::string, size_t> sizes;
    double seconds = 0;
    int clips = 0;
    for (const std::string& file : rules.clips(utterance)) {
        auto it = sizes.find(file);
        if (it == sizes.end()) it = sizes.emplace(file, eng::Assets::readText(file).value_or("").size()).first;
        seconds += double(it->second) / kBytesPerSecond;
        ++clips;
    }
    return seconds + kGapSeconds * std::max(0, clips - 1);
}

void g_forgetSpokenTexts() { textsByLanguage().clear(); }
