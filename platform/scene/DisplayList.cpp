#include "scene/DisplayList.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Past this many separate areas one rectangle around them all is cheaper to redraw.
constexpr size_t kMaxAreas = 24;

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
    if (rects.size() > kMaxAreas) {
        Rect all = rects.front();
        for (auto& r : rects) all = unite(all, r);
        rects.assign(1, all);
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

std::vector<Rect> changedAreas(const DisplayList& before, const DisplayList& after) {
    const auto& a = before.commands();
    const auto& b = after.commands();
    size_t prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix].sameAs(b[prefix])) ++prefix;
    size_t suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a[a.size() - 1 - suffix].sameAs(b[b.size() - 1 - suffix]))
        ++suffix;
    std::vector<Rect> rects;
    for (size_t i = prefix; i < a.size() - suffix; ++i) rects.push_back(a[i].bounds);
    for (size_t i = prefix; i < b.size() - suffix; ++i) rects.push_back(b[i].bounds);
    merge(rects);
    return rects;
}

}  // namespace eng
