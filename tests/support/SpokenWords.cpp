#include "support/SpokenWords.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>

namespace test {

namespace {
// The value of an English whole-number clip ("47", "200"), or -1.
int clipValue(const std::string& w) {
    if (w.empty() || w.size() > 6 || w.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::atoi(w.c_str());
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
        const int v = clipValue(w);
        const bool inNumber = total || part;
        const int lastValue = clipValue(last);
        if (v >= 0) {
            // A year said in two halves: "twenty twenty", "nineteen oh five" (a clock's "ten ten"
            // is two numbers: its hour is twelve at most).
            bool secondHalf = inNumber && !total && lastValue >= 13 && lastValue <= 99 && *part == lastValue &&
                              v >= 10 && v <= 99;
            bool afterOh = inNumber && last == "oh" && v < 10;
            if (secondHalf || afterOh) {
                part = *part * 100 + v;
                last = w;
                continue;
            }
            // A whole number follows "thousand" and "and", or a hundred ("two hundred" "and" "five").
            bool continues = inNumber && (last == "thousand" || last == "and" ||
                                          (lastValue >= 100 && lastValue % 100 == 0 && v < 100));
            if (inNumber && !continues) finish();
            part = part.value_or(0) + v;
            last = w;
        } else if (w == "thousand" && part) {
            total = total.value_or(0) + *part * 1000;
            part.reset();
            last = w;
        } else if (w == "hundred" && part && !total && lastValue >= 13 && lastValue <= 99) {
            part = *part * 100;  // "nineteen hundred"
            last = w;
        } else if (w == "oh" && part && !total && lastValue >= 13 && lastValue <= 99 && i + 1 < words.size() &&
                   clipValue(words[i + 1]) >= 0 && clipValue(words[i + 1]) < 10) {
            last = w;
        } else if (w == "and" && (last == "thousand" || (lastValue >= 100 && lastValue % 100 == 0)) &&
                   i + 1 < words.size() && clipValue(words[i + 1]) >= 0) {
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
        // The forms before a noun (counts of things agree with it), and the years as they
        // are said (二零二零).
        for (int n = 0; n <= 9999; ++n)
            for (NumberForm form : {NumberForm::Masculine, NumberForm::Feminine, NumberForm::MasculineAccusative})
                table.numbers.emplace(rules.numberWords(n, form), n);
        for (int year = 1000; year <= 2100; ++year) {
            std::vector<std::string> said = rules.yearWords(year);
            table.longest = std::max(table.longest, said.size());
            table.numbers.emplace(std::move(said), year);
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
    // (A Chinese price, "2元5角", is its numbers in order, as a board's other labels.)
    for (const char* sign : {"\u20ac", "$", "\u00a2", "\u00a3"})
        if (text.find(sign) != std::string::npos) return true;
    return false;
}
}  // namespace

std::vector<int> numbersAsSaid(const std::string& text, const std::string& language) {
    std::vector<int> numbers;
    if (isPrice(text)) {
        size_t digit = text.find_first_of("0123456789");
        if (digit == std::string::npos) return numbers;
        const char* at = text.c_str() + digit;
        char* end = nullptr;
        const int whole = int(std::strtol(at, &end, 10));
        const int part = *end == ',' || *end == '.' ? int(std::strtol(end + 1, nullptr, 10)) : 0;
        if (whole > 0 || part == 0) numbers.push_back(whole);
        if (part > 0) numbers.push_back(part);
        return numbers;
    }
    for (size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        // The minutes of a time: after "5:" or the French "5 h ".
        const bool minutes = (i > 0 && text[i - 1] == ':') || (i >= 2 && text.compare(i - 2, 2, "h ") == 0);
        const std::string digits = text.substr(i, end - i);
        if (minutes && digits == "30" && !numbers.empty()) {
            if (language == "de") numbers.back() = numbers.back() % 12 + 1;  // "halb vier" is 3:30
        } else if (!(minutes && digits == "00")) {
            numbers.push_back(std::atoi(digits.c_str()));
        }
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
