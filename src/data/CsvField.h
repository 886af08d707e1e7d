// One field of a CSV file meant for a spreadsheet. Quoted as RFC 4180 asks when it holds a
// separator, a quote or a line break (a semicolon too, the separator of many European
// spreadsheets). A text that starts with a character a spreadsheet takes as the start of
// a formula (= + - @, a tab or a carriage return) gets a leading apostrophe inside the
// quotes, as OWASP's advice on CSV injection has it, so it shows as the text it is and is
// never run. A plain number, negative ones included ("-3", "-2.5"), stays as it is and is
// read as a number.
#pragma once
#include <string>

std::string csvField(const std::string& text);

// The UTF-8 byte order mark, first in a CSV file so that spreadsheets read accented and
// Chinese names as UTF-8 rather than as the system's old code page.
inline constexpr const char* kCsvByteOrderMark = "\xEF\xBB\xBF";
