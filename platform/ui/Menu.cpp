#include "ui/Menu.h"

namespace eng {

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
    setFocusable(true);
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    Ptr<Node> keep(this);
    auto cb = callback_;
    cb(this);
}

void MenuItem::hold() {
    if (!enabled_ || !holdCallback_) return;
    Ptr<Node> keep(this);
    auto cb = holdCallback_;
    cb(this);
}

bool MenuItem::containsWorldPoint(Vec2 p) const {
    Vec2 local = convertToNodeSpace(p);
    Size s = contentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= s.width && local.y <= s.height;
}

Ptr<SpriteMenuItem> SpriteMenuItem::create(Sprite* normal, Sprite* selected, Callback cb) {
    auto item = make<SpriteMenuItem>();
    item->setImages(normal, selected);
    item->setCallback(std::move(cb));
    return item;
}

void SpriteMenuItem::setImages(Sprite* normal, Sprite* selected, Sprite* disabled) {
    for (Sprite* old : {normal_.get(), selected_.get(), disabled_.get()})
        if (old && old->parent() == this) removeChild(old);
    normal_ = Ptr<Sprite>(normal);
    selected_ = Ptr<Sprite>(selected);
    disabled_ = Ptr<Sprite>(disabled);
    for (Sprite* s : {normal, selected, disabled}) {
        if (!s) continue;
        s->setAnchorPoint({0, 0});
        s->setPosition(0, 0);
        addChild(s, -1);
    }
    if (normal) setContentSize(normal->contentSize());
    updateImages();
}

void SpriteMenuItem::updateImages() {
    bool enabled = isEnabled();
    bool pressed = isSelected();
    if (normal_) normal_->setVisible(enabled && (!pressed || !selected_));
    if (selected_) selected_->setVisible(enabled && pressed);
    if (disabled_) disabled_->setVisible(!enabled);
    else if (!enabled && normal_) normal_->setVisible(true);
}

void SpriteMenuItem::selected() { MenuItem::selected(); updateImages(); }
void SpriteMenuItem::unselected() { MenuItem::unselected(); updateImages(); }
void SpriteMenuItem::setEnabled(bool e) { MenuItem::setEnabled(e); updateImages(); }

Ptr<ImageMenuItem> ImageMenuItem::create(const std::string& normal, const std::string& selected, Callback cb,
                                         PictureSource source) {
    auto item = make<ImageMenuItem>();
    item->setPictures(normal, selected, source);
    item->setCallback(std::move(cb));
    return item;
}

void ImageMenuItem::setPictures(const std::string& normal, const std::string& selected, PictureSource source) {
    auto load = [&](const std::string& n) {
        return source == PictureSource::Frame ? Sprite::createWithFrame(n) : Sprite::createWithFile(n);
    };
    auto a = load(normal);
    auto b = load(selected);
    setImages(a, b);
}

Ptr<Menu> Menu::create() { return make<Menu>(); }

Menu::Menu() { setTouchEnabled(true); }

void Menu::setTouchEnabled(bool enabled) {
    if (!enabled) {
        removeTouchListener();
        return;
    }
    TouchListener l;
    l.began = [this](const Touch& t) { return handleTouchBegan(t); };
    l.moved = [this](const Touch& t) { handleTouchMoved(t); };
    l.ended = [this](const Touch& t) { handleTouchEnded(t); };
    l.cancelled = [this](const Touch& t) { handleTouchCancelled(t); };
    setTouchListener(std::move(l));
}

MenuItem* Menu::itemAt(Vec2 p) const {
    auto kids = sortedChildren();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(p)) return item;
    }
    return nullptr;
}

bool Menu::handleTouchBegan(const Touch& t) {
    if (!isVisibleInTree() || active_) return false;
    MenuItem* item = itemAt(t.location);
    if (!item) return false;
    active_ = Ptr<MenuItem>(item);
    item->selected();
    startHold();
    return true;
}

// Counts the hold on the virtual clock from the press (or from moving onto another item).
void Menu::startHold() {
    held_ = false;
    unschedule("hold");
    if (!active_ || !active_->hasHoldCallback()) return;
    scheduleOnce("hold", [this](float) {
        if (!active_ || !active_->isSelected()) return;
        held_ = true;
        active_->hold();
    }, kHoldSeconds);
}

void Menu::handleTouchMoved(const Touch& t) {
    if (!active_) return;
    MenuItem* item = itemAt(t.location);
    if (item != active_.get()) {
        active_->unselected();
        unschedule("hold");
        if (item) {
            active_ = Ptr<MenuItem>(item);
            item->selected();
            startHold();
        }
    } else if (!item->isSelected()) {
        item->selected();
    }
}

void Menu::handleTouchEnded(const Touch& t) {
    if (!active_) return;
    Ptr<MenuItem> item = active_;
    active_.reset();
    unschedule("hold");
    bool inside = item->isSelected() && item->containsWorldPoint(t.location) && !held_;
    held_ = false;
    item->unselected();
    if (inside) item->activate();
}

void Menu::handleTouchCancelled(const Touch&) {
    if (!active_) return;
    active_->unselected();
    active_.reset();
    unschedule("hold");
    held_ = false;
}

void Menu::alignItemsVertically(float padding) {
    std::vector<Node*> items = sortedChildren();
    float total = -padding;
    for (Node* n : items) total += n->contentSize().height * n->scaleY() + padding;
    float y = total / 2;
    for (Node* n : items) {
        float h = n->contentSize().height * n->scaleY();
        n->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

}  // namespace eng
