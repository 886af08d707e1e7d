/*
 * Takes a picture from a file, a sheet frame or a part of the current texture, and draws it as one
 * textured rectangle. The setters record where the picture lies in the texture and set the content
 * size; draw later combines the two with the texture's size to get the corners. A failed lookup
 * switches to a placeholder, and a later successful one switches back.
 */
#include "scene/Sprite.h"

#include "base/Log.h"
#include "resources/TextureCache.h"
#include "scene/DrawContext.h"

namespace eng {

namespace {
constexpr float kPlaceholderSize = 64;
}

void drawPlaceholder(DrawContext& ctx, const Transform& world, Size size, uint8_t opacity) {
    ctx.fillRect(world, Rect(0, 0, size.width, size.height), Color4{255, 0, 200, uint8_t(opacity * 0.6f)});
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Ptr<Sprite> Sprite::create() { return make<Sprite>(); }

Ptr<Sprite> Sprite::createWithFile(const std::string& fileName) {
    auto s = make<Sprite>();
    s->setTextureFile(fileName);
    return s;
}

Ptr<Sprite> Sprite::createWithFrame(const std::string& frameName) {
    auto s = make<Sprite>();
    s->setSpriteFrame(frameName);
    return s;
}

// Leaves rotated_ and offset_ alone, since draw returns for a placeholder before reading them and
// the next successful setter overwrites both.
void Sprite::usePlaceholder(const std::string& name) {
    pictureName_ = name;
    texture_ = TextureHold();
    placeholder_ = true;
    hasPicture_ = true;
    rect_ = Rect(0, 0, kPlaceholderSize, kPlaceholderSize);
    setContentSize(Size(kPlaceholderSize, kPlaceholderSize));
}

void Sprite::setTextureFile(const std::string& fileName) {
    TextureHold hold(fileName);
    TextureInfo t = hold.info();
    if (t.width <= 0 || t.height <= 0) {
        usePlaceholder(fileName);
        return;
    }
    pictureName_ = fileName;
    texture_ = std::move(hold);
    placeholder_ = false;
    hasPicture_ = true;
    // An earlier sheet frame may have left these set; a whole file is neither turned nor trimmed.
    rotated_ = false;
    offset_ = {};
    rect_ = Rect(0, 0, float(t.width), float(t.height));
    setContentSize(Size(float(t.width), float(t.height)));
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    const SpriteFrame* f = SpriteFrameCache::instance().find(frameName);
    if (!f) {
        reportMissingAsset("frame", frameName);
        usePlaceholder(frameName);
        return;
    }
    pictureName_ = frameName;
    texture_ = TextureHold(f->texture);
    placeholder_ = false;
    hasPicture_ = true;
    rotated_ = f->rotated;
    offset_ = f->offset;
    rect_ = f->rect;
    // The untrimmed size, so trimming a frame changes neither layout nor where the anchor falls.
    setContentSize(f->originalSize);
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    rotated_ = false;
    offset_ = {};
    setContentSize(rect.size);
}

void Sprite::draw(DrawContext& ctx, const Transform& world) {
    if (!hasPicture_) return;
    Color4 tint{color().r, color().g, color().b, opacity()};
    Size cs = contentSize();
    if (placeholder_) {
        drawPlaceholder(ctx, world, cs, opacity());
        return;
    }
    TextureInfo t = texture_.info();
    if (!t.id || t.width <= 0 || t.height <= 0) return;
    // The trimmed rectangle sits in the original size, shifted by the offset (y up).
    float w = rect_.size.width, h = rect_.size.height;
    // For example, 60 x 40 in an original 100 x 80 with offset (5, -10) starts at (20 + 5, 20 -
    // 10) = (25, 10).
    Rect local((cs.width - w) / 2 + offset_.x, (cs.height - h) / 2 + offset_.y, w, h);
    float tw = float(t.width), th = float(t.height);
    Vec2 uv[4];
    if (!rotated_) {
        float u0 = rect_.minX() / tw, v0 = rect_.minY() / th;
        float u1 = (rect_.minX() + w) / tw, v1 = (rect_.minY() + h) / th;
        // The corners run top left, top right, bottom right, bottom left of the picture.
        uv[0] = {u0, v0}; uv[1] = {u1, v0}; uv[2] = {u1, v1}; uv[3] = {u0, v1};
    } else {
        // Stored turned clockwise: the picture's top edge runs down the right side.
        float u0 = rect_.minX() / tw, v0 = rect_.minY() / th;
        // rect_ holds the upright size, so w and h swap here: a 60 x 40 picture takes 40 x 60 in
        // the texture.
        float u1 = (rect_.minX() + h) / tw, v1 = (rect_.minY() + w) / th;
        uv[0] = {u1, v0}; uv[1] = {u1, v1}; uv[2] = {u0, v1}; uv[3] = {u0, v0};
    }
    ctx.drawTexture(t.id, world, local, uv, tint);
}

}  // namespace eng
