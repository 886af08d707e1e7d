#include "backend/sdl/SdlTextWrap.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "base/LineBreak.h"

namespace eng {

namespace {

bool isContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// One UTF-8 character at `pos`: its code point and length (malformed bytes count alone).
char32_t decode(const std::string& s, size_t pos, size_t& length) {
    unsigned char c = static_cast<unsigned char>(s[pos]);
    int more = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 0;
    char32_t cp = more == 0 ? c : more == 1 ? (c & 0x1F) : more == 2 ? (c & 0x0F) : (c & 0x07);
    length = 1;
    for (int i = 0; i < more && pos + length < s.size(); ++i, ++length) {
        unsigned char next = static_cast<unsigned char>(s[pos + length]);
        if (!isContinuationByte(next)) break;
        cp = (cp << 6) | (next & 0x3F);
    }
    return cp;
}

bool isByteOrderMark(char32_t c) { return c == 0xFEFF || c == 0xFFFE; }

// How many characters from `pos` fit in `width` pixels, as TTF_MeasureUTF8 counts them
// over the whole rest of the text, but measuring only as much of it as the answer needs:
// a window up to the next line end, grown while everything in it fits.
int charactersThatFit(TTF_Font* font, const std::string& text, size_t pos, int width) {
    size_t lineEnd = text.find('\n', pos);
    size_t limit = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
    for (size_t window = 256;; window *= 2) {
        size_t end = std::min(limit, pos + window);
        while (end < limit && isContinuationByte(static_cast<unsigned char>(text[end]))) ++end;
        std::string part = text.substr(pos, end - pos);
        int extent = 0, count = 0;
        if (TTF_MeasureUTF8(font, part.c_str(), width, &extent, &count) != 0) return 0;
        // Characters in the window (byte-order marks are not measured).
        int inWindow = 0;
        for (size_t i = 0, n; i < part.size(); i += n) inWindow += !isByteOrderMark(decode(part, i, n));
        if (count < inWindow || end == limit) return count;
    }
}

}  // namespace

std::vector<std::string> wrapTextLines(TTF_Font* font, const std::string& text, int wrapWidth) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t start = pos, stop = std::string::npos;  // stop: a line end that ends the line
        int fit = wrapWidth > 0 ? std::max(1, charactersThatFit(font, text, pos, wrapWidth)) : 0;
        int count = 0;
        size_t afterDelimiter = std::string::npos;
        while (pos < text.size()) {
            size_t n = 0;
            char32_t c = decode(text, pos, n);
            pos += n;
            if (isByteOrderMark(c)) continue;
            ++count;
            bool delimiter = wrapWidth > 0 ? (c == ' ' || c == '\t' || c == '\r' || c == '\n') : c == '\n';
            if (delimiter) {
                afterDelimiter = pos;
                if (c == '\n' || c == '\r') {
                    stop = pos - 1;
                    break;
                }
            } else if (wrapWidth > 0 && pos < text.size()) {
                size_t nextLength = 0;
                if (isCjkBreakBetween(c, decode(text, pos, nextLength))) afterDelimiter = pos;
            }
            if (count == fit) break;
        }
        // Cut after the last delimiter that fitted, otherwise inside the word.
        if (afterDelimiter != std::string::npos && pos < text.size()) pos = afterDelimiter;
        lines.push_back(text.substr(start, (stop == std::string::npos ? pos : std::min(stop, pos)) - start));
    }
    return lines;
}

SDL_Surface* renderWrappedText(TTF_Font* font, const std::string& text, int wrapWidth, TextAlign align) {
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0 || width == 0) return nullptr;
    std::vector<std::string> lines = wrapTextLines(font, text, wrapWidth);
    if (lines.empty()) lines.emplace_back();
    int n = int(lines.size());
    std::vector<int> lineWidths(lines.size(), 0);
    for (size_t i = 0; i < lines.size(); ++i) TTF_SizeUTF8(font, lines[i].c_str(), &lineWidths[i], nullptr);
    if (wrapWidth == 0) {
        if (n > 1) width = *std::max_element(lineWidths.begin(), lineWidths.end());
    } else {
        // Centred and right-aligned text is placed in the whole wrap width even on one line.
        width = n > 1 || align != TextAlign::Left ? wrapWidth : std::min(wrapWidth, width);
    }
    int lineSkip = TTF_FontLineSkip(font);
    height = std::max(height, lineSkip) + lineSkip * (n - 1);

    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0x00FFFFFF);  // white, transparent: the lines add alpha only
    const SDL_Color white{255, 255, 255, 255};
    for (int i = 0; i < n; ++i) {
        if (lines[size_t(i)].empty()) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, lines[size_t(i)].c_str(), white);
        if (!line) continue;
        int lineWidth = lineWidths[size_t(i)];
        // Centred as SDL_ttf centres: both halves rounded down on their own.
        int x = align == TextAlign::Right ? width - lineWidth : align == TextAlign::Center ? width / 2 - lineWidth / 2 : 0;
        int y = i * lineSkip;
        // Glyphs of neighbouring lines may overlap: alpha adds up as it does within a line.
        for (int row = 0; row < line->h; ++row) {
            if (y + row < 0 || y + row >= height) continue;
            auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(line->pixels) + row * line->pitch);
            auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + (y + row) * out->pitch);
            for (int col = 0; col < line->w; ++col)
                if (x + col >= 0 && x + col < width) dst[x + col] |= src[col] & 0xFF000000u;
        }
        SDL_FreeSurface(line);
    }
    return out;
}

}  // namespace eng
