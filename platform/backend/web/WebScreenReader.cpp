#include "backend/web/WebScreenReader.h"

#include <emscripten.h>

#include <string>

#include "app/ScriptDriver.h"
#include "base/Log.h"
#include "scene/Director.h"
#include "ui/AccessibleScreen.h"

namespace {
// clang-format off
EM_JS(void, tamu_mirror_rebuild, (const char* json, int serial), { TamuA11y.rebuild(UTF8ToString(json), serial); });
EM_JS(void, tamu_mirror_say, (const char* text), { TamuA11y.say(UTF8ToString(text)); });
// clang-format on

std::string g_signature;
int g_mirrorSerial = 0;
unsigned g_announced = 0;
}  // namespace

namespace eng {

void syncScreenReader() {
    const Announcement& said = lastAnnouncement();
    if (said.serial != g_announced) {
        g_announced = said.serial;
        tamu_mirror_say(said.text.c_str());
    }
    AccessibleScreen screen = describeScreen(Director::instance().runningScene());
    std::string signature = screen.signature();
    if (signature == g_signature) return;
    g_signature = signature;
    std::string json = "{\"heading\":\"" + jsonEscape(screen.heading) + "\",\"buttons\":[";
    for (size_t i = 0; i < screen.buttons.size(); ++i)
        json += (i ? ",\"" : "\"") + jsonEscape(screen.buttons[i].name) + "\"";
    json += "]}";
    tamu_mirror_rebuild(json.c_str(), ++g_mirrorSerial);
}

}  // namespace eng

// Button `index` of mirror `serial` was pressed (a screen reader's double tap, Enter or
// Space): it taps the game's button at its centre, the path a finger takes. A press on a
// mirror the screen has moved on from is logged and dropped.
extern "C" EMSCRIPTEN_KEEPALIVE void tamuWebPressMirrored(int index, int serial) {
    eng::AccessibleScreen screen = eng::describeScreen(eng::Director::instance().runningScene());
    if (serial != g_mirrorSerial || screen.signature() != g_signature || index < 0 ||
        size_t(index) >= screen.buttons.size()) {
        eng::logWarning("screen reader: a press on a button no longer shown was dropped");
        return;
    }
    eng::pressAt(screen.buttons[size_t(index)].centre);
}

// A mirrored button got the page's focus (a screen reader's cursor, Tab). The canvas's
// focus ring is to follow it here: describeScreen(...).buttons[index].node is the game's
// button, once the keyboard's focus model can be told which one to ring.
extern "C" EMSCRIPTEN_KEEPALIVE void tamuWebMirrorFocused(int index) { (void)index; }
