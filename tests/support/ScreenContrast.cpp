#include "support/ScreenContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/NodePicture.h"
#include "scene/Sprite.h"

namespace test {
namespace {

constexpr float kMargin = 8;           // design units drawn around a thing's box
constexpr int kChanged = 32;           // a channel moved this much: the pixel is the thing's own
constexpr float kLargestObject = 220;  // larger pictures are boards and backgrounds, not objects
constexpr float kSmallestObject = 10;
constexpr double kTextPercentile = 0.1;  // a text's ratio: the worst tenth of its ink

double channel(double c) {
    c /= 255;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminanceAt(const eng::PixelPicture& p, int i) {
    const uint8_t* c = &p.rgb[size_t(3 * i)];
    return relativeLuminance(c[0], c[1], c[2]);
}

bool isText(eng::Node* n) {
    if (auto* label = dynamic_cast<eng::Label*>(n))
        return label->string().find_first_not_of(" \n") != std::string::npos;
    return dynamic_cast<eng::AtlasLabel*>(n) || dynamic_cast<eng::BitmapFontLabel*>(n);
}

bool isObject(eng::Node* n, const eng::Rect& box) {
    if (!dynamic_cast<eng::Sprite*>(n)) return false;
    float w = box.size.width, h = box.size.height;
    return w >= kSmallestObject && h >= kSmallestObject && w <= kLargestObject && h <= kLargestObject;
}

eng::Rect worldBox(eng::Node* n) {
    eng::Size s = n->contentSize();
    return n->nodeToWorldTransform().applyToRect(eng::Rect(0, 0, s.width, s.height));
}

eng::Rect unite(const eng::Rect& a, const eng::Rect& b) {
    float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    return eng::Rect(x0, y0, std::max(a.maxX(), b.maxX()) - x0, std::max(a.maxY(), b.maxY()) - y0);
}

double percentile(std::vector<double> values, double at) {
    if (values.empty()) return 0;
    auto nth = values.begin() + long(at * double(values.size() - 1));
    std::nth_element(values.begin(), nth, values.end());
    return *nth;
}

// The ratio of one thing from the screen drawn with it (`with`) and without it.
double measure(const eng::PixelPicture& with, const eng::PixelPicture& without, bool text) {
    const int w = with.width, h = with.height;
    std::vector<int> change(size_t(w * h), 0);
    int most = 0;
    for (int i = 0; i < w * h; ++i) {
        for (int c = 0; c < 3; ++c)
            change[size_t(i)] = std::max(change[size_t(i)], std::abs(with.rgb[size_t(3 * i + c)] - without.rgb[size_t(3 * i + c)]));
        most = std::max(most, change[size_t(i)]);
    }
    if (most < kChanged) return 0;
    std::vector<double> ratios;
    if (text) {
        // The ink's core (the pixels it changes most), against what is under it.
        for (int i = 0; i < w * h; ++i)
            if (change[size_t(i)] >= std::max(kChanged, most / 2))
                ratios.push_back(contrastRatio(luminanceAt(with, i), luminanceAt(without, i)));
        return percentile(ratios, kTextPercentile);
    }
    auto own = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && change[size_t(y * w + x)] >= kChanged; };
    // Distance (in rings) from the pixel to the nearest pixel that is not the object's.
    auto ringsToOutside = [&](int x, int y, int upTo) {
        for (int r = 1; r <= upTo; ++r)
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    if ((std::abs(dx) == r || std::abs(dy) == r) && !own(x + dx, y + dy)) return r;
        return upTo + 1;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The rim: two pixels in, past the anti-aliased edge.
            if (!own(x, y) || ringsToOutside(x, y, 2) != 2) continue;
            double sum = 0;
            int count = 0;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx) {
                    int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h || own(sx, sy)) continue;
                    sum += luminanceAt(with, sy * w + sx);
                    ++count;
                }
            if (count) ratios.push_back(contrastRatio(luminanceAt(with, y * w + x), sum / count));
        }
    return percentile(ratios, 0.5);
}

void collect(eng::Node* n, std::vector<eng::Node*>& out) {
    if (!n->isVisible() || n->opacity() == 0) return;
    out.push_back(n);
    for (eng::Node* c : n->sortedChildren()) collect(c, out);
}

}  // namespace

double relativeLuminance(double r, double g, double b) {
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

double contrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

std::vector<ContrastMeasure> measureScreenContrast(eng::Node* root) {
    std::vector<ContrastMeasure> found;
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!root || !scene) return found;
    const eng::Size screen = eng::Director::instance().designSize();
    std::vector<eng::Node*> nodes;
    collect(root, nodes);
    std::vector<eng::Node*> measured;
    for (eng::Node* n : nodes) {
        eng::Rect box = worldBox(n);
        bool text = isText(n);
        if (!text && !isObject(n, box)) continue;
        if (std::find(measured.begin(), measured.end(), n) != measured.end()) continue;
        // A word with a drawn rim is a stack of copies of one text under one parent: the
        // stack is drawn (and hidden) as one.
        std::vector<eng::Node*> group{n};
        if (text)
            for (eng::Node* other : nodes)
                if (other != n && other->parent() == n->parent() && isText(other) &&
                    other->dumpText() == n->dumpText())
                    group.push_back(other), box = unite(box, worldBox(other));
        measured.insert(measured.end(), group.begin(), group.end());
        float x0 = std::max(0.f, box.minX() - kMargin), y0 = std::max(0.f, box.minY() - kMargin);
        float x1 = std::min(screen.width, box.maxX() + kMargin), y1 = std::min(screen.height, box.maxY() + kMargin);
        if (x1 - x0 < 2 || y1 - y0 < 2) continue;  // off the screen
        eng::Rect area(x0, y0, x1 - x0, y1 - y0);
        eng::PixelPicture with = eng::drawNodePicture(*scene, area, 1, eng::colors::black);
        for (eng::Node* g : group) g->setVisible(false);
        eng::PixelPicture without = eng::drawNodePicture(*scene, area, 1, eng::colors::black);
        for (eng::Node* g : group) g->setVisible(true);
        if (with.empty() || with.width != without.width || with.height != without.height) continue;
        double ratio = measure(with, without, text);
        if (ratio <= 0) continue;
        std::string what = text ? n->dumpText() : n->dumpFrame();
        found.push_back({what.empty() ? n->className() : what, text, ratio});
    }
    return found;
}

}  // namespace test
