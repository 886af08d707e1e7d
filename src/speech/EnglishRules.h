// English speech rules: numbers in whole words ("one hundred" "and" "seventy-five"), signs as
// words, bracketed comparisons as questions ("is seven plus two bigger than, smaller
// than, or the same as five plus eight"), "8 + 13 = ?" as "what is eight plus thirteen".
#pragma once
#include "speech/SpeechRules.h"

class EnglishRules : public SpeechRules {
public:
    EnglishRules() : SpeechRules("en") {}
    Words yearWords(int year) const override;

protected:
    Words wholeNumber(int n, NumberForm form) const override;
    Words clockWords(int hours, int minutes) const override;
    std::string moneyClip(const std::string& name) const override;
    const std::vector<std::pair<std::string, std::string>>& shownWords() const override;
};
