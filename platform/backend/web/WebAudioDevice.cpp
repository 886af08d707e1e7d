#include "backend/web/WebAudioDevice.h"

#include <emscripten.h>

namespace {
// clang-format off
EM_JS(void, tamu_play_effect, (const char* path, int loop, float pitch, float pan, float gain), {
    TamuWeb.audio.playEffect(UTF8ToString(path), !!loop, pitch, pan, gain);
});
EM_JS(void, tamu_play_music, (const char* path, int loop), { TamuWeb.audio.playMusic(UTF8ToString(path), !!loop); });
EM_JS(void, tamu_pause_music, (), { TamuWeb.audio.pauseMusic(); });
EM_JS(void, tamu_resume_music, (), { TamuWeb.audio.resumeMusic(); });
EM_JS(void, tamu_stop_music, (), { TamuWeb.audio.stopMusic(); });
EM_JS(void, tamu_pause_effects, (), { TamuWeb.audio.pauseEffects(); });
EM_JS(void, tamu_resume_effects, (), { TamuWeb.audio.resumeEffects(); });
EM_JS(void, tamu_stop_effects, (), { TamuWeb.audio.stopEffects(); });
// The clips as one text, a newline between names (asset paths never hold one; an empty
// name is a pause).
EM_JS(void, tamu_play_speech, (const char* paths, int after, double gap, double pause), {
    TamuWeb.audio.speak(UTF8ToString(paths).split('\n'), !!after, gap, pause);
});
EM_JS(void, tamu_stop_speech, (), { TamuWeb.audio.stopSpeech(); });
EM_JS(void, tamu_duck_music, (int ducked), { TamuWeb.audio.duckMusic(!!ducked); });
// clang-format on
}  // namespace

namespace eng {

void WebAudioDevice::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    // A rate of zero or less would stall the source; keep it audible.
    tamu_play_effect(path.c_str(), loop, pitch > 0.01f ? pitch : 1.0f, pan, gain);
}
void WebAudioDevice::playMusic(const std::string& path, bool loop) { tamu_play_music(path.c_str(), loop); }
void WebAudioDevice::pauseMusic() { tamu_pause_music(); }
void WebAudioDevice::resumeMusic() { tamu_resume_music(); }
void WebAudioDevice::stopMusic() { tamu_stop_music(); }
void WebAudioDevice::pauseAllEffects() { tamu_pause_effects(); }
void WebAudioDevice::resumeAllEffects() { tamu_resume_effects(); }
void WebAudioDevice::stopAllEffects() { tamu_stop_effects(); }
void WebAudioDevice::playSpeech(const std::vector<std::string>& paths, bool afterCurrent, SpeechTiming timing) {
    std::string joined;
    for (size_t i = 0; i < paths.size(); ++i) joined += (i ? "\n" : "") + paths[i];
    tamu_play_speech(joined.c_str(), afterCurrent, timing.gapSeconds, timing.pauseSeconds);
}
void WebAudioDevice::stopSpeech() { tamu_stop_speech(); }
void WebAudioDevice::duckMusic(bool ducked) { tamu_duck_music(ducked); }

}  // namespace eng
