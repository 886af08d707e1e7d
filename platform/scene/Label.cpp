#include "scene/Label.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "resources/Assets.h"
#include "resources/BitmapFont.h"
#include "resources/FontCoverage.h"
#include "resources/TextureCache.h"
#include "scene/Director.h"
#include "scene/DrawContext.h"
#include "scene/Sprite.h"

namespace eng {

bool hasCjkCharacters(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        if ((lead >> 4) != 0xE || i + 2 >= text.size()) continue;  // the blocks are all three-byte
        const char32_t c = (char32_t(lead & 0x0F) << 12) | (char32_t(text[i + 1] & 0x3F) << 6) |
                           char32_t(text[i + 2] & 0x3F);
        if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF))
            return true;
    }
    return false;
}

std::string resolveFontFile(const std::string& fontName, const std::string& text) {
    // Children's texts read best bold; Liberation Sans Bold has Arial Bold's metrics.
    static const std::string kDefault = "fonts/LiberationSans-Bold.ttf";
    static const std::string kChinese = "fonts/NotoSansSC-Bold.otf";
    if (hasCjkCharacters(text) && Assets::exists(kChinese)) return kChinese;
    const std::string suffix = fontName.size() > 4 ? fontName.substr(fontName.size() - 4) : "";
    if ((suffix == ".ttf" || suffix == ".otf") && Assets::exists(fontName)) return fontName;
    if (fontName == "Arial-Regular") return "fonts/LiberationSans-Regular.ttf";
    return kDefault;
}

bool canDrawText(const std::string& text, const std::string& fontName) {
    const FontCoverage& face = fontCoverage(resolveFontFile(fontName, text));
    for (char32_t c : decodeUtf8(text))
        if (!face.covers(c)) return false;
    return true;
}

// --- Label -----------------------------------------------------------------------------

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

Label::~Label() {
    if (RenderDevice* device = Director::instance().renderDevice(); texture_.id && device)
        device->releaseTexture(texture_.id);
}

Ptr<Label> Label::create(const std::string& text, const std::string& fontName, float fontSize, Size box,
                         TextAlign align, VerticalAlign valign) {
    auto l = make<Label>();
    l->text_ = text;
    l->fontName_ = fontName;
    l->fontSize_ = fontSize;
    l->box_ = box;
    l->align_ = align;
    l->valign_ = valign;
    l->refresh();
    return l;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    refresh();
}
void Label::setFontSize(float size) { fontSize_ = size; refresh(); }
void Label::setFontName(const std::string& name) { fontName_ = name; refresh(); }
void Label::setBox(Size box) { box_ = box; refresh(); }

void Label::refresh() {
    RenderDevice* device = Director::instance().renderDevice();
    if (texture_.id && device) device->releaseTexture(texture_.id);
    texture_ = {};
    std::string font = resolveFontFile(fontName_, text_);
    if (!Assets::exists(font)) reportMissingAsset("font", font);
    if (device && !text_.empty() && Assets::exists(font)) {
        TextRequest r;
        r.text = text_;
        r.fontPath = Assets::fullPath(font);
        r.pixelSize = std::max(1, int(std::lround(fontSize_)));
        r.wrapWidth = box_.width > 0 ? int(box_.width) : 0;
        r.align = align_;
        texture_ = device->makeTextTexture(r);
    } else if (!text_.empty()) {
        // No device (logic tests): an estimate of the size, one line per 0.55 em.
        texture_.width = int(std::lround(fontSize_ * 0.55f * float(text_.size())));
        texture_.height = int(std::lround(fontSize_ * 1.15f));
        if (box_.width > 0 && texture_.width > box_.width) {
            int lines = int(std::ceil(texture_.width / box_.width));
            texture_.width = int(box_.width);
            texture_.height *= lines;
        }
    } else {
        texture_.height = int(std::lround(fontSize_ * 1.15f));
    }
    float w = box_.width > 0 ? box_.width : float(texture_.width);
    float h = box_.height > 0 ? box_.height : float(texture_.height);
    setContentSize(Size(w, h));
}

Rect Label::textRect() const {
    Size cs = contentSize();
    float tw = float(texture_.width), th = float(texture_.height);
    float x = align_ == TextAlign::Left ? 0 : align_ == TextAlign::Right ? cs.width - tw : (cs.width - tw) / 2;
    float y = valign_ == VerticalAlign::Top ? cs.height - th : valign_ == VerticalAlign::Bottom ? 0 : (cs.height - th) / 2;
    return Rect(x, y, tw, th);
}

