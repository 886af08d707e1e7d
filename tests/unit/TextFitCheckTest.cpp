// The engine's fit check on small hand-made screens, measured by the real desktop text
// layout: each kind of fault is named (a wrapped text taller than its box, a text wider
// than its button, off the screen, over another text, under a button), and the layouts the
// game uses on purpose pass (a caption beside its picture, a word's rim copies, a prompt
// padded with spaces around the number drawn in its gap, a banner over the header, a
// button's own word).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scene/Layer.h"
#include "scene/Sprite.h"
#include "ui/TextFit.h"
#include "support/GameFixture.h"
#include "ui/Menu.h"

namespace {

using eng::Label;
using eng::Node;
using eng::Size;
using eng::Vec2;

// A node of the given size centred at `at` in `parent` (a button, a plate, a picture).
Node* addBox(Node* parent, float w, float h, Vec2 at) {
    auto n = Node::create();
    n->setContentSize(Size(w, h));
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(at);
    parent->addChild(n.get());
    return n.get();
}

Label* addLabel(Node* parent, const std::string& text, float size, Vec2 at, Size area = Size()) {
    auto l = Label::create(text, "Arial", size, area);
    l->setPosition(at);
    parent->addChild(l);
    return l.get();
}

struct FitCase {
    const char* what;
    std::function<void(Node* screen)> build;
    const char* reason;  // a part of the reason given, "" when everything fits
};

class TextFitCheck : public test::GameFixture {};

TEST_F(TextFitCheck, NamesEachFaultAndPassesTheGamesOwnLayouts) {
    startEngineOnly();
    const FitCase cases[] = {
        {"a short word on its button",
         [](Node* s) { addLabel(addBox(s, 300, 100, {360, 640}), "Next", 40, {150, 50}); }, ""},
        {"a long word wider than its button",
         [](Node* s) { addLabel(addBox(s, 150, 100, {360, 640}), "Weiterspielen", 40, {75, 50}); },
         "past the left, "},
        {"a wrapped text taller than its box",
         [](Node* s) {
             addLabel(s, "Wie viele Äpfel und Birnen liegen zusammen in der Schale?", 40, {360, 640}, Size(300, 100));
         },
         "taller than its box"},
        {"a text past the screen's edge", [](Node* s) { addLabel(s, "How many apples?", 40, {700, 640}); },
         "of the screen"},
        {"a caption beside its picture, inside the plate",
         [](Node* s) {
             Node* plate = addBox(s, 680, 500, {360, 640});
             addLabel(addBox(plate, 100, 100, {340, 250}), "12 cm", 40, {50, -25});
         },
         ""},
        {"two texts drawn over each other",
         [](Node* s) {
             addLabel(s, "Monday", 40, {300, 640});
             addLabel(s, "Wednesday", 40, {340, 645});
         },
         "overlaps 'Wednesday'"},
        {"a word and its rim copies",
         [](Node* s) {
             for (float dx : {-3.0f, 3.0f, 0.0f}) addLabel(s, "Start", 40, {360 + dx, 640});
         },
         ""},
        {"a prompt padded with spaces and the weekday in its gap",
         [](Node* s) {
             addLabel(s, "Today is" + std::string(18, ' '), 35, {220, 640});
             addLabel(s, "Wednesday", 50, {360, 640});
         },
         ""},
        {"a banner with its own words slid over a title",
         [](Node* s) {
             addLabel(s, "Level 1", 40, {360, 1230});
             auto banner = eng::Sprite::create();
             banner->setContentSize(Size(600, 110));
             banner->setPosition(360, 1230);
             s->addChild(banner.get());
             addLabel(banner.get(), "Not enough points for a tip.", 32, {300, 71});
         },
         ""},
        {"a title under a button drawn after it",
         [](Node* s) {
             addLabel(s, "Mapa de desafios", 58, {390, 1200});
             auto button = eng::make<eng::MenuItem>();
             button->setContentSize(Size(135, 135));
             button->setAnchorPoint({0.5f, 0.5f});
             button->setPosition(120, 1200);
             s->addChild(button.get());
         },
         "is covered by a MenuItem"},
        {"a button's own word",
         [](Node* s) {
             auto button = eng::make<eng::MenuItem>();
             button->setContentSize(Size(300, 100));
             button->setAnchorPoint({0.5f, 0.5f});
             button->setPosition(360, 640);
             s->addChild(button.get());
             addLabel(button.get(), "Play", 40, {150, 50});
         },
         ""},
    };
    for (const FitCase& c : cases) {
        auto screen = eng::Layer::create();
        c.build(screen.get());
        runScene(screen.get());
        std::string reasons;
        for (const eng::TextOverflow& o : eng::findTextOverflows(scene()))
            reasons += "'" + o.label->string() + "' " + o.why + "; ";
        if (std::string(c.reason).empty()) EXPECT_EQ(reasons, "") << c.what;
        else EXPECT_NE(reasons.find(c.reason), std::string::npos) << c.what << ": " << reasons;
    }
}

}  // namespace
