#include "support/JsonValue.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace test {

namespace {

class Reader {
public:
    explicit Reader(const std::string& text) : text_(text) {}

    bool value(JsonValue& out) {
        skipSpace();
        if (pos_ >= text_.size()) return fail("unexpected end");
        char c = text_[pos_];
        if (c == '{') return object(out);
        if (c == '[') return array(out);
        if (c == '"') {
            out.kind = JsonValue::Kind::String;
            return string(out.string);
        }
        if (word("true")) return out.kind = JsonValue::Kind::Bool, out.boolean = true, true;
        if (word("false")) return out.kind = JsonValue::Kind::Bool, true;
        if (word("null")) return true;
        const char* start = text_.c_str() + pos_;
        char* end = nullptr;
        out.number = std::strtod(start, &end);
        if (end == start) return fail("unexpected character");
        pos_ += static_cast<size_t>(end - start);
        out.kind = JsonValue::Kind::Number;
        return true;
    }

    bool atEnd() {
        skipSpace();
        return pos_ == text_.size();
    }
    const std::string& error() const { return error_; }

private:
    bool object(JsonValue& out) {
        out.kind = JsonValue::Kind::Object;
        ++pos_;
        skipSpace();
        if (peek('}')) return ++pos_, true;
        for (;;) {
            std::string key;
            skipSpace();
            if (!peek('"') || !string(key)) return fail("expected a key");
            skipSpace();
            if (!peek(':')) return fail("expected ':'");
            ++pos_;
            if (!value(out.object[key])) return false;
            skipSpace();
            if (peek(',')) {
                ++pos_;
                continue;
            }
            if (peek('}')) return ++pos_, true;
            return fail("expected ',' or '}'");
        }
    }

    bool array(JsonValue& out) {
        out.kind = JsonValue::Kind::Array;
        ++pos_;
        skipSpace();
        if (peek(']')) return ++pos_, true;
        for (;;) {
            out.array.emplace_back();
            if (!value(out.array.back())) return false;
            skipSpace();
            if (peek(',')) {
                ++pos_;
                continue;
            }
            if (peek(']')) return ++pos_, true;
            return fail("expected ',' or ']'");
        }
    }

    bool string(std::string& out) {
        size_t end = text_.find('"', pos_ + 1);
        if (end == std::string::npos) return fail("unterminated string");
        out = text_.substr(pos_ + 1, end - pos_ - 1);
        if (out.find('\\') != std::string::npos) return fail("escapes are not supported");
        pos_ = end + 1;
        return true;
    }

    bool word(const char* w) {
        size_t n = std::char_traits<char>::length(w);
        if (text_.compare(pos_, n, w) != 0) return false;
        pos_ += n;
        return true;
    }
    bool peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    void skipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    bool fail(const std::string& what) {
        if (error_.empty()) error_ = what + " at offset " + std::to_string(pos_);
        return false;
    }

    const std::string& text_;
    size_t pos_ = 0;
    std::string error_;
};

}  // namespace

const JsonValue& JsonValue::operator[](const std::string& key) const {
    static const JsonValue none;
    auto it = object.find(key);
    return it == object.end() ? none : it->second;
}

JsonValue parseJson(const std::string& text, std::string* error) {
    Reader reader(text);
    JsonValue out;
    bool ok = reader.value(out) && reader.atEnd();
    if (!ok) {
        if (error) *error = reader.error().empty() ? "trailing text" : reader.error();
        return {};
    }
    return out;
}

JsonValue readJsonFile(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return parseJson(text.str(), error);
}

}  // namespace test
