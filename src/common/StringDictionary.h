// The game's texts: the string dictionary "strData.xml", loaded once at launch and kept
// for the whole run. Screens look texts up by key.
#pragma once
#include <string>

#include "resources/PropertyList.h"

extern eng::StringDictionary g_strdic;

// Loads the dictionary asset into g_strdic (replacing what was there). A missing or
// damaged file is logged by the reader and leaves the dictionary empty; returns false then.
bool g_loadStringDictionary(const std::string& assetName = "strData.xml");

// The text stored under `key`, or nullptr when there is none. Says nothing.
const std::string* g_findString(const std::string& key);

// The text stored under `key`; a missing key gives "" and is logged once by name.
std::string g_getString(const std::string& key);
