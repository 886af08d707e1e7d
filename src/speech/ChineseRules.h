// Mandarin speech rules, each number up to a hundred one clip: 二十一, 一百零五, 一百一十, 两千,
// 十二万三千; years digit by digit (二零二零); "8 + 13 = ?" as
// 八加十三等于多少 (the question after the sum); clocks as 十七点, 零点五十分; the
// comparisons as 比一比 … 和 ….
#pragma once
#include "speech/SpeechRules.h"

class ChineseRules : public SpeechRules {
public:
    ChineseRules() : SpeechRules("zh") {}
    Words yearWords(int year) const override;

protected:
    Words wholeNumber(int n, NumberForm form) const override;
    // A count of things takes a measure word, before which 2 is 两 (两个, 两条边).
    Words countWords(int n, char gender, bool object) const override;
    Words clockWords(int hours, int minutes) const override;
    // "¥2.50" is 两元五角 (the prices go in steps of a jiao).
    Words moneyWords(int hundredths) const override;
    const std::vector<std::pair<std::string, std::string>>& shownWords() const override;
    bool asksAfterTheSum() const override { return true; }
    Words comparison(const Words& left, const Words& right, Asks asks) const override;
};
