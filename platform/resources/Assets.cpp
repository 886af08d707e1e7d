#include "resources/Assets.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace eng::Assets {
namespace {
std::string& rootDir() {
    static std::string r = "assets";
    return r;
}
bool isSafeName(const std::string& name) {
    if (name.empty() || name[0] == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}
}  // namespace

void setRoot(const std::string& directory) { rootDir() = directory; }
const std::string& root() { return rootDir(); }

std::string fullPath(const std::string& name) {
    if (!isSafeName(name)) return std::string();
    return rootDir() + "/" + name;
}

bool exists(const std::string& name) {
    std::string p = fullPath(name);
    if (p.empty()) return false;
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> readText(const std::string& name) {
    if (!exists(name)) return std::nullopt;
    std::ifstream in(fullPath(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string sibling(const std::string& name, const std::string& other) {
    size_t slash = name.rfind('/');
    if (slash == std::string::npos) return other;
    return name.substr(0, slash + 1) + other;
}

}  // namespace eng::Assets
