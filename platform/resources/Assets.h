// Where asset files live. Names are relative to the asset root ("kora/dicData0.xml").
// Names that try to leave the root (absolute paths, "..") are refused.
#pragma once
#include <optional>
#include <string>

namespace eng {

namespace Assets {
void setRoot(const std::string& directory);
const std::string& root();
std::string fullPath(const std::string& name);
bool exists(const std::string& name);
std::optional<std::string> readText(const std::string& name);
// "kora/res.plist" + "res.png" -> "kora/res.png": a name relative to another asset.
std::string sibling(const std::string& name, const std::string& other);
}  // namespace Assets

}  // namespace eng
