// Tells the system which language the game's words are in now. In the browser that is the
// page's <html lang>, by which screen readers, the browser's own voices and its fonts
// choose theirs (and a translating browser leaves the page alone); a desktop window has
// nothing to set. Each backend provides it.
#pragma once
#include <string>

namespace eng {

// `tag` is a BCP 47 language tag: "en", "fr", "pt-BR", "zh-CN".
void setPageLanguage(const std::string& tag);

}  // namespace eng
