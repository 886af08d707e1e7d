// Layers are placed by their lower-left corner (their anchor is ignored for position)
// and cover the design area unless given a size. ColorLayer fills its rectangle.
#pragma once
#include "scene/Node.h"

namespace eng {

class Layer : public Node {
public:
    static Ptr<Layer> create() { return make<Layer>(); }
    Layer();
};

class ColorLayer : public Layer {
public:
    static Ptr<ColorLayer> create(Color4 color);
    static Ptr<ColorLayer> create(Color4 color, float width, float height);
    ColorLayer() = default;
    void initColor(Color4 color, float width, float height);
    void initColor(Color4 color);
    void draw(DrawContext& ctx, const Transform& world) override;
};

class Scene : public Node {
public:
    static Ptr<Scene> create() { return make<Scene>(); }
    Scene();
};

}  // namespace eng
