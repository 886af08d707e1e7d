// English speech rules: numbers from pieces ("one hundred and seventy five"), signs as
// words, bracketed comparisons as questions ("is seven plus two bigger than, smaller
// than, or the same as five plus eight"), "8 + 13 = ?" as "what is eight plus thirteen".
#pragma once
#include "speech/SpeechRules.h"

class EnglishRules : public SpeechRules {
public:
    std::vector<std::string> words(const Utterance& utterance) const override;
    std::string clipFile(const std::string& word) const override;

    // 0 ... 999999 in pieces; larger or negative numbers are said digit by digit.
    static std::vector<std::string> numberWords(int n);
    static std::vector<std::string> expressionWords(const std::string& shown);
};
