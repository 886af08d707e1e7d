#include "ui/TextFit.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "scene/Director.h"
#include "scene/DisplayList.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"
#include "ui/Menu.h"
#include "ui/ScrollView.h"

namespace eng {

namespace {

// Rounding of whole-pixel text sizes and of scaled positions.
constexpr float kSlack = 1.5f;

struct Placed {
    const Label* label;
    Rect text;          // design units
    const Node* layer;  // its screen or dialog: a dialog may cover the texts of the screen below
};

std::string number(float v) { return std::to_string(int(std::lround(v))); }

// How far `inner` reaches outside `outer`, side by side; "" when it does not.
std::string reachOutside(const Rect& inner, const Rect& outer) {
    std::ostringstream out;
    auto side = [&](float by, const char* name) {
        if (by > kSlack) out << (out.tellp() > 0 ? ", " : "") << number(by) << " past the " << name;
    };
    side(outer.minX() - inner.minX(), "left");
    side(inner.maxX() - outer.maxX(), "right");
    side(outer.minY() - inner.minY(), "bottom");
    side(inner.maxY() - outer.maxY(), "top");
    return out.str();
}

bool isVisibleAndOpaque(const Node* n) {
    for (; n; n = n->parent())
        if (!n->isVisible() || n->opacity() == 0) return false;
    return true;
}

float widthOf(const Label& label, const std::string& text) {
    if (text.empty()) return 0;
    return Label::create(text, label.fontName(), label.fontSize())->textRect().size.width;
}

// A one-line text padded with spaces (room left for a number or a word drawn over the
// gap) counts only its visible words.
Rect visiblePart(const Label& label, Rect local) {
    const std::string& text = label.string();
    size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    if (label.box().width > 0 || first == std::string::npos || (first == 0 && last + 1 == text.size()) ||
        text.find('\n') != std::string::npos)
        return local;
    float lead = local.size.width - widthOf(label, text.substr(first));
    return Rect(local.minX() + lead, local.minY(), widthOf(label, text.substr(first, last + 1 - first)),
                local.size.height);
}

// The screen or dialog a node belongs to: its nearest layer that is not a menu (a menu
// only holds a screen's buttons). A dialog covers the screen below it, texts and all.
const Node* screenLayerOf(const Node* n) {
    for (; n; n = n->parent())
        if (dynamic_cast<const Layer*>(n) && !dynamic_cast<const Menu*>(n)) return n;
    return nullptr;
}

// A node's area of size `s` in design units.
Rect worldArea(const Node* n, Size s) {
    return n->nodeToWorldTransform().applyToRect(Rect(0, 0, s.width, s.height));
}

// The room a label's text (`text`, design units; `local`, its own units) must stay in: the
// nearest enclosing node that has a size and holds the label's position well inside it, or
// a scroll view. Null when there is none, or when a scroll view cuts the text (`cut`).
const Node* roomOf(const Label& label, const Rect& text, const Rect& local, bool& cut) {
    const Size own = label.contentSize();
    const Vec2 anchor = label.nodeToWorldTransform().apply(
        Vec2(label.anchorPoint().x * own.width, label.anchorPoint().y * own.height));
    const Node* room = nullptr;
    for (const Node* n = label.parent(); n; n = n->parent()) {
        if (auto* view = dynamic_cast<const ScrollView*>(n)) {
            // Rows partly scrolled out of sight are cut by the view, as they should be.
            Rect seen = worldArea(view, view->viewSize());
            if (text.minY() < seen.minY() - kSlack || text.maxY() > seen.maxY() + kSlack) cut = true;
            if (!room) room = view;
        }
        // A holder made to the text's own size (a word with a rim) is not a room of its own.
        const Size s = n->contentSize();
        bool holder = std::fabs(s.width - local.size.width) < 1 && std::fabs(s.height - local.size.height) < 1;
        // A caption set beside or at the edge of its picture (a side's length, a chart's
        // number) belongs to the room around both: the room must hold the label's own
        // position well inside it.
        const float inset = std::min(text.size.width, text.size.height) / 2;
        Rect area = worldArea(n, s);
        bool holds = s.width > 0 && s.height > 0 &&
                     Rect(area.minX() + inset, area.minY() + inset, area.size.width - 2 * inset,
                          area.size.height - 2 * inset).contains(anchor);
        if (!room && holds && !holder) room = n;
    }
    return room;
}

void checkLabel(const Label& label, std::vector<TextOverflow>& out, std::vector<Placed>& placed) {
    const Rect local = visiblePart(label, label.textRect());
    if (label.string().empty() || local.size.width <= 0) return;
    const Size box = label.box();
    if (box.width > 0 && local.size.width > box.width + kSlack)
        out.push_back({&label, number(local.size.width - box.width) + " wider than its box"});
    if (box.height > 0 && local.size.height > box.height + kSlack)
        out.push_back({&label, number(local.size.height - box.height) + " taller than its box"});

    // Against its room a line counts from its capitals to just below its baseline: the
    // line box's empty room above and below the letters may reach over an edge.
    const float em = label.fontSize();
    const Rect letters(local.minX(), local.minY() + 0.1f * em, local.size.width,
                       std::max(0.0f, local.size.height - 0.25f * em));
    const Rect text = label.nodeToWorldTransform().applyToRect(letters);
    bool cut = false;
    const Node* room = roomOf(label, text, local, cut);
    if (cut) return;
    if (room) {
        auto* view = dynamic_cast<const ScrollView*>(room);
        std::string outside = reachOutside(text, worldArea(room, view ? view->viewSize() : room->contentSize()));
        if (!outside.empty()) out.push_back({&label, "runs " + outside + " of its " + room->className()});
    }
    const Size screen = Director::instance().designSize();
    std::string outside = reachOutside(text, Rect(0, 0, screen.width, screen.height));
    if (!outside.empty()) out.push_back({&label, "runs " + outside + " of the screen"});
    placed.push_back({&label, text, screenLayerOf(label.parent())});
}

struct Button {
    const Node* item;
    const Node* layer;
    Rect area;    // design units
    size_t drawn;  // how many labels were drawn before it
};

// In drawing order, so that a button knows which texts it is drawn over.
void collect(const Node* n, std::vector<TextOverflow>& out, std::vector<Placed>& placed,
             std::vector<Button>& buttons) {
    if (!n->isVisible() || n->opacity() == 0) return;
    if (auto* label = dynamic_cast<const Label*>(n)) checkLabel(*label, out, placed);
    if (dynamic_cast<const MenuItem*>(n)) {
        buttons.push_back({n, screenLayerOf(n), worldArea(n, n->contentSize()), placed.size()});
    }
    for (const Node* child : n->sortedChildren()) collect(child, out, placed, buttons);
}

bool isWithin(const Node* n, const Node* ancestor) {
    for (; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

// True when the later text `over` lies on a picture of its own (a banner sliding in, a
// panel) that covers where it meets the earlier text `under`: the reader sees the banner.
bool isHiddenBelow(const Label* under, const Label* over, const Rect& where) {
    for (const Node* n = over->parent(); n; n = n->parent()) {
        if (isWithin(under, n)) return false;  // a common ancestor: no picture between them
        if (!dynamic_cast<const Sprite*>(n)) continue;
        Rect picture = worldArea(n, n->contentSize());
        if (picture.contains(where.origin) && picture.contains(Vec2(where.maxX(), where.maxY()))) return true;
    }
    return false;
}

// A word drawn with a rim is the same text a few units apart: not an overlap.
bool isRimCopy(const Placed& a, const Placed& b) {
    return a.label->string() == b.label->string() && std::fabs(a.text.midX() - b.text.midX()) < 12 &&
           std::fabs(a.text.midY() - b.text.midY()) < 12;
}

}  // namespace

std::vector<TextOverflow> findTextOverflows(Node* root) {
    std::vector<TextOverflow> out;
    std::vector<Placed> placed;
    if (!root || !isVisibleAndOpaque(root)) return out;
    std::vector<Button> buttons;
    collect(root, out, placed, buttons);
    // A button drawn over a text that is not its own word hides part of it (a long title
    // under the back button). Texts drawn after the button lie on top and stay readable.
    for (const Button& b : buttons)
        for (size_t i = 0; i < b.drawn; ++i) {
            const Placed& p = placed[i];
            Rect both = intersection(p.text, b.area);
            bool covered = both.size.width > 2 && both.size.height > p.text.size.height / 3;
            if (covered && p.layer == b.layer && !isWithin(p.label, b.item))
                out.push_back({p.label, "is covered by a " + b.item->className()});
        }
    // Lines carry room above and below their letters: texts overlap when their lines
    // share more than a third of the lower one's height.
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Placed &a = placed[i], &b = placed[j];
            if (a.layer != b.layer || isRimCopy(a, b)) continue;
            Rect both = intersection(a.text, b.text);
            float line = std::min(a.text.size.height, b.text.size.height);
            if (both.size.width > 2 && both.size.height > line / 3 && !isHiddenBelow(a.label, b.label, both))
                out.push_back({a.label, "overlaps '" + b.label->string() + "'"});
        }
    return out;
}

}  // namespace eng
