#include "resources/Assets.h"

#include <cstdio>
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
    // In one read of the file's size: a stream copied through its buffer goes a character
    // at a time, which in the browser build cost milliseconds of the first frame.
    std::FILE* f = std::fopen(fullPath(name).c_str(), "rb");
    if (!f) return std::nullopt;
    std::string text;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        long size = std::ftell(f);
        if (size > 0) text.resize(size_t(size));
        std::rewind(f);
    }
    size_t got = text.empty() ? 0 : std::fread(text.data(), 1, text.size(), f);
    text.resize(got);
    char more[4096];  // a file that grew, or one whose size cannot be told
    for (size_t n; (n = std::fread(more, 1, sizeof more, f)) > 0;) text.append(more, n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return text;
}

std::string sibling(const std::string& name, const std::string& other) {
    size_t slash = name.rfind('/');
    if (slash == std::string::npos) return other;
    return name.substr(0, slash + 1) + other;
}

}  // namespace eng::Assets
