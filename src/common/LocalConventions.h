// How the language the game speaks writes a decimal number and a time of day: the one
// place screens ask, so that the result dialog, the top bar and the clock questions agree.
// The language is set with the dictionary (data/LanguageChoice); English until then.
// docs/LANGUAGES.md lists each language's conventions.
#pragma once
#include <string>

void g_setConventionsLanguage(const std::string& code);

// ',' in Spanish, French, German and Portuguese; '.' in English and Chinese.
char g_decimalSeparator();

// A number with one decimal: 113 and 3 -> "113.3", "113,3".
std::string g_decimalText(int whole, int tenths);

// A percentage: 95 -> "95%", and with a space before the sign in Spanish, French and
// German ("95 %").
std::string g_percentText(int percent);

// A time of day or a duration as the language writes it: 5 and 50 -> "5:50", in French
// "5 h 50" (and "1 h 05", "4 h").
std::string g_clockText(int hours, int minutes);
