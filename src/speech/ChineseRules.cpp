#include "speech/ChineseRules.h"

namespace {
// The clips are named by their pinyin.
const char* const kDigits[] = {"ling", "yi", "er", "san", "si", "wu", "liu", "qi", "ba", "jiu"};
const char* const kPlaces[] = {"qian", "bai", "shi", ""};

using Words = SpeechRules::Words;

// 1 ... 9999 in one group of four places: a zero between pieces is said once
// ("一千零五"), trailing zeros are not; "十一" at the start of a number but "一百一十";
// two thousand is "两千".
Words group(int n, bool leading) {
    Words out;
    const int digits[] = {n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
    bool started = false, zero = false;
    for (int place = 0; place < 4; ++place) {
        const int d = digits[place];
        if (d == 0) {
            zero = started;
            continue;
        }
        if (zero) out.push_back("ling");
        zero = false;
        if (!(place == 2 && d == 1 && leading && !started)) out.push_back(place == 0 && d == 2 ? "liang" : kDigits[d]);
        if (*kPlaces[place]) out.push_back(kPlaces[place]);
        started = true;
    }
    return out;
}
}  // namespace

// Above 9999 the ten-thousands are a group of their own before "万" ("十二万三千").
Words ChineseRules::wholeNumber(int n) const {
    if (n == 0) return {"ling"};
    if (n < 10000) return group(n, true);
    Words out = n / 10000 == 2 ? Words{"liang"} : group(n / 10000, true);
    out.push_back("wan");
    const int rest = n % 10000;
    if (rest) {
        if (rest < 1000) out.push_back("ling");
        Words more = group(rest, false);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

Words ChineseRules::moneyWords(int hundredths) const {
    Words out;
    if (hundredths >= 100) {
        out = numberWords(hundredths / 100);
        out.push_back("dollars");
    }
    if (hundredths % 100 >= 10) {
        Words jiao = numberWords(hundredths % 100 / 10);
        out.insert(out.end(), jiao.begin(), jiao.end());
        out.push_back("jiao");
    }
    if (out.empty()) out = {"ling", "dollars"};
    return out;
}

Words ChineseRules::clockWords(int hours, int minutes) const {
    Words out = hours == 2 ? Words{"liang"} : numberWords(hours);  // 两点
    out.push_back("dian");
    if (minutes) {
        Words more = numberWords(minutes);
        out.insert(out.end(), more.begin(), more.end());
        out.push_back("fen");
    }
    return out;
}

// Two things are 两个, not 二个; 十二个 and 二十二个 keep their 二.
Words ChineseRules::countWords(int n, char, bool) const {
    if (n == 2) return {"liang"};
    return numberWords(n);
}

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
