// A small reader for the JSON data files the asset tools and the tests share (numbers,
// strings without escapes, arrays, objects, true/false/null). Enough for checking data,
// not a general parser: malformed input gives a null value and a message.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<JsonValue> array;
    std::map<std::string, JsonValue> object;

    const JsonValue& operator[](const std::string& key) const;
    const JsonValue& operator[](size_t index) const { return array.at(index); }
    size_t size() const { return kind == Kind::Array ? array.size() : object.size(); }
    int asInt() const { return static_cast<int>(number); }
};

// Parses text; on an error `error` says where, and the result is null.
JsonValue parseJson(const std::string& text, std::string* error = nullptr);
// Reads and parses a file (a missing file is an error too).
JsonValue readJsonFile(const std::string& path, std::string* error = nullptr);

}  // namespace test
