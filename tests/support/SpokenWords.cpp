#include "support/SpokenWords.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>

namespace test {

namespace {
const std::map<std::string, int>& pieces() {
    static const std::map<std::string, int> values = {
        {"zero", 0},     {"one", 1},        {"two", 2},        {"three", 3},     {"four", 4},      {"five", 5},
        {"six", 6},      {"seven", 7},      {"eight", 8},      {"nine", 9},      {"ten", 10},      {"eleven", 11},
        {"twelve", 12},  {"thirteen", 13},  {"fourteen", 14},  {"fifteen", 15},  {"sixteen", 16},  {"seventeen", 17},
        {"eighteen", 18}, {"nineteen", 19}, {"twenty", 20},    {"thirty", 30},   {"forty", 40},    {"fifty", 50},
        {"sixty", 60},   {"seventy", 70},   {"eighty", 80},    {"ninety", 90}};
    return values;
}
}  // namespace

std::vector<int> spokenNumbers(const std::vector<std::string>& words) {
    std::vector<int> out;
    std::optional<int> total, part;  // part: below the last "thousand"
    std::string last;                // the previous piece of the number
    auto finish = [&] {
        if (total || part) out.push_back(total.value_or(0) + part.value_or(0));
        total.reset();
        part.reset();
        last.clear();
    };
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        auto piece = pieces().find(w);
        bool inNumber = total || part;
        if (piece != pieces().end()) {
            int v = piece->second;
            // A unit may follow a ten ("twenty five"), or "hundred", "thousand", "and".
            bool continues = inNumber && (last == "hundred" || last == "thousand" || last == "and" ||
                                          (v < 10 && part && *part % 100 >= 20 && *part % 10 == 0 &&
                                           pieces().count(last) && pieces().at(last) >= 20));
            if (inNumber && !continues) finish();
            part = part.value_or(0) + v;
            last = w;
        } else if (w == "hundred" && part) {
            part = *part * 100;
            last = w;
        } else if (w == "thousand" && part) {
            total = total.value_or(0) + *part * 1000;
            part.reset();
            last = w;
        } else if (w == "and" && (last == "hundred" || last == "thousand") && i + 1 < words.size() &&
                   pieces().count(words[i + 1])) {
            last = w;
        } else {
            finish();
        }
    }
    finish();
    return out;
}

std::vector<int> spokenNumbersIn(const SpeechRules& rules, const std::vector<std::string>& words) {
    struct Table {
        std::map<std::vector<std::string>, int> numbers;  // the pieces of each number
        size_t longest = 0;
    };
    static std::map<std::string, Table> tables;
    Table& table = tables[rules.code()];
    if (table.numbers.empty()) {
        auto add = [&table, &rules](int n) {
            std::vector<std::string> pieces = rules.numberWords(n);
            table.longest = std::max(table.longest, pieces.size());
            table.numbers.emplace(std::move(pieces), n);
        };
        for (int n = 0; n <= 99999; ++n) add(n);
        for (int n = 100000; n <= 999999; n += 1000) add(n);
        // Counts of things say their numbers in the forms that agree with the noun.
        for (int n = 0; n <= 1000; ++n)
            for (char gender : {'\0', 'm', 'f', 'n'})
                for (bool object : {false, true}) {
                    std::vector<std::string> pieces = rules.countWords(n, gender, object);
                    table.longest = std::max(table.longest, pieces.size());
                    table.numbers.emplace(std::move(pieces), n);
                }
    }
    // The longest run of pieces at `at` that says a number in the table: its length, or 0.
    auto match = [&](size_t at, int& value) -> size_t {
        for (size_t length = std::min(table.longest, words.size() - at); length > 0; --length) {
            auto it = table.numbers.find(
                std::vector<std::string>(words.begin() + long(at), words.begin() + long(at + length)));
            if (it != table.numbers.end()) {
                value = it->second;
                return length;
            }
        }
        return 0;
    };
    std::vector<int> out;
    for (size_t i = 0; i < words.size();) {
        int value = 0, rest = 0;
        size_t used = match(i, value);
        if (!used) {
            ++i;
            continue;
        }
        // Above 99999 the table has the round thousands; the rest follows them.
        size_t more = value > 99999 && i + used < words.size() ? match(i + used, rest) : 0;
        if (more && rest < 1000 &&
            rules.numberWords(value + rest) ==
                std::vector<std::string>(words.begin() + long(i), words.begin() + long(i + used + more))) {
            value += rest;
            used += more;
        }
        out.push_back(value);
        i += used;
    }
    return out;
}

namespace {
bool isPrice(const std::string& text) {
    for (const char* sign : {"\u20ac", "$", "\u00a2", "\u00a5", "\u00a3"})
        if (text.find(sign) != std::string::npos) return true;
    return false;
}
}  // namespace

std::vector<int> numbersAsSaid(const std::string& text) {
    std::vector<int> numbers;
    if (isPrice(text)) {
        size_t digit = text.find_first_of("0123456789");
        if (digit == std::string::npos) return numbers;
        const char* at = text.c_str() + digit;
        char* end = nullptr;
        const int whole = int(std::strtol(at, &end, 10));
        const int part = *end == ',' || *end == '.' ? int(std::strtol(end + 1, nullptr, 10)) : 0;
        if (whole > 0 || part == 0) numbers.push_back(whole);
        if (part > 0) numbers.push_back(text.find("\u00a5") != std::string::npos ? part / 10 : part);
        return numbers;
    }
    for (size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        bool onTheHour = i > 0 && text[i - 1] == ':' && text.compare(i, end - i, "00") == 0;
        if (!onTheHour) numbers.push_back(std::atoi(text.c_str() + i));
        i = end;
    }
    return numbers;
}

std::vector<std::string> spokenWords(const std::string& text) {
    std::vector<std::string> words;
    std::string spaced;
    for (char c : text) spaced += c == ',' ? std::string(" , ") : std::string(1, c);
    std::istringstream in(spaced);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace test
