#include "backend/web/WebDeviceVoice.h"

#include <emscripten.h>

#include <sstream>

namespace {
// clang-format off
EM_JS(void, tamu_voice_list, (), { TamuVoice.list(); });
EM_JS(int, tamu_voice_for, (const char* language), { return TamuVoice.voiceFor(UTF8ToString(language)); });
EM_JS(void, tamu_voice_say, (int id, const char* text, const char* language, double rate), {
    TamuVoice.say(id, UTF8ToString(text), UTF8ToString(language), rate);
});
EM_JS(void, tamu_voice_cancel, (), { TamuVoice.cancel(); });
// The events as lines "kind id why" (kind 0 started, 1 ended, 2 failed), as many as fit.
EM_JS(void, tamu_voice_take_events, (char* out, int size), { stringToUTF8(TamuVoice.takeEvents(size - 1), out, size); });
// clang-format on
}  // namespace

namespace eng {

WebDeviceVoice::WebDeviceVoice() { tamu_voice_list(); }

DeviceVoiceAnswer WebDeviceVoice::voiceFor(const std::string& language) {
    switch (tamu_voice_for(language.c_str())) {
    case 0: return DeviceVoiceAnswer::Listing;
    case 1: return DeviceVoiceAnswer::Speaks;
    default: return DeviceVoiceAnswer::None;
    }
}

void WebDeviceVoice::say(int id, const std::string& text, const std::string& language, double rate) {
    tamu_voice_say(id, text.c_str(), language.c_str(), rate);
}

void WebDeviceVoice::cancel() { tamu_voice_cancel(); }

std::vector<DeviceVoiceEvent> WebDeviceVoice::takeEvents() {
    char lines[1024] = "";
    tamu_voice_take_events(lines, sizeof lines);
    std::vector<DeviceVoiceEvent> events;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        int kind = -1;
        DeviceVoiceEvent e;
        if (!(fields >> kind >> e.id) || kind < 0 || kind > 2) continue;
        e.kind = DeviceVoiceEvent::Kind(kind);
        std::getline(fields >> std::ws, e.why);
        events.push_back(e);
    }
    return events;
}

}  // namespace eng
