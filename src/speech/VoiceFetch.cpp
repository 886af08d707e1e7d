#include "speech/VoiceFetch.h"

#include "resources/Assets.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
// clang-format off
EM_JS(void, tamu_fetch_voice, (const char* url, const char* folder), {
    TamuWeb.voice.fetch(UTF8ToString(url), UTF8ToString(folder));
});
// clang-format on
#endif

void g_fetchVoice(const std::string& code) {
#ifdef __EMSCRIPTEN__
    const std::string folder = eng::Assets::fullPath("voice/" + code);
    if (folder.empty() || eng::Assets::exists("voice/" + code + "/say_right_1.mp3")) return;
    tamu_fetch_voice(("voice-" + code + ".pack").c_str(), folder.c_str());
#else
    (void)code;
#endif
}
