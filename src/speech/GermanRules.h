// German speech rules: every number up to a hundred one word ("einundzwanzig"), then
// "einhundert" "fünf", "zweitausend" "fünfzehn"; "8 + 13 = ?" as "was ist acht plus dreizehn";
// clocks as "siebzehn Uhr", "null Uhr fünfzig".
#pragma once
#include "speech/SpeechRules.h"

class GermanRules : public SpeechRules {
public:
    GermanRules() : SpeechRules("de") {}

protected:
    Words wholeNumber(int n, NumberForm form) const override;
    Words clockWords(int hours, int minutes) const override;
    const std::vector<std::pair<std::string, std::string>>& shownWords() const override;
    void joinClips(Words& words) const override;
};
