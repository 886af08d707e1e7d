// The game's texts: the string dictionary "strData.xml" (English) and one dictionary per
// other language, "strData_<code>.xml". Screens look texts up by key in the loaded one.
#pragma once
#include <string>

#include "resources/PropertyList.h"

extern eng::StringDictionary g_stringDictionary;

// Loads the dictionary asset into g_stringDictionary (replacing what was there). A missing or
// damaged file is logged by the reader and leaves the dictionary empty; returns false then.
bool g_loadStringDictionary(const std::string& assetName = "strData.xml");

// The asset name of a language's dictionary: "strData.xml" for English ("en"), else
// "strData_<code>.xml".
std::string g_dictionaryAssetName(const std::string& language);

// Loads the English dictionary, then lays the language's texts over it: a key the language
// lacks keeps its English text, and one log line names those keys. A language without a
// dictionary is logged and leaves English. Returns false only when English itself is missing.
bool g_loadLanguageDictionary(const std::string& language);

// Lays a regional variant's texts over the loaded dictionary (British English's
// "strData_en_GB.xml" over the American): only the keys it holds change. A missing or
// damaged file is logged and changes nothing; returns false then.
bool g_layVariantDictionary(const std::string& assetName);
// The language of the texts loaded ("en" until g_loadLanguageDictionary loads another).
const std::string& g_dictionaryLanguage();

// The text stored under `key`, or nullptr when there is none. Says nothing.
const std::string* g_findString(const std::string& key);

// The language of the texts loaded ("en" until g_loadLanguageDictionary loads another).
const std::string& g_dictionaryLanguage();

// The text stored under `key`; a missing key gives "" and is logged once by name.
std::string g_getString(const std::string& key);
