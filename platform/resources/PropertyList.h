// Reader for XML property lists (the layout texture packers, particle editors and the
// game's own dictionaries use): <plist><dict><key>k</key><string>v</string>...</dict>.
// Values: string, integer, real, true/false, date/data (kept as text), array, dict.
// Malformed input gives nullopt with a reason; it never throws or reads past the text.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class PlistValue {
public:
    enum class Type { String, Integer, Real, Boolean, Array, Dict };
    using Array = std::vector<PlistValue>;
    using Dict = std::map<std::string, PlistValue>;

    PlistValue() = default;
    static PlistValue string(std::string s);
    static PlistValue integer(long long v);
    static PlistValue real(double v);
    static PlistValue boolean(bool v);
    static PlistValue array(Array a);
    static PlistValue dict(Dict d);

    Type type() const { return type_; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isArray() const { return type_ == Type::Array; }

    // Conversions are lenient, as readers of these files expect: a number stored as a
    // string reads as a number and the other way round.
    std::string asString() const;
    double asDouble(double fallback = 0) const;
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;

    const Array& asArray() const;
    const Dict& asDict() const;
    // Member of a dict, or nullptr.
    const PlistValue* find(const std::string& key) const;

private:
    Type type_ = Type::String;
    std::string text_;
    double number_ = 0;
    bool flag_ = false;
    std::shared_ptr<Array> array_;
    std::shared_ptr<Dict> dict_;
};

std::optional<PlistValue> parsePlist(const std::string& xml, std::string* error = nullptr);

// Reads an asset that holds a dictionary of texts (the string dictionary, the puzzle
// files). Values that are numbers are given as their text. Missing or damaged files are
// logged and give nullopt.
using StringDictionary = std::map<std::string, std::string>;
std::optional<StringDictionary> loadStringDictionary(const std::string& assetName);
std::optional<PlistValue> loadPlistAsset(const std::string& assetName);

}  // namespace eng
