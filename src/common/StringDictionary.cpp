#include "common/StringDictionary.h"

#include "base/Log.h"

eng::StringDictionary g_stringDictionary;

bool g_loadStringDictionary(const std::string& assetName) {
    auto loaded = eng::loadStringDictionary(assetName);
    g_stringDictionary = loaded ? std::move(*loaded) : eng::StringDictionary();
    return loaded.has_value();
}

std::string g_dictionaryAssetName(const std::string& language) {
    return language == "en" ? "strData.xml" : "strData_" + language + ".xml";
}

bool g_loadLanguageDictionary(const std::string& language) {
    if (!g_loadStringDictionary()) return false;
    if (language == "en") return true;
    auto translated = eng::loadStringDictionary(g_dictionaryAssetName(language));
    if (!translated) {
        eng::logWarning("language '" + language + "' has no dictionary; the texts stay English");
        return true;
    }
    std::string untranslated;
    int missing = 0;
    for (auto& [key, text] : g_stringDictionary) {
        auto it = translated->find(key);
        if (it != translated->end()) {
            text = std::move(it->second);
        } else {
            untranslated += (missing++ ? ", " : "") + key;
        }
    }
    if (missing) {
        eng::logWarning("language '" + language + "' lacks " + std::to_string(missing) +
                        " texts, shown in English: " + untranslated);
    }
    return true;
}

bool g_layVariantDictionary(const std::string& assetName) {
    auto variant = eng::loadStringDictionary(assetName);
    if (!variant) return false;
    for (auto& [key, text] : *variant) g_stringDictionary[key] = std::move(text);
    return true;
}

const std::string* g_findString(const std::string& key) {
    auto it = g_stringDictionary.find(key);
    return it == g_stringDictionary.end() ? nullptr : &it->second;
}

std::string g_getString(const std::string& key) {
    if (const std::string* text = g_findString(key)) return *text;
    eng::reportMissingAsset("text key", key);
    return std::string();
}
