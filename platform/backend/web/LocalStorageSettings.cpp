#include "backend/web/LocalStorageSettings.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Log.h"
#include "storage/AsideCopies.h"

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
EM_JS(int, tamu_storage_move, (const char* from, const char* to), {
    try {
        var text = window.localStorage.getItem(UTF8ToString(from));
        if (text === null) return 0;
        window.localStorage.setItem(UTF8ToString(to), text);
        window.localStorage.removeItem(UTF8ToString(from));
        return 1;
    } catch (e) {
        return 0;
    }
});
EM_JS(void, tamu_storage_remove, (const char* key), {
    try {
        window.localStorage.removeItem(UTF8ToString(key));
    } catch (e) {
    }
});
// Every key, one a line.
EM_JS(char*, tamu_storage_keys, (), {
    try {
        var keys = [];
        for (var i = 0; i < window.localStorage.length; ++i) keys.push(window.localStorage.key(i));
        var text = keys.join(String.fromCharCode(10));
        var size = lengthBytesUTF8(text) + 1;
        var out = _malloc(size);
        stringToUTF8(text, out, size);
        return out;
    } catch (e) {
        return 0;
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

namespace {
std::vector<std::string> storedKeys() {
    std::vector<std::string> keys;
    if (char* text = tamu_storage_keys()) {
        std::string all(text);
        std::free(text);
        for (size_t start = 0; start <= all.size();) {
            size_t end = std::min(all.find('\n', start), all.size());
            keys.push_back(all.substr(start, end - start));
            start = end + 1;
        }
    }
    return keys;
}

void dropOldCopies(std::vector<std::string> keys, const std::string& target, const std::string& stem) {
    keys.push_back(target);
    for (const std::string& old : asideCopiesToDrop(keys, stem)) {
        tamu_storage_remove(old.c_str());
        logInfo("removed the oldest set-aside settings copy " + old + " from localStorage");
    }
}
}  // namespace

void LocalStorageSettings::setAside(const std::string& reason) {
    std::vector<std::string> keys = storedKeys();
    const std::string stem = key_ + ".damaged";
    const std::string target = asideName(stem, nextAsideNumber(keys, stem));
    if (!tamu_storage_move(key_.c_str(), target.c_str())) {
        logError("cannot set the damaged settings in localStorage aside (" + reason + ")");
        return;
    }
    logWarning("settings in localStorage set aside as " + target + ": " + reason);
    dropOldCopies(keys, target, stem);
}

bool LocalStorageSettings::keepCopyAside(const std::string& reason) {
    std::optional<std::string> text = load();
    std::vector<std::string> keys = storedKeys();
    const std::string stem = key_ + ".damaged";
    const std::string target = asideName(stem, nextAsideNumber(keys, stem));
    if (!text || !tamu_storage_set(target.c_str(), text->c_str())) {
        logWarning("cannot keep a copy of the damaged settings in localStorage (" + reason + ")");
        return false;
    }
    logWarning("a copy of the settings in localStorage as they were (" + reason + ") is kept as " + target);
    dropOldCopies(keys, target, stem);
    return true;
}

}  // namespace eng
