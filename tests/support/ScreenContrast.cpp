#include "support/ScreenContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "quiz/AnswerButton.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Layer.h"
#include "scene/NodePicture.h"
#include "scene/Sprite.h"
#include "ui/Menu.h"

namespace test {
namespace {

constexpr float kMargin = 8;           // design units drawn around a thing's box
constexpr int kChanged = 32;           // a channel moved this much: the pixel is the thing's own
constexpr float kLargestObject = 220;  // larger pictures are boards and backgrounds, not objects
constexpr float kSmallestObject = 10;
constexpr int kRing = 2;   // pixels outside an object's edge: what it is seen against
constexpr int kDepth = 4;  // pixels inside: its rim, or its fill past a thin outline
constexpr double kInkCore = 0.8;  // of the largest change: a pixel the ink covers whole
constexpr double kTextPercentile = 0.1;  // a text's ratio: the worst tenth of its ink

double channel(double c) {
    c /= 255;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

bool isText(eng::Node* n) {
    if (auto* label = dynamic_cast<eng::Label*>(n))
        return label->string().find_first_not_of(" \n") != std::string::npos;
    return dynamic_cast<eng::AtlasLabel*>(n) || dynamic_cast<eng::BitmapFontLabel*>(n);
}

// A button's own face: a button is told by its text or icon, not by its edge (WCAG 1.4.11
// asks no contrast of a labelled button's boundary).
bool isButtonFace(eng::Node* n) {
    return dynamic_cast<AnswerButton*>(n) || dynamic_cast<eng::MenuItem*>(n->parent());
}

bool isObject(eng::Node* n, const eng::Rect& box) {
    if (!dynamic_cast<eng::Sprite*>(n) || isButtonFace(n)) return false;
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

// One thing's pixels: the screen drawn with it and without it, and which pixels are its own.
class ThingPixels {
public:
    ThingPixels(const eng::PixelPicture& with, const eng::PixelPicture& without)
        : with_(with), without_(without), w_(with.width), h_(with.height), change_(size_t(w_ * h_), 0) {
        for (int i = 0; i < w_ * h_; ++i) {
            for (int c = 0; c < 3; ++c)
                change_[size_t(i)] = std::max(change_[size_t(i)], std::abs(with.rgb[size_t(3 * i + c)] -
                                                                           without.rgb[size_t(3 * i + c)]));
            most_ = std::max(most_, change_[size_t(i)]);
        }
    }
    bool drawsAnything() const { return most_ >= kChanged; }

    // A text: the pixels its ink covers whole (those it changes nearly the most) against
    // what is under them without it: the background, or the word's own rim where the word
    // is drawn over a rim of copies.
    double textRatio() const {
        std::vector<double> ratios;
        for (int i = 0; i < w_ * h_; ++i)
            if (change_[size_t(i)] >= std::max(kChanged, int(kInkCore * most_)))
                ratios.push_back(contrastRatio(luminanceOf(with_, i), luminanceOf(without_, i)));
        return percentile(ratios, kTextPercentile);
    }

    // A picture: along its edge, the best contrast of its pixels within kDepth inside (a
    // rim, or the fill past a thin outline) with the mean of the pixels within kRing
    // outside; the median along the edge.
    double objectRatio() const {
        std::vector<double> ratios;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                if (!own(x, y) || !onEdge(x, y)) continue;
                double around = surround(x, y, kRing);
                if (around < 0) continue;
                double best = 0;
                for (int dy = -kDepth; dy <= kDepth; ++dy)
                    for (int dx = -kDepth; dx <= kDepth; ++dx)
                        if (own(x + dx, y + dy)) best = std::max(best, contrastRatio(luminance(x + dx, y + dy), around));
                ratios.push_back(best);
            }
        return percentile(ratios, 0.5);
    }

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    bool own(int x, int y) const { return inside(x, y) && change_[size_t(y * w_ + x)] >= kChanged; }
    bool onEdge(int x, int y) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (!own(x + dx, y + dy)) return true;
        return false;
    }
    static double luminanceOf(const eng::PixelPicture& p, int i) {
        const uint8_t* c = &p.rgb[size_t(3 * i)];
        return relativeLuminance(c[0], c[1], c[2]);
    }
    double luminance(int x, int y) const { return luminanceOf(with_, y * w_ + x); }
    // The mean luminance of the pixels within `ring` that are not the thing's; -1: none.
    double surround(int x, int y, int ring) const {
        double sum = 0;
        int count = 0;
        for (int dy = -ring; dy <= ring; ++dy)
            for (int dx = -ring; dx <= ring; ++dx)
                if (inside(x + dx, y + dy) && !own(x + dx, y + dy)) sum += luminance(x + dx, y + dy), ++count;
        return count ? sum / count : -1;
    }

    const eng::PixelPicture& with_;
    const eng::PixelPicture& without_;
    int w_, h_, most_ = 0;
    std::vector<int> change_;
};

void collect(eng::Node* n, std::vector<eng::Node*>& out) {
    if (!n->isVisible() || n->opacity() == 0) return;
    out.push_back(n);
    for (eng::Node* c : n->sortedChildren()) collect(c, out);
}

// A dialog's veil: a colour layer over the whole screen that hides most of what is under
// it. What it covers is inert until the dialog closes (WCAG 1.4.11 asks nothing of inactive
// parts), so only what is drawn after it is measured.
constexpr uint8_t kVeilOpacity = 128;

bool isVeil(eng::Node* n, const eng::Size& screen) {
    if (!dynamic_cast<eng::ColorLayer*>(n) || n->opacity() < kVeilOpacity) return false;
    eng::Rect box = worldBox(n);
    return box.minX() <= 0 && box.minY() <= 0 && box.maxX() >= screen.width && box.maxY() >= screen.height;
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
    std::vector<eng::Node*> nodes;  // in drawing order
    collect(root, nodes);
    size_t firstShown = 0;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (isVeil(nodes[i], screen)) firstShown = i + 1;
    std::vector<eng::Node*> measured;
    for (size_t i = firstShown; i < nodes.size(); ++i) {
        eng::Node* n = nodes[i];
        eng::Rect box = worldBox(n);
        bool text = isText(n);
        if (!text && !isObject(n, box)) continue;
        if (std::find(measured.begin(), measured.end(), n) != measured.end()) continue;
        // A word with a drawn rim is a stack of copies of one text under one parent: the
        // copy drawn last is the word, the ones below it are its rim.
        eng::Node* thing = n;
        if (text)
            for (eng::Node* other : nodes)
                if (other != n && other->parent() == n->parent() && isText(other) &&
                    other->dumpText() == n->dumpText())
                    measured.push_back(other), thing = other, box = unite(box, worldBox(other));
        measured.push_back(n);
        float x0 = std::max(0.f, box.minX() - kMargin), y0 = std::max(0.f, box.minY() - kMargin);
        float x1 = std::min(screen.width, box.maxX() + kMargin), y1 = std::min(screen.height, box.maxY() + kMargin);
        if (x1 - x0 < 2 || y1 - y0 < 2) continue;  // off the screen
        eng::Rect area(x0, y0, x1 - x0, y1 - y0);
        eng::PixelPicture with = eng::drawNodePicture(*scene, area, 1, eng::colors::black);
        thing->setVisible(false);
        eng::PixelPicture without = eng::drawNodePicture(*scene, area, 1, eng::colors::black);
        thing->setVisible(true);
        if (with.empty() || with.width != without.width || with.height != without.height) continue;
        ThingPixels pixels(with, without);
        if (!pixels.drawsAnything()) continue;
        double ratio = text ? pixels.textRatio() : pixels.objectRatio();
        if (ratio <= 0) continue;
        std::string what = text ? thing->dumpText() : thing->dumpFrame();
        found.push_back({what.empty() ? thing->className() : what, text, ratio});
    }
    return found;
}

}  // namespace test
