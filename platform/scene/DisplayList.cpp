#include "scene/DisplayList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace eng {

namespace {
// Past this many separate areas the closest ones are joined (every area costs a pass over
// the commands and a copy to the screen of its own).
constexpr size_t kMaxAreas = 48;

bool isEmpty(const Rect& r) { return r.size.width <= 0 || r.size.height <= 0; }

Rect unite(const Rect& a, const Rect& b) {
    float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    float x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

float area(const Rect& r) { return r.size.width * r.size.height; }

// Two areas are joined when they overlap or their joint rectangle wastes little.
bool worthJoining(const Rect& a, const Rect& b) {
    return area(unite(a, b)) <= (area(a) + area(b)) * 1.3f + 256;
}

void merge(std::vector<Rect>& rects) {
    bool joined = true;
    while (joined) {
        joined = false;
        for (size_t i = 0; i < rects.size() && !joined; ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (worthJoining(rects[i], rects[j])) {
                    rects[i] = unite(rects[i], rects[j]);
                    rects.erase(rects.begin() + long(j));
                    joined = true;
                    break;
                }
    }
    while (rects.size() > kMaxAreas) {
        // Join the pair whose joint rectangle adds the least area.
        size_t bi = 0, bj = 1;
        float best = -1;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                float extra = area(unite(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
                if (best < 0 || extra < best) best = extra, bi = i, bj = j;
            }
        rects[bi] = unite(rects[bi], rects[bj]);
        rects.erase(rects.begin() + long(bj));
    }
}
}  // namespace

Rect wholePixels(const Rect& r) {
    return Rect(std::floor(r.minX()), std::floor(r.minY()), std::ceil(r.size.width), std::ceil(r.size.height));
}

Rect intersection(const Rect& a, const Rect& b) {
    float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

bool DrawCommand::sameAs(const DrawCommand& o) const {
    if (texture != o.texture || !(color == o.color) || clipped != o.clipped || (clipped && !(clip == o.clip)))
        return false;
    for (int i = 0; i < 4; ++i)
        if (!(quad.corner[i] == o.quad.corner[i]) || (texture && !(uv[i] == o.uv[i]))) return false;
    return true;
}

void DisplayList::add(DrawCommand c) {
    float x0 = c.quad.corner[0].x, x1 = x0, y0 = c.quad.corner[0].y, y1 = y0;
    for (auto& p : c.quad.corner) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // One pixel of margin: filtering and edge rounding may touch the pixel beyond an edge.
    Rect box(std::floor(x0) - 1, std::floor(y0) - 1, std::ceil(x1) - std::floor(x0) + 2,
             std::ceil(y1) - std::floor(y0) + 2);
    if (c.clipped) {
        c.clip = wholePixels(c.clip);
        box = intersection(box, c.clip);
    }
    if (isEmpty(box)) return;  // nothing of it can show
    c.bounds = box;
    commands_.push_back(c);
}

void DisplayList::replay(RenderDevice& device, const Rect* area) const {
    bool clipSet = false;
    Rect current;
    for (auto& c : commands_) {
        bool clip = c.clipped || area;
        Rect want = c.clipped ? c.clip : Rect();
        if (area) {
            if (isEmpty(intersection(c.bounds, *area))) continue;
            want = c.clipped ? intersection(c.clip, *area) : *area;
        }
        if (clip != clipSet || (clip && !(want == current))) {
            device.setClip(clip ? &want : nullptr);
            clipSet = clip;
            current = want;
        }
        if (c.texture) device.drawTexture(c.texture, c.quad, c.uv, c.color);
        else device.fillQuad(c.quad, c.color);
    }
    if (clipSet) device.setClip(nullptr);
}

namespace {
uint64_t hashOf(const DrawCommand& c) {
    // FNV-1a over the fields sameAs compares.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t n) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    mix(&c.texture, sizeof c.texture);
    mix(&c.color, sizeof c.color);
    mix(&c.quad, sizeof c.quad);
    if (c.texture) mix(&c.uv, sizeof c.uv);
    if (c.clipped) mix(&c.clip, sizeof c.clip);
    return h;
}
}  // namespace

std::vector<Rect> changedAreas(const DisplayList& before, const DisplayList& after) {
    const auto& a = before.commands();
    const auto& b = after.commands();
    // Each new command is matched with the first unused equal command of the old frame.
    // Unmatched commands changed (old ones vanished, new ones appeared); a matched one
    // that now draws before an old command it used to follow changed its stacking.
    std::unordered_map<uint64_t, std::vector<size_t>> unused;  // old indices by hash, last first
    unused.reserve(a.size());
    for (size_t i = a.size(); i-- > 0;) unused[hashOf(a[i])].push_back(i);
    std::vector<bool> matched(a.size(), false);
    std::vector<Rect> rects;
    size_t highest = 0;
    bool any = false;
    for (const DrawCommand& c : b) {
        auto it = unused.find(hashOf(c));
        size_t old = SIZE_MAX;
        if (it != unused.end()) {
            auto& list = it->second;
            for (size_t k = list.size(); k-- > 0;)
                if (a[list[k]].sameAs(c)) {
                    old = list[k];
                    list.erase(list.begin() + long(k));
                    break;
                }
        }
        if (old == SIZE_MAX) {
            rects.push_back(c.bounds);
            continue;
        }
        matched[old] = true;
        if (any && old < highest) rects.push_back(c.bounds);
        highest = std::max(highest, old);
        any = true;
    }
    for (size_t i = 0; i < a.size(); ++i)
        if (!matched[i]) rects.push_back(a[i].bounds);
    merge(rects);
    return rects;
}

}  // namespace eng
