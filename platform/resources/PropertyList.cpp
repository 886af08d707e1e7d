/*
 * Reads XML property lists into a tree of typed values and offers lenient conversions on them. The
 * reader moves a single byte position through the text: an opening tag is consumed first, then the
 * value for that tag is read, calling itself for the members of arrays and dictionaries. A failure
 * returns empty through all levels, and the outermost call adds the reason and position. The asset
 * loaders on top fetch the text, log what went wrong and, for string dictionaries, flatten the
 * values to text.
 */
#include "resources/PropertyList.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "base/Log.h"
#include "resources/Assets.h"

namespace eng {

PlistValue PlistValue::string(std::string s) { PlistValue v; v.type_ = Type::String; v.text_ = std::move(s); return v; }
// The text keeps every digit, while the double is exact only up to 2^53.
PlistValue PlistValue::integer(long long n) { PlistValue v; v.type_ = Type::Integer; v.number_ = double(n); v.text_ = std::to_string(n); return v; }
PlistValue PlistValue::real(double d) {
    PlistValue v; v.type_ = Type::Real; v.number_ = d;
    // The stream's default precision is six significant digits, so 3.14159265 has the text
    // "3.14159" while number_ keeps the full value.
    std::ostringstream ss; ss << d; v.text_ = ss.str();
    return v;
}
PlistValue PlistValue::boolean(bool b) { PlistValue v; v.type_ = Type::Boolean; v.flag_ = b; v.number_ = b; v.text_ = b ? "true" : "false"; return v; }
// Held by shared_ptr, so copies of a value share one array instead of copying its items; dict()
// does the same. Their text stays empty.
PlistValue PlistValue::array(Array a) { PlistValue v; v.type_ = Type::Array; v.array_ = std::make_shared<Array>(std::move(a)); return v; }
PlistValue PlistValue::dict(Dict d) { PlistValue v; v.type_ = Type::Dict; v.dict_ = std::make_shared<Dict>(std::move(d)); return v; }

std::string PlistValue::asString() const { return text_; }

double PlistValue::asDouble(double fallback) const {
    if (type_ == Type::Integer || type_ == Type::Real || type_ == Type::Boolean) return number_;
    if (type_ == Type::String) {
        const char* s = text_.c_str();
        char* end = nullptr;
        // Reads a leading number and ignores the rest, so "12px" gives 12; end == s means no
        // number was found.
        double d = std::strtod(s, &end);
        return end == s ? fallback : d;
    }
    return fallback;
}
int PlistValue::asInt(int fallback) const {
    double d = asDouble(static_cast<double>(fallback));
    // Limited before the cast, because converting a double beyond int's range is undefined: 3e9
    // gives 2147483647. The cast drops the fraction, so -2.9 gives -2.
    if (d > 2147483647.0) return 2147483647;
    if (d < -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(d);
}
bool PlistValue::asBool(bool fallback) const {
    if (type_ == Type::Boolean) return flag_;
    if (type_ == Type::String) {
        // Exact matches only; another text, such as "yes" or "True", gives the fallback.
        if (text_ == "true" || text_ == "1") return true;
        if (text_ == "false" || text_ == "0") return false;
        return fallback;
    }
    if (type_ == Type::Integer || type_ == Type::Real) return number_ != 0;
    return fallback;
}
const PlistValue::Array& PlistValue::asArray() const {
    // A shared empty array lets callers loop over a value of another type without checking it, and
    // keeps the returned reference valid.
    static const Array empty;
    return array_ ? *array_ : empty;
}
const PlistValue::Dict& PlistValue::asDict() const {
    static const Dict empty;
    return dict_ ? *dict_ : empty;
}
const PlistValue* PlistValue::find(const std::string& key) const {
    if (!dict_) return nullptr;
    auto it = dict_->find(key);
    return it == dict_->end() ? nullptr : &it->second;
}

namespace {

// A small recursive-descent reader of the XML subset property lists use. Depth is
// bounded so that hostile nesting cannot exhaust the stack.
class PlistReader {
public:
    explicit PlistReader(const std::string& s) : s_(s) {}

    std::optional<PlistValue> document(std::string* error) {
        skipProlog();
        std::string tag;
        if (!openTag(tag)) return fail(error, "no root element");
        std::optional<PlistValue> v;
        if (tag == "plist") {
            skipSpaceAndComments();
            std::string inner;
            if (!openTag(inner)) return fail(error, "empty plist");
            v = value(inner, 0);
            // The wrapper must be closed after its one value, so a file cut off there is refused
            // even though the value itself was whole.
            if (v) { skipSpaceAndComments(); if (!closeTag("plist")) v.reset(); }
        } else {
            v = value(tag, 0);
        }
        if (!v) return fail(error, error_.empty() ? "malformed" : error_);
        return v;
    }

private:
    std::optional<PlistValue> fail(std::string* error, const std::string& why) {
        // The position is where reading stopped, which may lie a little past the fault.
        if (error) *error = why + " (near byte " + std::to_string(p_) + ")";
        return std::nullopt;
    }
    bool atEnd() const { return p_ >= s_.size(); }
    // p_ must not pass the end of the text, or compare would throw; each step that moves it stops
    // at s_.size(). Near the end compare sees fewer characters and reports no match.
    bool startsWith(const char* t) const { return s_.compare(p_, std::char_traits<char>::length(t), t) == 0; }

    void skipSpace() { while (!atEnd() && std::isspace(static_cast<unsigned char>(s_[p_]))) ++p_; }
    void skipSpaceAndComments() {
        for (;;) {
            skipSpace();
            if (startsWith("<!--")) {
                size_t e = s_.find("-->", p_ + 4);
                p_ = e == std::string::npos ? s_.size() : e + 3;
            } else {
                return;
            }
        }
    }
    void skipProlog() {
        for (;;) {
            // Comments have to go first: they also begin with "<!", and the search below would end
            // at a '>' inside one.
            skipSpaceAndComments();
            if (startsWith("<?") || startsWith("<!")) {
                size_t e = s_.find('>', p_);
                p_ = e == std::string::npos ? s_.size() : e + 1;
            } else {
                return;
            }
        }
    }
    // Reads "<name attrs>" or "<name/>"; selfClosing_ tells which.
    bool openTag(std::string& name) {
        skipSpaceAndComments();
        // A closing tag is refused without being consumed, so the caller can still match it.
        if (atEnd() || s_[p_] != '<' || (p_ + 1 < s_.size() && s_[p_ + 1] == '/')) return false;
        size_t e = s_.find('>', p_);
        if (e == std::string::npos) return false;
        std::string inside = s_.substr(p_ + 1, e - p_ - 1);
        p_ = e + 1;
        // The slash is removed before the name is cut at white space, so "<true />" and "<true/>"
        // both give "true".
        selfClosing_ = !inside.empty() && inside.back() == '/';
        if (selfClosing_) inside.pop_back();
        size_t sp = inside.find_first_of(" \t\r\n");
        name = inside.substr(0, sp);
        return !name.empty();
    }
    bool closeTag(const std::string& name) {
        skipSpaceAndComments();
        std::string t = "</" + name;
        if (!startsWith(t.c_str())) return false;
        size_t e = s_.find('>', p_);
        if (e == std::string::npos) return false;
        p_ = e + 1;
        return true;
    }
    bool text(const std::string& name, std::string& out) {
        // Must run right after the element's openTag, since the next opening tag overwrites
        // selfClosing_.
        if (selfClosing_) { out.clear(); return true; }
        size_t e = s_.find('<', p_);
        if (e == std::string::npos) return false;
        // Entities are decoded only after the end is found, so that an escaped "&lt;" does not end
        // the text. White space is kept as it stands.
        out = unescape(s_.substr(p_, e - p_));
        p_ = e;
        return closeTag(name);
    }
    static std::string unescape(const std::string& in) {
        std::string out;
        out.reserve(in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            if (in[i] != '&') { out += in[i]; continue; }
            size_t semi = in.find(';', i);
            // With no semicolon within 10 bytes the ampersand stands for itself, as in "R&D". A
            // closed but unknown entity is copied whole.
            if (semi == std::string::npos || semi - i > 10) { out += in[i]; continue; }
            std::string ent = in.substr(i + 1, semi - i - 1);
            if (ent == "lt") out += '<';
            else if (ent == "gt") out += '>';
            else if (ent == "amp") out += '&';
            else if (ent == "quot") out += '"';
            else if (ent == "apos") out += '\'';
            else if (!ent.empty() && ent[0] == '#') {
                // Skips "#x" or "#" before the digits: "&#x20AC;" and "&#8364;" give the same
                // character.
                long code = ent.size() > 1 && (ent[1] == 'x' || ent[1] == 'X')
                                ? std::strtol(ent.c_str() + 2, nullptr, 16)
                                : std::strtol(ent.c_str() + 1, nullptr, 10);
                appendUtf8(out, code);
            } else { out += in.substr(i, semi - i + 1); }
            // Jumps past the entity so its result is not decoded again: "&amp;lt;" becomes "&lt;"
            // and not "<".
            i = semi;
        }
        return out;
    }
    static void appendUtf8(std::string& out, long c) {
        // Zero is also what strtol gives for a reference without digits, so "&#;" adds nothing.
        if (c <= 0 || c > 0x10FFFF) return;
        if (c < 0x80) out += char(c);
        else if (c < 0x800) { out += char(0xC0 | (c >> 6)); out += char(0x80 | (c & 0x3F)); }
        else if (c < 0x10000) { out += char(0xE0 | (c >> 12)); out += char(0x80 | ((c >> 6) & 0x3F)); out += char(0x80 | (c & 0x3F)); }
        else { out += char(0xF0 | (c >> 18)); out += char(0x80 | ((c >> 12) & 0x3F)); out += char(0x80 | ((c >> 6) & 0x3F)); out += char(0x80 | (c & 0x3F)); }
    }

    // Expects the opening tag to be consumed already, with selfClosing_ still describing it. On
    // success p_ stands just after the element's end.
    std::optional<PlistValue> value(const std::string& tag, int depth) {
        // The root value is at depth 0, so 64 levels may nest below it and the next is refused.
        if (depth > 64) { error_ = "nesting too deep"; return std::nullopt; }
        std::string t;
        if (tag == "string" || tag == "date" || tag == "data") {
            if (!text(tag, t)) return std::nullopt;
            return PlistValue::string(t);
        }
        if (tag == "integer") {
            if (!text(tag, t)) return std::nullopt;
            // Text without leading digits gives 0, not an error, and a number too large is held at
            // the limit of long long.
            return PlistValue::integer(std::strtoll(t.c_str(), nullptr, 10));
        }
        if (tag == "real") {
            if (!text(tag, t)) return std::nullopt;
            return PlistValue::real(std::strtod(t.c_str(), nullptr));
        }
        if (tag == "true" || tag == "false") {
            if (!selfClosing_ && !closeTag(tag)) return std::nullopt;
            return PlistValue::boolean(tag == "true");
        }
        if (tag == "array") {
            PlistValue::Array items;
            // Tested before any item is read, because the items' own tags change selfClosing_.
            if (selfClosing_) return PlistValue::array(items);
            for (;;) {
                skipSpaceAndComments();
                // Any closing tag ends the loop; closeTag below then checks that it belongs to
                // this array.
                if (startsWith("</")) break;
                std::string inner;
                if (!openTag(inner)) return std::nullopt;
                auto v = value(inner, depth + 1);
                if (!v) return std::nullopt;
                items.push_back(std::move(*v));
            }
            if (!closeTag("array")) return std::nullopt;
            return PlistValue::array(std::move(items));
        }
        if (tag == "dict") {
            PlistValue::Dict d;
            if (selfClosing_) return PlistValue::dict(d);
            for (;;) {
                skipSpaceAndComments();
                if (startsWith("</")) break;
                std::string k;
                // openTag runs first and fills k, so the comparison sees the new name.
                if (!openTag(k) || k != "key") { error_ = "expected <key>"; return std::nullopt; }
                std::string key;
                if (!text("key", key)) return std::nullopt;
                std::string inner;
                if (!openTag(inner)) { error_ = "key \"" + key + "\" has no value"; return std::nullopt; }
                auto v = value(inner, depth + 1);
                if (!v) return std::nullopt;
                // A repeated key keeps its last value.
                d[key] = std::move(*v);
            }
            if (!closeTag("dict")) return std::nullopt;
            return PlistValue::dict(std::move(d));
        }
        error_ = "unknown element <" + tag + ">";
        return std::nullopt;
    }

    // Only a reference, so the text must outlive the reader. The values built from it hold their
    // own copies.
    const std::string& s_;
    size_t p_ = 0;
    bool selfClosing_ = false;
    std::string error_;
};

}  // namespace

std::optional<PlistValue> parsePlist(const std::string& xml, std::string* error) {
    PlistReader reader(xml);
    return reader.document(error);
}

std::optional<PlistValue> loadPlistAsset(const std::string& assetName) {
    auto text = Assets::readText(assetName);
    if (!text) {
        reportMissingAsset("file", assetName);
        return std::nullopt;
    }
    std::string why;
    auto v = parsePlist(*text, &why);
    if (!v) logError("cannot read \"" + assetName + "\": " + why);
    return v;
}

std::optional<StringDictionary> loadStringDictionary(const std::string& assetName) {
    auto v = loadPlistAsset(assetName);
    if (!v) return std::nullopt;
    if (!v->isDict()) {
        logError("\"" + assetName + "\" is not a dictionary");
        return std::nullopt;
    }
    StringDictionary out;
    // Goes through the dictionary owned by v, which has to live until the loop ends. Nested
    // containers are left out without a message, and an integer written as 007 comes out as "7",
    // since its text was rebuilt from the number.
    for (auto& [k, val] : v->asDict())
        if (!val.isDict() && !val.isArray()) out[k] = val.asString();
    return out;
}

}  // namespace eng
