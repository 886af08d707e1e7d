#include "common/WordLabel.h"

#include <cmath>

#include "common/StringDictionary.h"
#include "scene/Label.h"

using namespace eng;

namespace {
constexpr const char* kFont = "Arial";  // the bundled Liberation Sans Bold
}

Ptr<Node> g_makeWordText(const std::string& text, const WordStyle& style) {
    auto front = Label::create(text, kFont, style.size);
    front->setColor(style.colour);
    Size size = front->contentSize();

    auto word = Node::create();
    word->setAnchorPoint({0.5f, 0.5f});
    word->setContentSize(size);
    Vec2 middle(size.width / 2, size.height / 2);
    if (style.rim > 0) {
        const float d = style.rim, k = 0.7071f * style.rim;
        const Vec2 offsets[8] = {{d, 0}, {-d, 0}, {0, d}, {0, -d}, {k, k}, {-k, k}, {k, -k}, {-k, -k}};
        for (Vec2 o : offsets) {
            auto back = Label::create(text, kFont, style.size);
            back->setColor(style.rimColour);
            back->setPosition(middle.x + o.x, middle.y + o.y);
            word->addChild(back, 0);
        }
    }
    front->setPosition(middle);
    word->addChild(front, 1);
    if (style.maxWidth > 0 && size.width > style.maxWidth) word->setScale(style.maxWidth / size.width);
    return word;
}

Ptr<Node> g_makeWord(const std::string& key, const WordStyle& style) {
    return g_makeWordText(g_getString(key), style);
}

Node* g_addWord(Node* parent, const std::string& key, Vec2 at, const WordStyle& style, int z) {
    auto word = g_makeWord(key, style);
    word->setPosition(at);
    parent->addChild(word, z);
    return word.get();
}

Node* g_addButtonWord(Node* button, const std::string& key, float size, Color3 rim, float dx, float gap) {
    Size picture = button->contentSize();
    WordStyle style{size, colors::white, picture.width - 46 - 2 * std::abs(dx) - gap, size * 0.06f, rim};
    return g_addWord(button, key, Vec2(picture.width / 2 + dx, picture.height / 2 + 5), style);
}

Node* g_addHeaderWord(Node* header, const std::string& key, float room) {
    return g_addWord(header, key, Vec2(390, 88), WordStyle{58, colors::white, room, 4, wordrim::header});
}

void g_addResultButtonWords(Node* again, Node* next) {
    g_addButtonWord(again, "word_again", 38, wordrim::green, 24);
    // Next's arrow reaches further in than Again's: a long word ("Próximo") keeps clear of it.
    g_addButtonWord(next, "word_next", 38, wordrim::blue, -22, 14);
}
