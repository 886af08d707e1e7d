/*
 * Gives layers, colour layers and scenes their starting size, the director's design area as it is
 * when they are made. A colour layer keeps its fill in the node's own colour and opacity, so later
 * changes to those show at the next draw.
 */
#include "scene/Layer.h"

#include "scene/Director.h"
#include "scene/DrawContext.h"

namespace eng {

Layer::Layer() {
    // With the anchor ignored, nodeToParentTransform() also scales and rotates about the
    // lower-left corner.
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().designSize());
}

Ptr<ColorLayer> ColorLayer::create(Color4 color) {
    auto l = make<ColorLayer>();
    l->initColor(color);
    return l;
}

Ptr<ColorLayer> ColorLayer::create(Color4 color, float width, float height) {
    auto l = make<ColorLayer>();
    l->initColor(color, width, height);
    return l;
}

void ColorLayer::initColor(Color4 c, float width, float height) {
    setColor(Color3{c.r, c.g, c.b});
    setOpacity(c.a);
    setContentSize(Size(width, height));
}

void ColorLayer::initColor(Color4 c) {
    Size s = Director::instance().designSize();
    initColor(c, s.width, s.height);
}

void ColorLayer::draw(DrawContext& ctx, const Transform& world) {
    Size s = contentSize();
    ctx.fillRect(world, Rect(0, 0, s.width, s.height), Color4{color().r, color().g, color().b, opacity()});
}

Scene::Scene() {
    setIgnoreAnchorForPosition(true);
    setContentSize(Director::instance().designSize());
}

}  // namespace eng
