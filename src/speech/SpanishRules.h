// Spanish speech rules: "veintiuno", "treinta y uno", "cien" but "ciento cinco",
// "veintiún mil"; "8 + 13 = ?" as "¿cuánto es ocho más trece?"; clocks as "las diecisiete en
// punto", "la una y cincuenta".
#pragma once
#include "speech/SpeechRules.h"

class SpanishRules : public SpeechRules {
public:
    SpanishRules() : SpeechRules("es") {}

protected:
    Words wholeNumber(int n) const override;
    Words clockWords(int hours, int minutes) const override;
    Words countWords(int n, char gender, bool object) const override;
    const std::vector<std::pair<std::string, std::string>>& shownWords() const override;
};
