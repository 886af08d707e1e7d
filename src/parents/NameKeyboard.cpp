#include "parents/NameKeyboard.h"

#include "resources/FontCoverage.h"

using namespace eng;

namespace {
constexpr int kColumns = 8;
constexpr float kPitchX = 82, kKeyWidth = 78;
constexpr float kGridCentreX = 360;

// The letters beyond A to Z that names are written with, as a teacher of each language
// would list them for a child's name; Chinese names in pinyin need ü (Lü, Nü).
const char* extraLetters(const std::string& language) {
    if (language == "es") return "ÑÁÉÍÓÚÜ";
    if (language == "fr") return "ÉÈÊÀÇÙÂÎÔËÏ";
    if (language == "de") return "ÄÖÜß";
    if (language == "pt") return "ÃÕÁÉÍÓÚÂÊÔÇ";
    if (language == "zh") return "Ü";
    return "";
}

// The small letter of a capital of A to Z or of Latin-1 (À to Þ, less ×); others stay.
char32_t smallLetter(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    return c;
}
}  // namespace

std::vector<std::string> g_nameLetters(const std::string& language) {
    std::vector<std::string> letters;
    for (char c = 'A'; c <= 'Z'; ++c) letters.emplace_back(1, c);
    for (char32_t c : decodeUtf8(extraLetters(language))) letters.push_back(encodeUtf8(c));
    return letters;
}

std::vector<NameKey> g_nameKeyboard(const std::string& language, float topY) {
    const std::vector<std::string> letters = g_nameLetters(language);
    // Space and erase close the last row of letters; with fewer than three cells left
    // there, they take a row of their own, so the space key is always two cells or more.
    int lastRowLetters = static_cast<int>(letters.size()) % kColumns;
    const bool ownRow = lastRowLetters == 0 || kColumns - lastRowLetters < 3;
    const int rows = (static_cast<int>(letters.size()) + kColumns - 1) / kColumns + (ownRow ? 1 : 0);
    // Four rows at the roomy pitch; five a little closer, above the avatars all the same.
    const float pitchY = rows <= 4 ? 90 : 75, keyHeight = pitchY - 8;
    const float left = kGridCentreX - kPitchX * (kColumns - 1) / 2;
    auto cell = [&](int index, int span) {
        const int row = index / kColumns, column = index % kColumns;
        NameKey key;
        key.size = Size(kKeyWidth + kPitchX * static_cast<float>(span - 1), keyHeight);
        key.centre = Vec2(left + kPitchX * (static_cast<float>(column) + static_cast<float>(span - 1) / 2),
                          topY - keyHeight / 2 - pitchY * static_cast<float>(row));
        return key;
    };
    std::vector<NameKey> keys;
    int index = 0;
    for (const std::string& letter : letters) {
        NameKey key = cell(index++, 1);
        key.letter = letter;
        keys.push_back(key);
    }
    if (ownRow) index = (rows - 1) * kColumns;
    const int spaceSpan = kColumns - index % kColumns - 1;
    NameKey space = cell(index, spaceSpan);
    space.kind = NameKey::Kind::Space;
    keys.push_back(space);
    NameKey erase = cell(index + spaceSpan, 1);
    erase.kind = NameKey::Kind::Erase;
    keys.push_back(erase);
    return keys;
}

std::string g_nameLetterToType(const std::string& capital, const std::string& before) {
    const std::vector<char32_t> letter = decodeUtf8(capital);
    if (letter.size() != 1 || before.empty()) return capital;
    if (const char last = before.back(); last == ' ' || last == '-' || last == '\'') return capital;  // "Anne-Marie", "O'Neil"
    return encodeUtf8(smallLetter(letter[0]));
}
