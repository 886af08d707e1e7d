#include "resources/BitmapFont.h"

#include <sstream>

#include "base/Log.h"
#include "resources/Assets.h"
#include "resources/TextureCache.h"

namespace eng {

namespace {
// key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> fields(const std::string& line) {
    std::map<std::string, std::string> out;
    size_t p = line.find(' ');
    while (p != std::string::npos && p < line.size()) {
        while (p < line.size() && line[p] == ' ') ++p;
        size_t eq = line.find('=', p);
        if (eq == std::string::npos) break;
        std::string key = line.substr(p, eq - p);
        size_t v = eq + 1;
        std::string value;
        if (v < line.size() && line[v] == '"') {
            size_t close = line.find('"', v + 1);
            if (close == std::string::npos) close = line.size();
            value = line.substr(v + 1, close - v - 1);
            p = close + 1;
        } else {
            size_t sp = line.find(' ', v);
            value = line.substr(v, sp == std::string::npos ? std::string::npos : sp - v);
            p = sp;
        }
        out[key] = value;
    }
    return out;
}
int num(const std::map<std::string, std::string>& f, const char* k) {
    auto it = f.find(k);
    return it == f.end() ? 0 : std::atoi(it->second.c_str());
}
}  // namespace

std::optional<BitmapFont> parseBitmapFont(const std::string& text, const std::string& fntAssetName, std::string* why,
                                          int pageWidth, int pageHeight) {
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        return std::nullopt;
    };
    BitmapFont font;
    std::istringstream in(text);
    std::string line;
    int declared = -1;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string kind = line.substr(0, line.find(' '));
        auto f = fields(line);
        if (kind == "common") {
            font.lineHeight = num(f, "lineHeight");
            font.base = num(f, "base");
        } else if (kind == "page") {
            if (num(f, "id") == 0) font.page = Assets::sibling(fntAssetName, f["file"]);
        } else if (kind == "chars") {
            declared = num(f, "count");
        } else if (kind == "char") {
            for (const char* key : {"id", "x", "y", "width", "height", "xoffset", "yoffset", "xadvance"})
                if (!f.count(key)) return fail("a character line is cut short: \"" + line + "\"");
            BitmapFont::Char c{num(f, "x"), num(f, "y"), num(f, "width"), num(f, "height"),
                               num(f, "xoffset"), num(f, "yoffset"), num(f, "xadvance")};
            if (c.x < 0 || c.y < 0 || c.width < 0 || c.height < 0 ||
                (pageWidth > 0 && (c.x + c.width > pageWidth || c.y + c.height > pageHeight)))
                return fail("character " + f["id"] + " lies outside its page");
            font.chars[num(f, "id")] = c;
        }
    }
    if (font.page.empty()) return fail("it names no page picture");
    if (font.lineHeight <= 0) return fail("it has no line height");
    if (font.chars.empty()) return fail("it has no characters");
    if (declared > int(font.chars.size()))
        return fail("it declares " + std::to_string(declared) + " characters but holds " +
                    std::to_string(font.chars.size()) + " (cut short?)");
    return font;
}

namespace {
std::map<std::string, std::unique_ptr<BitmapFont>>& loadedFonts() {
    static std::map<std::string, std::unique_ptr<BitmapFont>> cache;
    return cache;
}
}  // namespace

void forgetBitmapFonts() { loadedFonts().clear(); }

const BitmapFont* loadBitmapFont(const std::string& fntAssetName) {
    auto& cache = loadedFonts();
    auto it = cache.find(fntAssetName);
    if (it != cache.end()) return it->second.get();
    std::unique_ptr<BitmapFont> font;
    if (auto text = Assets::readText(fntAssetName)) {
        // The page's size from its header, so glyphs outside it are caught before drawing.
        int pageWidth = 0, pageHeight = 0;
        if (auto page = parseBitmapFont(*text, fntAssetName); page && Assets::exists(page->page))
            readImageSize(Assets::fullPath(page->page), pageWidth, pageHeight);
        std::string why;
        if (auto f = parseBitmapFont(*text, fntAssetName, &why, pageWidth, pageHeight))
            font = std::make_unique<BitmapFont>(*f);
        else
            logError("bitmap font \"" + fntAssetName + "\" is damaged: " + why + "; its texts show as placeholders");
    } else {
        reportMissingAsset("font", fntAssetName);
    }
    const BitmapFont* out = font.get();
    cache[fntAssetName] = std::move(font);
    return out;
}

}  // namespace eng