void Label::draw(DrawContext& ctx, const Transform& world) {
    if (!texture_.id) return;
    Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    ctx.drawTexture(texture_.id, world, textRect(), uv, Color4{color().r, color().g, color().b, opacity()});
}

// --- AtlasLabel ------------------------------------------------------------------------

AtlasLabel::AtlasLabel() { setAnchorPoint({0, 0}); }

Ptr<AtlasLabel> AtlasLabel::create(const std::string& text, const std::string& file, int w, int h, char start) {
    auto l = make<AtlasLabel>();
    l->file_ = file;
    l->itemW_ = w;
    l->itemH_ = h;
    l->start_ = start;
    l->picture_ = TextureHold(file);  // decoded now; a missing picture is reported now
    l->setString(text);
    return l;
}

void AtlasLabel::setString(const std::string& text) {
    text_ = text;
    setContentSize(Size(float(itemW_) * float(text_.size()), float(itemH_)));
}

void AtlasLabel::draw(DrawContext& ctx, const Transform& world) {
    TextureInfo t = picture_.info();
    if (!t.id || t.width <= 0 || itemW_ <= 0) return;
    int perRow = t.width / itemW_;
    Color4 tint{color().r, color().g, color().b, opacity()};
    for (size_t i = 0; i < text_.size(); ++i) {
        int cell = int(static_cast<unsigned char>(text_[i])) - int(static_cast<unsigned char>(start_));
        if (cell < 0 || perRow <= 0) continue;
        float sx = float((cell % perRow) * itemW_), sy = float((cell / perRow) * itemH_);
        if (sy + itemH_ > t.height) continue;
        Vec2 uv[4] = {{sx / t.width, sy / t.height}, {(sx + itemW_) / t.width, sy / t.height},
                      {(sx + itemW_) / t.width, (sy + itemH_) / t.height}, {sx / t.width, (sy + itemH_) / t.height}};
        ctx.drawTexture(t.id, world, Rect(float(i) * itemW_, 0, float(itemW_), float(itemH_)), uv, tint);
    }
}

// --- BitmapFontLabel -------------------------------------------------------------------

BitmapFontLabel::BitmapFontLabel() { setAnchorPoint({0.5f, 0.5f}); }

Ptr<BitmapFontLabel> BitmapFontLabel::create(const std::string& text, const std::string& fnt) {
    auto l = make<BitmapFontLabel>();
    l->fnt_ = fnt;
    l->setString(text);
    return l;
}

void BitmapFontLabel::setString(const std::string& text) {
    text_ = text;
    layout();
}

void BitmapFontLabel::layout() {
    glyphs_.clear();
    const BitmapFont* font = loadBitmapFont(fnt_);
    fontUsable_ = font != nullptr;
    if (!font) {
        // A box about as large as the text would be, so the damage shows where it is.
        setContentSize(Size(kPlaceholderHeight * 0.6f * float(std::max<size_t>(1, text_.size())), kPlaceholderHeight));
        return;
    }
    if (page_.name() != font->page) page_ = TextureHold(font->page);
    float x = 0;
    float h = float(font->lineHeight);
    for (unsigned char c : text_) {
        auto it = font->chars.find(c);
        if (it == font->chars.end()) continue;
        const auto& g = it->second;
        // .fnt offsets run down from the top of the line.
        glyphs_.push_back({Rect(float(g.x), float(g.y), float(g.width), float(g.height)),
                           Rect(x + g.xoffset, h - g.yoffset - g.height, float(g.width), float(g.height))});
        x += float(g.xadvance);
    }
    setContentSize(Size(x, h));
}

void BitmapFontLabel::draw(DrawContext& ctx, const Transform& world) {
    if (!fontUsable_) {
        drawPlaceholder(ctx, world, contentSize(), opacity());
        return;
    }
    if (glyphs_.empty()) return;
    TextureInfo t = page_.info();
    if (!t.id) {
        drawPlaceholder(ctx, world, contentSize(), opacity());
        return;
    }
    Color4 tint{color().r, color().g, color().b, opacity()};
    float tw = float(t.width), th = float(t.height);
    for (auto& g : glyphs_) {
        const Rect& s = g.source;
        Vec2 uv[4] = {{s.minX() / tw, s.minY() / th}, {s.maxX() / tw, s.minY() / th},
                      {s.maxX() / tw, s.maxY() / th}, {s.minX() / tw, s.maxY() / th}};
        ctx.drawTexture(t.id, world, g.local, uv, tint);
    }
}

}  // namespace eng
