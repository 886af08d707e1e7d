#include "backend/web/LocalStorageSettings.h"

#include <emscripten.h>

#include <cstdlib>

#include "base/Log.h"

namespace {
// localStorage can be missing or refuse writes (private windows, a full quota): every
// call reports failure instead of throwing into the program.
// clang-format off
EM_JS(char*, tamu_storage_get, (const char* key), {
    try {
        var text = window.localStorage.getItem(UTF8ToString(key));
        if (text === null) return 0;
        var size = lengthBytesUTF8(text) + 1;
        var out = _malloc(size);
        stringToUTF8(text, out, size);
        return out;
    } catch (e) {
        return 0;
    }
});
EM_JS(int, tamu_storage_set, (const char* key, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});
EM_JS(void, tamu_storage_move, (const char* from, const char* to), {
    try {
        var text = window.localStorage.getItem(UTF8ToString(from));
        if (text !== null) window.localStorage.setItem(UTF8ToString(to), text);
        window.localStorage.removeItem(UTF8ToString(from));
    } catch (e) {
    }
});
// clang-format on
}  // namespace

namespace eng {

std::optional<std::string> LocalStorageSettings::load() {
    char* text = tamu_storage_get(key_.c_str());
    if (!text) return std::nullopt;
    std::string out(text);
    std::free(text);
    return out;
}

bool LocalStorageSettings::save(const std::string& text) {
    if (tamu_storage_set(key_.c_str(), text.c_str())) return true;
    logError("cannot store the settings in localStorage");
    return false;
}

void LocalStorageSettings::setAside(const std::string& reason) {
    logWarning("settings in localStorage set aside as " + key_ + ".damaged: " + reason);
    tamu_storage_move(key_.c_str(), (key_ + ".damaged").c_str());
}

}  // namespace eng
