// Text labels.
//  - Label: a system-font text ("Arial" is the bundled Liberation Sans), with a size,
//    an optional box (wraps at the box width) and an alignment. Anchored at its centre.
//  - AtlasLabel: characters cut from one picture of equal cells (the "num.png" digits),
//    anchored at its lower-left corner.
//  - BitmapFontLabel: text in a bitmap font described by a .fnt file; a missing or damaged
//    font, or a page picture that does not load, draws the placeholder box.
#pragma once
#include <string>
#include <vector>

#include "backend/RenderDevice.h"
#include "resources/TextureCache.h"
#include "scene/Node.h"

namespace eng {

enum class VerticalAlign { Top, Center, Bottom };

// Font names to asset files; "Arial" and unknown names resolve to the bundled face. A text
// with Chinese characters (or full-width punctuation) is drawn whole in the bundled Chinese
// face when there is one: the Latin face has no such glyphs, and one face keeps a mixed
// line ("给 Tamu 评分") even.
std::string resolveFontFile(const std::string& fontName, const std::string& text = std::string());

// Whether `text` (UTF-8) holds a character of the CJK blocks.
bool hasCjkCharacters(const std::string& text);

// True when a label in `fontName` draws every character of `text`: each is in the character
// map of the face the label picks for that text. False for malformed UTF-8.
bool canDrawText(const std::string& text, const std::string& fontName = "Arial");

class Label : public Node {
public:
    static Ptr<Label> create(const std::string& text, const std::string& fontName, float fontSize,
                             Size box = Size(), TextAlign align = TextAlign::Center,
                             VerticalAlign valign = VerticalAlign::Top);
    Label();
    ~Label() override;

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }
    void setFontName(const std::string& name);
    const std::string& fontName() const { return fontName_; }
    void setBox(Size box);
    void setAlignment(TextAlign align) { align_ = align; refresh(); }
    TextAlign alignment() const { return align_; }
    void setVerticalAlignment(VerticalAlign v) { valign_ = v; }

    Size box() const { return box_; }
    // Where the text's lines are drawn, in the label's own coordinates: the text's size,
    // aligned in the box (a text larger than its box reaches outside it).
    Rect textRect() const;

    void draw(DrawContext& ctx, const Transform& world) override;
    std::string dumpText() const override { return text_; }

private:
    void refresh();
    std::string text_, fontName_ = "Arial";
    float fontSize_ = 12;
    Size box_;
    TextAlign align_ = TextAlign::Center;
    VerticalAlign valign_ = VerticalAlign::Top;
    TextureInfo texture_;
};

class AtlasLabel : public Node {
public:
    static Ptr<AtlasLabel> create(const std::string& text, const std::string& charMapFile,
                                  int itemWidth, int itemHeight, char startChar);
    AtlasLabel();
    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void draw(DrawContext& ctx, const Transform& world) override;
    std::string dumpText() const override { return text_; }
    std::string dumpFrame() const override { return file_; }

private:
    std::string text_, file_;
    TextureHold picture_;
    int itemW_ = 0, itemH_ = 0;
    char start_ = ' ';
};

class BitmapFontLabel : public Node {
public:
    static Ptr<BitmapFontLabel> create(const std::string& text, const std::string& fntFile);
    BitmapFontLabel();
    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void draw(DrawContext& ctx, const Transform& world) override;
    std::string dumpText() const override { return text_; }

private:
    void layout();
    struct Glyph {
        Rect source;  // in the page picture
        Rect local;   // in the label
    };
    static constexpr float kPlaceholderHeight = 40;
    std::string text_, fnt_;
    std::vector<Glyph> glyphs_;
    TextureHold page_;
    bool fontUsable_ = false;  // false: the font is missing or damaged, a placeholder shows
};

}  // namespace eng
