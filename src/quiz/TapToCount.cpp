#include "quiz/TapToCount.h"

#include "base/Color.h"
#include "scene/Focus.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "speech/Speaker.h"

using namespace eng;

namespace {
constexpr int kSpotZOrder = 50;
constexpr float kMarkNumberSize = 32;
constexpr Color3 kMarkInk{58, 42, 26};

// How many spots under the same parent are counted already.
int countedBeside(const Node* spot) {
    int counted = 0;
    if (Node* parent = spot->parent())
        for (auto& child : parent->children())
            if (auto* other = dynamic_cast<const CountSpot*>(child.get()); other && other->number > 0) ++counted;
    return counted;
}
}  // namespace

CountSpot::CountSpot(float size) {
    setContentSize(Size(size, size));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    TouchListener listener;
    listener.began = [this](const Touch& t) { return onTouchBegan(t); };
    setTouchListener(std::move(listener));
    setFocusable(true);
}

bool CountSpot::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree() || !Focus::worldBox(this).contains(touch.location)) return false;
    if (number == 0) {
        number = countedBeside(this) + 1;
        auto mark = Sprite::createWithFile("count_mark.png");
        const Size size = contentSize();
        mark->setPosition(size.width * 0.78f, size.height * 0.78f);
        auto label = Label::create(std::to_string(number), "Arial", kMarkNumberSize);
        label->setColor(kMarkInk);
        label->setPosition(mark->contentSize().width / 2, mark->contentSize().height / 2);
        mark->addChild(label);
        addChild(mark);
    }
    g_say(Utterance().number(number));
    return true;
}

std::vector<CountSpot*> g_addCountSpots(Node* parent, const std::vector<Vec2>& centres, float size) {
    std::vector<CountSpot*> spots;
    if (!parent) return spots;
    for (Vec2 centre : centres) {
        auto spot = make<CountSpot>(size);
        spot->setPosition(centre);
        parent->addChild(spot, kSpotZOrder);
        spots.push_back(spot.get());
    }
    return spots;
}
