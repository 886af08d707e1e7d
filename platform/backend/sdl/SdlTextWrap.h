// Wrapped text for the SDL backend, in time linear in the text's length.
//
// SDL_ttf's own wrapped rendering measures the whole rest of the text again for every
// line, so a long text (a 44,000-character agreement) takes seconds and ten times that
// takes minutes. These functions break lines by the same rules - at the last space, tab
// or line end that fits, inside a word when none does, a line end always - but measure
// only a window of the text around each line, then draw the lines one by one into one
// picture laid out as SDL_ttf lays it out (same size, same pixels). Chinese text, which
// SDL_ttf breaks only where it must, also breaks between its characters where the rules
// of base/LineBreak.h allow (never before "，" or after "（"); Latin text is unchanged.
#pragma once
#include <string>
#include <vector>

#include "backend/RenderDevice.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng {

// The lines of `text` at `wrapWidth` pixels (0: only at line ends), each as drawn: a
// line cut at a space keeps that space, a line end is dropped.
std::vector<std::string> wrapTextLines(TTF_Font* font, const std::string& text, int wrapWidth);

// White text (alpha only, SDL_PIXELFORMAT_ARGB8888) wrapped and aligned; nullptr when the
// text draws nothing at all.
SDL_Surface* renderWrappedText(TTF_Font* font, const std::string& text, int wrapWidth, TextAlign align);

}  // namespace eng
