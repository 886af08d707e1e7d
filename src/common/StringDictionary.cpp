#include "common/StringDictionary.h"

#include "base/Log.h"

eng::StringDictionary g_strdic;

bool g_loadStringDictionary(const std::string& assetName) {
    auto loaded = eng::loadStringDictionary(assetName);
    g_strdic = loaded ? std::move(*loaded) : eng::StringDictionary();
    return loaded.has_value();
}

const std::string* g_findString(const std::string& key) {
    auto it = g_strdic.find(key);
    return it == g_strdic.end() ? nullptr : &it->second;
}

std::string g_getString(const std::string& key) {
    if (const std::string* text = g_findString(key)) return *text;
    eng::reportMissingAsset("text key", key);
    return std::string();
}
