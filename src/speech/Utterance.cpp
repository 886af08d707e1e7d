#include "speech/Utterance.h"

using Kind = SpeechItem::Kind;

NumberForm g_numberFormOfGender(const std::string& gender) {
    if (gender == "m") return NumberForm::Masculine;
    if (gender == "f") return NumberForm::Feminine;
    if (gender == "n") return NumberForm::Neuter;
    return NumberForm::Alone;
}

Utterance& Utterance::phrase(const std::string& name) { items.push_back({Kind::Phrase, name}); return *this; }
Utterance& Utterance::word(const std::string& name) { items.push_back({Kind::Word, name}); return *this; }
Utterance& Utterance::expression(const std::string& shown) { items.push_back({Kind::Expression, shown}); return *this; }
Utterance& Utterance::number(int n) { items.push_back({Kind::Number, "", n}); return *this; }
Utterance& Utterance::number(int n, NumberForm form) {
    items.push_back({Kind::Number, "", n, 0, form});
    return *this;
}
Utterance& Utterance::year(int year) { items.push_back({Kind::Year, "", year}); return *this; }
Utterance& Utterance::count(int n, char gender, bool object) {
    SpeechItem item{Kind::Number, "", n};
    item.counted = true;
    item.gender = gender;
    item.object = object;
    items.push_back(item);
    return *this;
}
Utterance& Utterance::money(int hundredths) { items.push_back({Kind::Money, "", hundredths}); return *this; }
Utterance& Utterance::missingNumber() { items.push_back({Kind::Missing}); return *this; }
Utterance& Utterance::length(int centimetres) { items.push_back({Kind::Length, "", centimetres}); return *this; }
Utterance& Utterance::clockTime(int hours, int minutes) {
    items.push_back({Kind::ClockTime, "", hours, minutes});
    return *this;
}
Utterance& Utterance::weekday(int day) { items.push_back({Kind::Weekday, "", day}); return *this; }
Utterance& Utterance::animal(int sign) { items.push_back({Kind::Animal, "", sign}); return *this; }
Utterance& Utterance::fruit(int index) { items.push_back({Kind::Fruit, "", index}); return *this; }
Utterance& Utterance::askValueOf(int fruitIndex) {
    SpeechItem item{Kind::Fruit, "", fruitIndex};
    item.object = true;  // the fruit is asked after
    items.push_back(item);
    return *this;
}
Utterance& Utterance::pause() { items.push_back({Kind::Pause}); return *this; }

Utterance& Utterance::numbers(const std::vector<int>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) pause();
        number(list[i]);
    }
    return *this;
}
