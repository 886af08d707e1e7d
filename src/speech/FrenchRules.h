// French speech rules (France): "vingt et un", "soixante-dix", "soixante et onze",
// "quatre-vingts" but "quatre-vingt-un", "deux cents" but "deux cent un" and "deux cent
// mille"; "8 + 13 = ?" as "combien font huit plus treize"; clocks as "dix-sept heures".
#pragma once
#include "speech/SpeechRules.h"

class FrenchRules : public SpeechRules {
public:
    FrenchRules() : SpeechRules("fr") {}

protected:
    Words wholeNumber(int n) const override;
    Words clockWords(int hours, int minutes) const override;
    Words countWords(int n, char gender, bool object) const override;
    const std::vector<std::pair<std::string, std::string>>& shownWords() const override;
};
