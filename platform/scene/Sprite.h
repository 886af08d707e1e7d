// A picture: a plain picture file or a frame of a sprite sheet, drawn centred on its
// anchor. A name that cannot be found is drawn as a visible placeholder and logged once.
// Whether a name is a frame or a file is the caller's choice (createWithFrame or
// createWithFile), never guessed: the same name can be both, with different pictures.
#pragma once
#include <string>

#include "resources/SpriteFrameCache.h"
#include "resources/TextureCache.h"
#include "scene/Node.h"

namespace eng {

class Sprite : public Node {
public:
    static Ptr<Sprite> create();  // empty: no picture, no size
    static Ptr<Sprite> createWithFile(const std::string& fileName);
    static Ptr<Sprite> createWithFrame(const std::string& frameName);

    Sprite();
    void setTextureFile(const std::string& fileName);
    void setSpriteFrame(const std::string& frameName);
    // Shows part of the current picture (pixels, origin top left); the size follows.
    void setTextureRect(const Rect& rect);

    const std::string& frameName() const { return pictureName_; }
    bool isPlaceholder() const { return placeholder_; }

    void draw(DrawContext& ctx, const Transform& world) override;
    std::string dumpFrame() const override { return pictureName_; }

private:
    void usePlaceholder(const std::string& name);

    std::string pictureName_;
    TextureHold texture_;  // decoded while the sprite lives
    Rect rect_;           // in the texture
    bool rotated_ = false;
    Vec2 offset_;
    bool placeholder_ = false;
    bool hasPicture_ = false;
};

// The visible stand-in for a picture that is missing or damaged: a translucent magenta box.
void drawPlaceholder(DrawContext& ctx, const Transform& world, Size size, uint8_t opacity);

}  // namespace eng
