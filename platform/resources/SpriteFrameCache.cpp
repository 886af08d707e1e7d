#include "resources/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>
#include <set>

#include "base/Log.h"
#include "resources/Assets.h"
#include "resources/PropertyList.h"
#include "resources/TextureCache.h"

namespace eng {

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache c;
    return c;
}

namespace {
std::vector<float> numbersIn(const std::string& s) {
    std::vector<float> out;
    const char* p = s.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '.') {
            char* end = nullptr;
            float v = std::strtof(p, &end);
            if (end == p) { ++p; continue; }
            out.push_back(v);
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

// The keys of a frame's entry in the layouts that store texts like "{{x,y},{w,h}}":
// formats 1 and 2, and format 3, which names the same fields differently.
struct FrameKeys {
    const char* rect;
    const char* offset;
    const char* rotated;
    const char* sourceSize;
};
constexpr FrameKeys kFormat1And2Keys{"frame", "offset", "rotated", "sourceSize"};
constexpr FrameKeys kFormat3Keys{"textureRect", "spriteOffset", "textureRotated", "spriteSourceSize"};

// Reads the entry into `frame` if it has the layout's rectangle; an untrimmed frame (no
// source size) is as large as its rectangle.
bool readKeyedFrame(const PlistValue& f, const FrameKeys& keys, SpriteFrame& frame) {
    const PlistValue* r = f.find(keys.rect);
    if (!r) return false;
    frame.rect = parseRectText(r->asString());
    if (const PlistValue* o = f.find(keys.offset)) frame.offset = parsePointText(o->asString());
    if (const PlistValue* rot = f.find(keys.rotated)) frame.rotated = rot->asBool();
    const PlistValue* source = f.find(keys.sourceSize);
    Vec2 src = source ? parsePointText(source->asString()) : Vec2(frame.rect.size.width, frame.rect.size.height);
    frame.originalSize = Size(src.x, src.y);
    return true;
}
// Whether the frame's stored rectangle (turned when rotated) lies within the picture.
bool liesInside(const SpriteFrame& frame, int width, int height) {
    const Rect& r = frame.rect;
    float w = frame.rotated ? r.size.height : r.size.width;
    float h = frame.rotated ? r.size.width : r.size.height;
    for (float v : {r.minX(), r.minY(), w, h})
        if (!std::isfinite(v)) return false;
    return w > 0 && h > 0 && r.minX() >= 0 && r.minY() >= 0 && r.minX() + w <= float(width) &&
           r.minY() + h <= float(height);
}
}  // namespace

Rect parseRectText(const std::string& s) {
    auto n = numbersIn(s);
    if (n.size() < 4) return {};
    return Rect(n[0], n[1], n[2], n[3]);
}

Vec2 parsePointText(const std::string& s) {
    auto n = numbersIn(s);
    if (n.size() < 2) return {};
    return Vec2(n[0], n[1]);
}

bool SpriteFrameCache::addSheet(const std::string& plistName) {
    auto doc = loadPlistAsset(plistName);
    if (!doc) return false;
    const PlistValue* frames = doc->find("frames");
    if (!frames || !frames->isDict()) {
        logError("sheet \"" + plistName + "\" has no frames");
        return false;
    }
    std::string textureName;
    if (const PlistValue* meta = doc->find("metadata")) {
        if (const PlistValue* t = meta->find("textureFileName")) textureName = t->asString();
        else if (const PlistValue* t2 = meta->find("realTextureFileName")) textureName = t2->asString();
    }
    if (textureName.empty()) {
        textureName = plistName;
        size_t dot = textureName.rfind('.');
        if (dot != std::string::npos) textureName = textureName.substr(0, dot);
        textureName += ".png";
    } else {
        textureName = Assets::sibling(plistName, textureName);
    }
    // Each page's size from its picture's header: a frame outside its page would sample
    // nothing (or garbage) and the sprite would vanish without a word. Unknown size (a
    // missing picture, reported when drawn): nothing to check.
    std::map<std::string, std::pair<int, int>> pageSizes;
    auto pageSize = [&](const std::string& picture) {
        auto [it, added] = pageSizes.try_emplace(picture, 0, 0);
        if (added && Assets::exists(picture)) readImageSize(Assets::fullPath(picture), it->second.first, it->second.second);
        return it->second;
    };
    for (auto& entry : frames->asDict()) {
        const std::string& name = entry.first;
        const PlistValue& f = entry.second;  // a plain reference: lambdas below use it
        SpriteFrame frame;
        frame.texture = textureName;
        // A sheet of several pages: a frame off the first page names its own picture.
        if (const PlistValue* page = f.isDict() ? f.find("textureFileName") : nullptr)
            frame.texture = Assets::sibling(plistName, page->asString());
        if (!readKeyedFrame(f, kFormat1And2Keys, frame) && !readKeyedFrame(f, kFormat3Keys, frame)) {  // format 0
            auto num = [&](const char* k) { const PlistValue* v = f.find(k); return v ? float(v->asDouble()) : 0.0f; };
            frame.rect = Rect(num("x"), num("y"), num("width"), num("height"));
            frame.offset = Vec2(num("offsetX"), num("offsetY"));
            float ow = num("originalWidth"), oh = num("originalHeight");
            frame.originalSize = Size(ow > 0 ? ow : frame.rect.size.width, oh > 0 ? oh : frame.rect.size.height);
        }
        auto [pictureWidth, pictureHeight] = pageSize(frame.texture);
        if (pictureWidth > 0 && !liesInside(frame, pictureWidth, pictureHeight)) {
            logError("sheet \"" + plistName + "\": frame \"" + name + "\" lies outside its picture \"" + frame.texture +
                     "\" (" + std::to_string(pictureWidth) + " x " + std::to_string(pictureHeight) +
                     "); it is left out and drawn as a placeholder");
            frames_.erase(name);  // an older sheet's frame of the same name would be just as wrong here
            continue;
        }
        frames_[name] = {frame, plistName};
    }
    return true;
}

void SpriteFrameCache::removeSheet(const std::string& plistName) {
    std::erase_if(frames_, [&](const auto& kv) { return kv.second.sheet == plistName; });
}

void SpriteFrameCache::removeAll() { frames_.clear(); }

const SpriteFrame* SpriteFrameCache::find(const std::string& frameName) const {
    auto it = frames_.find(frameName);
    return it == frames_.end() ? nullptr : &it->second.frame;
}

void SpriteFrameCache::addFrame(const std::string& name, const SpriteFrame& frame, const std::string& sheet) {
    frames_[name] = {frame, sheet};
}

std::vector<std::string> SpriteFrameCache::sheets() const {
    std::set<std::string> s;
    for (auto& [n, e] : frames_) s.insert(e.sheet);
    return {s.begin(), s.end()};
}

}  // namespace eng
