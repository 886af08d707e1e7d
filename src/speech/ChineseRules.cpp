#include "speech/ChineseRules.h"

using Words = SpeechRules::Words;

namespace {
std::string clip(int n) { return std::to_string(n); }

// 1 ... 9999 as one group of four places, each place one clip (一千, 两百, 二十一): a zero
// between pieces is said once (一千零五), trailing zeros are not. Inside a bigger number
// ten to nineteen keep their one (一百一十五, 一万零一十); a leading two before 百 and 千
// is 两 (两百, 两千), as before a measure word.
Words group(int n, bool inner) {
    Words out;
    const int thousands = n / 1000, hundreds = n / 100 % 10, rest = n % 100;
    if (thousands) out.push_back(clip(thousands * 1000));
    if (hundreds) out.push_back(clip(hundreds * 100));
    const bool started = thousands || hundreds;
    if (rest == 0) return out;
    if ((thousands && !hundreds) || (hundreds && rest < 10)) out.push_back("0");
    out.push_back(rest >= 10 && rest < 20 && (started || inner) ? clip(rest) + "_in" : clip(rest));
    return out;
}
}  // namespace

// Each number up to a hundred is one clip (二十一 èr shí yī, 一百 yì bǎi, with the tone 一
// takes before 百); above 9999 the ten-thousands are a group of their own before 万
// (十二万三千, 一万 yí wàn and 两万 whole). Before a measure word two is 两 (两个).
Words ChineseRules::wholeNumber(int n, NumberForm form) const {
    if (n == 2 && form != NumberForm::Alone) return {"2_m"};
    if (n <= 100) return {clip(n)};
    if (n < 10000) return group(n, false);
    const int tenThousands = n / 10000, rest = n % 10000;
    Words out = tenThousands <= 2 ? Words{clip(tenThousands * 10000)} : Words{clip(tenThousands), "wan"};
    if (rest) {
        if (rest < 1000) out.push_back("0");  // 一万零五
        Words more = group(rest, true);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

// Digit by digit, as a year is read: 二零二零年.
Words ChineseRules::yearWords(int year) const {
    if (year < 1000 || year > 9999) return numberWords(year);
    Words out;
    for (char digit : std::to_string(year)) out.push_back(std::string(1, digit));
    return out;
}

Words ChineseRules::moneyWords(int hundredths) const {
    Words out;
    if (hundredths >= 100) {
        out = numberWords(hundredths / 100, NumberForm::Masculine);  // 两元
        out.push_back("money_units");
    }
    if (hundredths % 100 >= 10) {
        Words jiao = numberWords(hundredths % 100 / 10, NumberForm::Masculine);
        out.insert(out.end(), jiao.begin(), jiao.end());
        out.push_back("jiao");
    }
    if (out.empty()) out = {"0", "money_units"};
    return out;
}

Words ChineseRules::countWords(int n, char, bool) const { return numberWords(n, NumberForm::Masculine); }

Words ChineseRules::clockWords(int hours, int minutes) const {
    Words out = numberWords(hours, NumberForm::Masculine);  // 两点
    out.push_back("dian");
    if (minutes == 30) {
        out.push_back("half_hour");  // 三点半
    } else if (minutes) {
        Words more = numberWords(minutes);
        out.insert(out.end(), more.begin(), more.end());
        out.push_back("fen");
    }
    return out;
}

// Two things are 两个, not 二个; 十二个 and 二十二个 keep their 二.

const std::vector<std::pair<std::string, std::string>>& ChineseRules::shownWords() const {
    static const std::vector<std::pair<std::string, std::string>> words = {{"\u4f59", "remainder"},  // 余
                                                                           {"\u54ea\u4e00\u4e2a", "which_one"}};  // 哪一个
    return words;
}

// 比一比，哪个大：七加二和五加八 / 七乘二和二十八除以二一样大吗; where the two can never be
// the same, the opening asks only which is bigger and which smaller.
Words ChineseRules::comparison(const Words& left, const Words& right, Asks asks) const {
    if (asks == Asks::BiggerOrSmaller) return SpeechRules::comparison(left, right, asks);
    Words out;
    if (asks != Asks::Same) out.push_back("is");
    out.insert(out.end(), left.begin(), left.end());
    out.push_back("and");
    out.insert(out.end(), right.begin(), right.end());
    if (asks == Asks::Same) out.push_back("the_same_as");
    return out;
}
