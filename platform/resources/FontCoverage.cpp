#include "resources/FontCoverage.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "base/Log.h"
#include "resources/Assets.h"

namespace eng {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Big-endian reads that answer 0 past the end, so a cut file reads as empty tables.
struct Bytes {
    const std::string& data;
    uint32_t u16(size_t at) const {
        if (at + 2 > data.size()) return 0;
        return uint32_t(uint8_t(data[at])) << 8 | uint8_t(data[at + 1]);
    }
    uint32_t u32(size_t at) const { return at + 4 > data.size() ? 0 : u16(at) << 16 | u16(at + 2); }
    bool has(size_t at, size_t length) const { return at <= data.size() && length <= data.size() - at; }
};
}  // namespace

void FontCoverage::add(char32_t first, char32_t last) {
    if (last < first) return;
    if (!ranges_.empty() && ranges_.back().first <= first && ranges_.back().second + 1 >= first)
        ranges_.back().second = std::max(ranges_.back().second, last);
    else
        ranges_.emplace_back(first, last);
}

FontCoverage FontCoverage::read(const std::string& data) {
    FontCoverage coverage;
    Bytes b{data};
    const uint32_t tables = b.u16(4);
    size_t cmap = 0;
    for (uint32_t i = 0; i < tables && b.has(12 + 16 * size_t(i), 16); ++i) {
        const size_t record = 12 + 16 * size_t(i);
        if (data.compare(record, 4, "cmap") == 0) cmap = b.u32(record + 8);
    }
    if (!cmap || !b.has(cmap, 4)) return coverage;
    // The best Unicode subtable: full repertoire (format 12) before the BMP (format 4).
    size_t best = 0;
    uint32_t bestFormat = 0;
    for (uint32_t i = 0, n = b.u16(cmap + 2); i < n && b.has(cmap + 4 + 8 * size_t(i), 8); ++i) {
        const size_t record = cmap + 4 + 8 * size_t(i);
        const uint32_t platform = b.u16(record), encoding = b.u16(record + 2);
        const size_t at = cmap + b.u32(record + 4);
        const uint32_t format = b.u16(at);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (unicode && (format == 12 || format == 4) && format > bestFormat && b.has(at, 8)) {
            best = at;
            bestFormat = format;
        }
    }
    if (bestFormat == 12) {
        const uint32_t groups = b.u32(best + 12);
        for (uint32_t g = 0; g < groups && b.has(best + 16 + 12 * size_t(g), 12); ++g) {
            const size_t at = best + 16 + 12 * size_t(g);
            char32_t first = b.u32(at), last = std::min<char32_t>(b.u32(at + 4), 0x10FFFF);
            if (b.u32(at + 8) == 0) ++first;  // glyph 0 is the missing-character box
            coverage.add(first, last);
        }
    } else if (bestFormat == 4) {
        const size_t segments = b.u16(best + 6) / 2;
        const size_t ends = best + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                     offsets = deltas + 2 * segments;
        if (!b.has(offsets, 2 * segments)) return coverage;
        // Segments come in order; each character is read once however a file overlaps
        // them, so a damaged map costs at most the 65,536 of the plane.
        uint32_t unread = 0;
        for (size_t s = 0; s < segments; ++s) {
            const uint32_t first = b.u16(starts + 2 * s), last = b.u16(ends + 2 * s);
            const uint32_t delta = b.u16(deltas + 2 * s), offset = b.u16(offsets + 2 * s);
            for (uint32_t c = std::max(first, unread); c <= last && c != 0xFFFF; unread = ++c) {
                uint32_t glyph;
                if (offset == 0) {
                    glyph = (c + delta) & 0xFFFF;
                } else {
                    const size_t at = offsets + 2 * s + offset + 2 * size_t(c - first);
                    glyph = b.u16(at);
                    if (glyph) glyph = (glyph + delta) & 0xFFFF;
                }
                if (glyph) coverage.add(c, c);
            }
        }
    }
    // Sorted and merged, as a lookup needs (a damaged map may hold groups out of order).
    std::vector<std::pair<char32_t, char32_t>> ranges;
    ranges.swap(coverage.ranges_);
    std::sort(ranges.begin(), ranges.end());
    for (auto [first, last] : ranges) coverage.add(first, last);
    return coverage;
}

bool FontCoverage::covers(char32_t c) const {
    auto it = std::upper_bound(ranges_.begin(), ranges_.end(), std::make_pair(c, char32_t(0x10FFFF)));
    return it != ranges_.begin() && std::prev(it)->second >= c;
}

namespace {
std::map<std::string, FontCoverage>& readCoverages() {
    static std::map<std::string, FontCoverage> read;
    return read;
}
}  // namespace

void forgetFontCoverage() { readCoverages().clear(); }

const FontCoverage& fontCoverage(const std::string& assetName) {
    auto& read = readCoverages();
    auto it = read.find(assetName);
    if (it != read.end()) return it->second;
    FontCoverage coverage = FontCoverage::read(Assets::readText(assetName).value_or(std::string()));
    if (coverage.empty()) logWarning("font " + assetName + ": no character map could be read");
    return read.emplace(assetName, std::move(coverage)).first->second;
}

std::vector<char32_t> decodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool ok = length > 0 && i + length <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are malformed too.
        static const char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (c < kSmallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)) ok = false;
        out.push_back(ok ? c : kReplacement);
        i += ok ? length : 1;
    }
    return out;
}

std::string encodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace eng
