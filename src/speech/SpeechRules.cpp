#include "speech/SpeechRules.h"

#include "speech/EnglishRules.h"

std::vector<std::string> SpeechRules::clips(const Utterance& utterance) const {
    std::vector<std::string> files;
    for (const std::string& w : words(utterance))
        if (w != kSpeechPause) files.push_back(clipFile(w));
    return files;
}

const SpeechRules& g_speechRules() {
    static const EnglishRules english;
    return english;
}
