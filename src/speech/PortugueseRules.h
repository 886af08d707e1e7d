// Brazilian Portuguese speech rules, each number up to a hundred one clip: "vinte e um",
// "cem" but "cento e cinco", "dois mil e quinze" but "mil duzentos e trinta"; "8 + 13 = ?"
// as "quanto é oito mais treze"; clocks as "dezessete horas", "uma e cinquenta" (hours are feminine).
#pragma once
#include "speech/SpeechRules.h"

class PortugueseRules : public SpeechRules {
public:
    PortugueseRules() : SpeechRules("pt") {}

protected:
    Words wholeNumber(int n, NumberForm form) const override;
    Words clockWords(int hours, int minutes) const override;
    const std::vector<std::pair<std::string, std::string>>& shownWords() const override;
    void joinClips(Words& words) const override;
};
