// The settings store in memory and its text form. The file side lives in
// FileSettingsStorage.cpp.
#include "storage/Settings.h"

#include <charconv>
#include <climits>
#include <cstdio>

#include "base/Log.h"

namespace eng {
namespace {

constexpr const char* kHeader = "tamu-settings 1";

// Keys and texts are written as one word: bytes that would break a line apart (spaces, control
// characters) and the escape character itself are written as %XX.
bool needsEscape(unsigned char c) { return c <= 0x20 || c == '%' || c == 0x7f; }

std::string escapeWord(const std::string& word) {
    std::string out;
    out.reserve(word.size());
    for (unsigned char c : word) {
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

std::optional<std::string> unescape(std::string_view word) {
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
    return out;
}

std::optional<std::string> unescapeWord(std::string_view word) {
    auto key = unescape(word);
    if (!key || key->empty()) return std::nullopt;
    return key;
}

// Texts are written after "=" so that the empty text is still a word.
std::optional<std::string> unescapeText(std::string_view word) {
    if (word.empty() || word[0] != '=') return std::nullopt;
    return unescape(word.substr(1));
}

std::optional<int> parseInt(std::string_view word) {
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// A whole number that does not fit an int (a hand-edited "99999999999") is kept as the
// nearest int rather than lost: the reader then repairs it to the range its key allows.
std::optional<int> parseClampedInt(std::string_view word, bool* clamped) {
    *clamped = false;
    if (auto exact = parseInt(word)) return exact;
    std::string_view digits = word.substr(!word.empty() && word[0] == '-');
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    *clamped = true;
    return word[0] == '-' ? INT_MIN : INT_MAX;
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

// A line as it may be shown in the log: short, and without control bytes.
std::string printable(std::string_view line) {
    std::string out;
    for (unsigned char c : line.substr(0, 60)) out += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
    if (line.size() > 60) out += "...";
    return out;
}

// Hands out the lines of a text one at a time. A file edited on another system may end
// its lines with CRLF, carry trailing blanks, or lack the final newline: all read the same.
class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {
        if (rest_.substr(0, 3) == "\xEF\xBB\xBF") rest_.remove_prefix(3);  // a byte order mark
    }
    std::optional<std::string_view> next() {
        if (rest_.empty()) return std::nullopt;
        size_t nl = rest_.find('\n');
        std::string_view line = rest_.substr(0, nl);
        rest_.remove_prefix(nl == std::string_view::npos ? rest_.size() : nl + 1);
        ++number_;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        return line;
    }
    int number() const { return number_; }
    bool atEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
    int number_ = 0;
};

}  // namespace

Settings& Settings::instance() {
    static Settings s;
    return s;
}

void Settings::attach(std::unique_ptr<SettingsStorage> storage) { attach(std::move(storage), nullptr, ""); }

void Settings::attach(std::unique_ptr<SettingsStorage> storage, std::unique_ptr<SettingsStorage> deviceStorage,
                      std::string devicePrefix) {
    parts_.clear();
    values_.clear();
    devicePrefix_ = deviceStorage ? std::move(devicePrefix) : std::string();
    if (!storage) return;
    parts_.resize(deviceStorage ? 2 : 1);
    parts_[0].storage = std::move(storage);
    if (deviceStorage) parts_[1].storage = std::move(deviceStorage);
    bool rewrite = false;
    for (size_t part = 0; part < parts_.size(); ++part) {
        // The device's keys are read from the main part too, where a version that kept
        // one file left them; the device part's own values win, and the next save moves
        // them over.
        Values loaded = load(part, rewrite);
        parts_[part].stored = valuesOf(part, loaded);
        for (auto& [key, value] : loaded) values_[key] = std::move(value);
    }
    if (rewrite) flush();
}

Settings::Values Settings::load(size_t part, bool& rewrite) {
    SettingsStorage& storage = *parts_[part].storage;
    std::optional<std::string> text = storage.load();
    if (!text) return {};  // nothing stored yet (or nothing usable): every read gives its default
    Reading reading = read(*text);
    for (const std::string& note : reading.notes) logWarning("settings file: " + note);
    switch (reading.kind) {
        case Reading::Kind::Whole: break;
        case Reading::Kind::CutShort:
            logWarning("the settings file is damaged at its end (" + reading.problem + "); its " +
                       std::to_string(reading.values.size()) + " good values are read");
            // The damaged text is kept aside for whoever looks into it, and the good values
            // are written back whole at once, so the next start finds a sound file.
            storage.keepCopyAside(reading.problem);
            rewrite = true;
            break;
        case Reading::Kind::Newer: storage.keepAsItIs(reading.problem); return {};
        case Reading::Kind::Unusable:
            logError("the settings file was damaged (" + reading.problem +
                     "); it has been set aside and the game starts from defaults");
            storage.setAside(reading.problem);
            return {};
    }
    return std::move(reading.values);
}

size_t Settings::partOf(const std::string& key) const {
    return parts_.size() > 1 && key.compare(0, devicePrefix_.size(), devicePrefix_) == 0 ? 1 : 0;
}

Settings::Values Settings::valuesOf(size_t part, const Values& values) const {
    Values kept;
    for (const auto& [key, value] : values)
        if (partOf(key) == part) kept.emplace(key, value);
    return kept;
}

void Settings::detach() { parts_.clear(); }

bool Settings::getBool(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second.number != 0;
}

int Settings::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second.number;
}

std::string Settings::getString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() || !it->second.isText ? defaultValue : it->second.text;
}

bool Settings::has(const std::string& key) const { return values_.count(key) != 0; }

void Settings::setBool(const std::string& key, bool value) { values_[key] = Value{true, value ? 1 : 0}; }

void Settings::setInt(const std::string& key, int value) { values_[key] = Value{false, value}; }

void Settings::setString(const std::string& key, const std::string& value) {
    values_[key] = Value{false, 0, true, value};
}

void Settings::remove(const std::string& key) { values_.erase(key); }

void Settings::takeOthersSaves(size_t part) {
    Part& p = parts_[part];
    std::optional<std::string> text = p.storage->load();
    std::optional<Values> read = text ? parse(*text) : std::nullopt;
    if (!read) return;  // nothing usable is there
    Values now = valuesOf(part, *read);
    if (now == p.stored) return;  // nobody else saved
    Values merged = now;
    for (const auto& [key, value] : valuesOf(part)) {
        auto before = p.stored.find(key);
        if (before == p.stored.end() || before->second != value) merged[key] = value;
    }
    for (const auto& [key, value] : p.stored)
        if (!values_.count(key)) merged.erase(key);  // removed here
    logInfo("settings: another copy of the game saved meanwhile; its changes are kept");
    for (auto it = values_.begin(); it != values_.end();) it = partOf(it->first) == part ? values_.erase(it) : std::next(it);
    values_.merge(merged);
    p.stored = std::move(now);
}

void Settings::flush() {
    // A store without storage (some tests) keeps values in memory only. The device's part
    // is saved first: while it cannot be, its keys stay in the main part's file as well,
    // so that a folder that cannot be written loses nothing.
    for (size_t part = parts_.size(); part-- > 0;) {
        Part& p = parts_[part];
        takeOthersSaves(part);
        // A failed save keeps everything in memory and is tried again at the next flush;
        // the storage logs each failure's cause, the store says once what it means for the
        // player.
        Values values = valuesOf(part);
        const bool withDeviceKeys = part == 0 && parts_.size() > 1 && parts_[1].saveFailing;
        if (!p.storage->save(serialize(withDeviceKeys ? values_ : values))) {
            if (!p.saveFailing)
                logError("progress cannot be saved for now; the game goes on and tries again at the next save");
            p.saveFailing = true;
            continue;
        }
        p.stored = std::move(values);
        if (p.saveFailing) {
            logInfo("progress is saved again");
            p.saveFailing = false;
        }
    }
}

void Settings::clear() { values_.clear(); }

std::string Settings::serialize(const Values& values) {
    std::string out = kHeader;
    out += '\n';
    for (const auto& [key, value] : values) {
        if (key.empty()) continue;  // cannot be read back; no caller uses it
        out += value.isText ? "s " : value.isBool ? "b " : "i ";
        out += escapeWord(key);
        out += ' ';
        if (value.isText)
            out += "=" + escapeWord(value.text);
        else
            out += value.isBool ? (value.number ? "1" : "0") : std::to_string(value.number);
        out += '\n';
    }
    out += "end " + std::to_string(values.size() - values.count("")) + "\n";
    return out;
}

std::optional<Settings::Values> Settings::parse(const std::string& text, std::vector<std::string>* repairs) {
    Reading reading = read(text);
    if (reading.kind != Reading::Kind::Whole) return std::nullopt;
    if (repairs) repairs->insert(repairs->end(), reading.notes.begin(), reading.notes.end());
    return std::move(reading.values);
}

Settings::Reading Settings::read(const std::string& text) {
    Reading reading;
    LineReader lines(text);
    auto header = lines.next();
    if (!header || *header != kHeader) {
        // "tamu-settings 2" and up: written by a newer version of the game.
        constexpr std::string_view kName = "tamu-settings ";
        auto version = header && header->substr(0, kName.size()) == kName ? parseInt(header->substr(kName.size()))
                                                                           : std::nullopt;
        reading.kind = version && *version > 1 ? Reading::Kind::Newer : Reading::Kind::Unusable;
        reading.problem = version && *version > 1 ? "it was written by a newer version of the game (format " +
                                                        std::to_string(*version) + ")"
                                                  : "its first line is not a settings header";
        return reading;
    }

    Values& values = reading.values;
    int valueLines = 0, skipped = 0;
    std::vector<std::string>& notes = reading.notes;
    auto skip = [&](std::string_view line, const char* why) {
        ++skipped;
        notes.push_back("line " + std::to_string(lines.number()) + " \"" + printable(line) + "\" skipped: " + why);
    };
    // The end line closes the file with the number of value lines before it. Without it,
    // with a wrong count or with more lines after it, the file lost or gained lines (a
    // save cut short, a copy of two files): the good lines are kept all the same.
    auto finish = [&](std::string problem) {
        // A file that is mostly bad lines is not a settings file that went slightly
        // wrong, and is treated as damaged.
        if (skipped > valueLines - skipped) {
            reading.kind = Reading::Kind::Unusable;
            reading.problem = "most of its lines cannot be read";
        } else {
            reading.kind = problem.empty() ? Reading::Kind::Whole : Reading::Kind::CutShort;
            reading.problem = std::move(problem);
        }
        return reading;
    };
    while (auto line = lines.next()) {
        if (line->empty()) continue;
        if (line->substr(0, 4) == "end ") {
            auto count = parseInt(line->substr(4));
            std::string problem;
            if (!count || *count != valueLines)
                problem = "its end line counts " + std::string(count ? std::to_string(*count) : "nothing") + " values, not " +
                          std::to_string(valueLines);
            while (auto after = lines.next())
                if (!after->empty() && problem.empty()) problem = "it has lines after its end line";
            return finish(problem);
        }
        // The last line of a file cut short may itself be cut ("512" cut to "51"): without
        // the end line, a last line without its newline is not trusted.
        if (lines.atEnd() && text.back() != '\n') {
            notes.push_back("line " + std::to_string(lines.number()) + " \"" + printable(*line) +
                            "\" skipped: the file ends inside it");
            break;
        }
        ++valueLines;
        std::string_view words[3];
        if (!splitThree(*line, words)) {
            skip(*line, "not three words");
            continue;
        }
        auto key = unescapeWord(words[1]);
        if (!key) {
            skip(*line, "the key is malformed");
        } else if (words[0] == "i") {
            bool clamped = false;
            auto number = parseClampedInt(words[2], &clamped);
            if (!number) {
                skip(*line, "not a whole number");
                continue;
            }
            if (clamped)
                notes.push_back("line " + std::to_string(lines.number()) + " \"" + printable(*line) +
                                "\": the number is out of range, read as " + std::to_string(*number));
            values[*key] = Value{false, *number};
        } else if (words[0] == "b") {
            if (words[2] != "0" && words[2] != "1") {
                skip(*line, "a flag must be 0 or 1");
                continue;
            }
            values[*key] = Value{true, words[2] == "1" ? 1 : 0};
        } else if (words[0] == "s") {
            auto text = unescapeText(words[2]);
            if (!text) {
                skip(*line, "the text is malformed");
                continue;
            }
            values[*key] = Value{false, 0, true, *text};
        } else {
            skip(*line, "unknown value type");
        }
    }
    if (valueLines == 0) {
        reading.kind = Reading::Kind::Unusable;
        reading.problem = "it ends before its first value";
        return reading;
    }
    return finish("it has no end line: it was cut short");
}

}  // namespace eng
