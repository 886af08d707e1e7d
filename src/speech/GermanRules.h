// German speech rules: the unit before the ten ("einundzwanzig"), "hundertfünf",
// "zweitausendfünfzehn" said in its pieces; "8 + 13 = ?" as "was ist acht plus dreizehn";
// clocks as "siebzehn Uhr", "null Uhr fünfzig".
#pragma once
#include "speech/SpeechRules.h"

class GermanRules : public SpeechRules {
public:
    GermanRules() : SpeechRules("de") {}

protected:
    Words wholeNumber(int n) const override;
    Words clockWords(int hours, int minutes) const override;
    Words countWords(int n, char gender, bool object) const override;
    const std::vector<std::pair<std::string, std::string>>& shownWords() const override;
};
