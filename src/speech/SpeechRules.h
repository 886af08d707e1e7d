// How one language says an utterance: the clip names, in order, of the pieces and whole
// phrases that make it up. A pause is the name ",", which plays no clip. Each language
// has its own rules (English: EnglishRules.cpp) and its own clips in voice/<language>/.
#pragma once
#include <string>
#include <vector>

#include "speech/Utterance.h"

constexpr const char* kSpeechPause = ",";

class SpeechRules {
public:
    virtual ~SpeechRules() = default;
    virtual std::vector<std::string> words(const Utterance& utterance) const = 0;
    // The clip's asset name ("voice/en/seven.mp3").
    virtual std::string clipFile(const std::string& word) const = 0;
    // The clip files of an utterance, pauses left out.
    std::vector<std::string> clips(const Utterance& utterance) const;
};

// The rules of the language the game speaks (English for now).
const SpeechRules& g_speechRules();
