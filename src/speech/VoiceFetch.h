// Bringing a language's voice clips in. On the desktop every voice is installed with the
// game; in the browser each language's clips are one file of the site, fetched when the
// language is chosen (then kept offline by the service worker) and written into the asset
// folder voice/<code>/. Until they are there the game speaks as a missing voice allows
// (Speaker.cpp).
#pragma once
#include <string>

void g_fetchVoice(const std::string& code);
