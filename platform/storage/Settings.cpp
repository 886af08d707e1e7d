// The settings store in memory and its text form. The file side lives in
// FileSettingsStorage.cpp.
#include "storage/Settings.h"

#include <charconv>
#include <cstdio>

#include "base/Log.h"

namespace eng {
namespace {

constexpr const char* kHeader = "tamu-settings 1";

// Keys are written as one word: bytes that would break a line apart (spaces, control
// characters) and the escape character itself are written as %XX.
bool needsEscape(unsigned char c) { return c <= 0x20 || c == '%' || c == 0x7f; }

std::string escapeKey(const std::string& key) {
    std::string out;
    out.reserve(key.size());
    for (unsigned char c : key) {
        if (needsEscape(c)) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> unescapeKey(std::string_view word) {
    std::string out;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%') {
            out += word[i];
            continue;
        }
        if (i + 2 >= word.size()) return std::nullopt;
        int hi = hexDigit(word[i + 1]), lo = hexDigit(word[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    if (out.empty()) return std::nullopt;
    return out;
}

std::optional<int> parseInt(std::string_view word) {
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// Splits "a b c" into exactly three words separated by single spaces.
bool splitThree(std::string_view line, std::string_view out[3]) {
    for (int i = 0; i < 2; ++i) {
        size_t space = line.find(' ');
        if (space == std::string_view::npos || space == 0) return false;
        out[i] = line.substr(0, space);
        line.remove_prefix(space + 1);
    }
    if (line.empty() || line.find(' ') != std::string_view::npos) return false;
    out[2] = line;
    return true;
}

}  // namespace

Settings& Settings::instance() {
    static Settings s;
    return s;
}

void Settings::attach(std::unique_ptr<SettingsStorage> storage) {
    storage_ = std::move(storage);
    values_.clear();
    if (!storage_) return;
    std::optional<std::string> text = storage_->load();
    if (!text) return;  // nothing stored yet: every read gives its default
    if (auto parsed = parse(*text)) {
        values_ = std::move(*parsed);
        return;
    }
    logError("the settings file was damaged; it has been set aside and the game starts from defaults");
    storage_->setAside("it does not parse");
}

void Settings::detach() { storage_.reset(); }

bool Settings::getBool(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second.number != 0;
}

int Settings::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second.number;
}

bool Settings::has(const std::string& key) const { return values_.count(key) != 0; }

void Settings::setBool(const std::string& key, bool value) { values_[key] = Value{true, value ? 1 : 0}; }

void Settings::setInt(const std::string& key, int value) { values_[key] = Value{false, value}; }

void Settings::flush() {
    if (!storage_) return;  // a store without storage (some tests) keeps values in memory only
    if (!storage_->save(serialize(values_))) logError("the settings could not be saved");
}

void Settings::clear() { values_.clear(); }

std::string Settings::serialize(const Values& values) {
    std::string out = kHeader;
    out += '\n';
    for (const auto& [key, value] : values) {
        if (key.empty()) continue;  // cannot be read back; no caller uses it
        out += value.isBool ? "b " : "i ";
        out += escapeKey(key);
        out += ' ';
        out += value.isBool ? (value.number ? "1" : "0") : std::to_string(value.number);
        out += '\n';
    }
    out += "end " + std::to_string(values.size() - values.count("")) + "\n";
    return out;
}

std::optional<Settings::Values> Settings::parse(const std::string& text) {
    std::string_view rest(text);
    auto nextLine = [&rest]() -> std::optional<std::string_view> {
        size_t nl = rest.find('\n');
        if (nl == std::string_view::npos) return std::nullopt;  // a line without its end is torn
        std::string_view line = rest.substr(0, nl);
        rest.remove_prefix(nl + 1);
        return line;
    };

    auto header = nextLine();
    if (!header || *header != kHeader) return std::nullopt;

    Values values;
    int lines = 0;
    while (auto line = nextLine()) {
        std::string_view words[3];
        if (line->substr(0, 4) == "end ") {
            auto count = parseInt(line->substr(4));
            // The end line closes the file: its count must match and nothing may follow.
            if (!count || *count != lines || !rest.empty()) return std::nullopt;
            return values;
        }
        if (!splitThree(*line, words)) return std::nullopt;
        auto key = unescapeKey(words[1]);
        if (!key) return std::nullopt;
        if (words[0] == "i") {
            auto number = parseInt(words[2]);
            if (!number) return std::nullopt;
            values[*key] = Value{false, *number};
        } else if (words[0] == "b") {
            if (words[2] != "0" && words[2] != "1") return std::nullopt;
            values[*key] = Value{true, words[2] == "1" ? 1 : 0};
        } else {
            return std::nullopt;
        }
        ++lines;
    }
    return std::nullopt;  // no end line: the file was cut short
}

}  // namespace eng
